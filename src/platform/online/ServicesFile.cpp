#include "platform/online/ServicesFile.h"

#include "platform/base/Strings.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <optional>

namespace tumble {

namespace {

std::atomic<int> sLockWaitMs = ServicesFile::kLockWaitMs;

// Others may have written the file, so a cell is not trusted to be of its column's kind.
template <class T>
const T& CellOf(const Database::Row& aRow, std::size_t aColumn)
{
    const T* lValue = std::get_if<T>(&aRow.at(aColumn));
    if (!lValue) {
        throw DatabaseError("the services file holds a value of the wrong kind", true);
    }
    return *lValue;
}

std::string TextOrEmpty(const std::vector<Database::Row>& aRows)
{
    return aRows.empty() ? std::string() : CellOf<std::string>(aRows.front(), 0);
}

// Multiplied by this, the better score is the greater.
std::int64_t SignOf(const BoardRules& aBoard)
{
    return aBoard.lowestIsBest ? -1 : 1;
}

std::string FormatScore(const BoardRules& aBoard, std::int64_t aScore)
{
    if (aBoard.isDuration) {
        return Format("{0}:{1:00}:{2:00}", aScore / 3600, aScore / 60 % 60, aScore % 60);
    }
    return ToText(aScore, "#,##0");
}

} // namespace

ServicesFile::ServicesFile(const std::string& aPath) : m_Database(aPath)
{
    m_Database.SetLongestValue(kLongestValue);
    m_Database.Run(Format("PRAGMA busy_timeout = {0}", sLockWaitMs.load()).c_str());
    m_Database.Run("CREATE TABLE IF NOT EXISTS accounts (name TEXT PRIMARY KEY, sign_ins INTEGER NOT NULL)");
    m_Database.Run("CREATE TABLE IF NOT EXISTS scores (board TEXT, account TEXT, value INTEGER NOT NULL,"
                   " date TEXT NOT NULL, PRIMARY KEY (board, account))");
    m_Database.Run("CREATE TABLE IF NOT EXISTS saved_games (account TEXT, name TEXT, description TEXT NOT NULL,"
                   " bytes TEXT NOT NULL, PRIMARY KEY (account, name))");
    // Boards are read in the order of their values through this index, which a file of an earlier game gets here.
    // One that may only be read is read without it, row by row.
    try {
        m_Database.Run("CREATE INDEX IF NOT EXISTS scores_by_value ON scores (board, value, date)");
    } catch (const DatabaseError& lError) {
        if (lError.cause != DatabaseError::Cause::NotAllowed) {
            throw;
        }
    }
}

std::string ServicesFile::CutName(std::string_view aName)
{
    std::size_t lLetters = 0;
    for (std::size_t i = 0; i < aName.size(); ++i) {
        // Each letter begins with a byte that does not continue another.
        if ((static_cast<unsigned char>(aName[i]) & 0xC0) != 0x80 && ++lLetters > kLongestName) {
            return std::string(aName.substr(0, i));
        }
    }
    return std::string(aName);
}

void ServicesFile::SetLockWait(int aMilliseconds)
{
    sLockWaitMs = aMilliseconds;
}

bool ServicesFile::IsBusy(const DatabaseError& aError)
{
    return aError.cause == DatabaseError::Cause::Busy;
}

// Always a write, so that a file which can keep nothing fails here and not at the end of a run.
void ServicesFile::SignIn(const std::string& aAccount)
{
    m_Database.Run("INSERT INTO accounts VALUES (?, 1) ON CONFLICT DO UPDATE SET sign_ins = sign_ins + 1", {aAccount});
}

std::vector<UserProfile> ServicesFile::FindUsers(const std::vector<std::string>& aIds)
{
    std::vector<UserProfile> lUsers;
    for (const std::string& lId : aIds) {
        for (const Database::Row& lRow : m_Database.Run("SELECT name FROM accounts WHERE name = ?", {lId})) {
            lUsers.push_back({lId, CellOf<std::string>(lRow, 0)});
        }
    }
    return lUsers;
}

void ServicesFile::KeepBestScore(const BoardRules& aBoard, const std::string& aAccount, std::int64_t aScore,
                                 const DateTime& aDate)
{
    m_Database.Run("INSERT INTO scores VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE"
                   " SET value = excluded.value, date = excluded.date WHERE (excluded.value - value) * ? > 0",
                   {aBoard.id, aAccount, aScore, aDate.Write(), SignOf(aBoard)});
}

// A transaction that is left open when one fails ends with the connection, and keeps nothing.
void ServicesFile::KeepBestScores(const std::vector<Score>& aScores)
{
    m_Database.Run("BEGIN IMMEDIATE");
    for (const Score& lScore : aScores) {
        KeepBestScore(lScore.board, lScore.account, lScore.value, lScore.date);
    }
    m_Database.Run("COMMIT");
}

// A row's place on a board: after the better values, and among equal ones after those reached earlier, or at the same
// time and put on the board before it.
struct ServicesFile::Place {
    std::int64_t row = 0;
    std::int64_t value = 0;
    std::string date;
};

// Steps along one board in its order, a few rows at a time, through the index of values.
class ServicesFile::Walk {
public:
    Walk(Database& aDatabase, const BoardRules& aBoard) : m_Database(aDatabase), m_Board(aBoard.id)
    {
        const bool lHighIsBest = !aBoard.lowestIsBest;
        m_strBetter = lHighIsBest ? ">" : "<";
        m_strWorse = lHighIsBest ? "<" : ">";
        m_strBestFirst = lHighIsBest ? "DESC" : "ASC";
        m_strWorstFirst = lHighIsBest ? "ASC" : "DESC";
    }

    std::optional<Place> Find(const std::string& aAccount)
    {
        const std::vector<Database::Row> lRows = m_Database.Run(
            "SELECT rowid, value, date FROM scores WHERE board = ? AND account = ?", {m_Board, aAccount});
        if (lRows.empty()) {
            return std::nullopt;
        }
        return Place{CellOf<std::int64_t>(lRows[0], 0), CellOf<std::int64_t>(lRows[0], 1),
                     CellOf<std::string>(lRows[0], 2)};
    }

    // Up to aCount rows after aFrom, or from the top without it, in the board's order.
    std::vector<Place> After(const std::optional<Place>& aFrom, std::size_t aCount)
    {
        std::vector<Place> lRows;
        std::optional<std::int64_t> lValue;
        if (aFrom) {
            lRows = Equals(*aFrom, aFrom->value, ">", "ASC", aCount);
            lValue = aFrom->value;
        }
        while (lRows.size() < aCount) {
            lValue =
                lValue ? NextValue(*lValue, m_strWorse, m_strBestFirst) : NextValue(std::nullopt, "", m_strBestFirst);
            if (!lValue) {
                break;
            }
            std::ranges::move(Equals(std::nullopt, *lValue, ">", "ASC", aCount - lRows.size()),
                              std::back_inserter(lRows));
        }
        return lRows;
    }

    // Up to aCount rows before aFrom, the nearest first.
    std::vector<Place> Before(const Place& aFrom, std::size_t aCount)
    {
        std::vector<Place> lRows = Equals(aFrom, aFrom.value, "<", "DESC", aCount);
        std::optional<std::int64_t> lValue = aFrom.value;
        while (lRows.size() < aCount && (lValue = NextValue(*lValue, m_strBetter, m_strWorstFirst))) {
            std::ranges::move(Equals(std::nullopt, *lValue, "<", "DESC", aCount - lRows.size()),
                              std::back_inserter(lRows));
        }
        return lRows;
    }

    // Rows of that value, or of one better than it.
    std::int64_t Count(std::int64_t aValue, bool aBetter)
    {
        const std::string lQuery =
            Format("SELECT count(*) FROM scores WHERE board = ? AND value {0} ?", aBetter ? m_strBetter : "=");
        return CellOf<std::int64_t>(m_Database.Run(lQuery.c_str(), {m_Board, aValue}).at(0), 0);
    }

private:
    // The value next to aValue on the side that aSide compares, or the first of the board in that order.
    std::optional<std::int64_t> NextValue(std::optional<std::int64_t> aValue, std::string_view aSide,
                                          std::string_view aOrder)
    {
        const std::string lQuery = Format("SELECT value FROM scores WHERE board = ? {0} ORDER BY value {1} LIMIT 1",
                                          aValue ? Format("AND value {0} ?", aSide) : std::string(), aOrder);
        const std::vector<Database::Row> lRows =
            aValue ? m_Database.Run(lQuery.c_str(), {m_Board, *aValue}) : m_Database.Run(lQuery.c_str(), {m_Board});
        if (lRows.empty()) {
            return std::nullopt;
        }
        return CellOf<std::int64_t>(lRows[0], 0);
    }

    // Up to aCount rows of that value, from its first one in aOrder, or from aFrom on the side that aSide compares.
    std::vector<Place> Equals(const std::optional<Place>& aFrom, std::int64_t aValue, std::string_view aSide,
                              std::string_view aOrder, std::size_t aCount)
    {
        const std::string lQuery =
            Format("SELECT rowid, date FROM scores WHERE board = ? AND value = ? {0} ORDER BY date {1}, rowid {1}"
                   " LIMIT ?",
                   aFrom ? Format("AND (date, rowid) {0} (?, ?)", aSide) : std::string(), aOrder);
        const auto lCount = static_cast<std::int64_t>(aCount);
        const std::vector<Database::Row> lRows =
            aFrom ? m_Database.Run(lQuery.c_str(), {m_Board, aValue, aFrom->date, aFrom->row, lCount})
                  : m_Database.Run(lQuery.c_str(), {m_Board, aValue, lCount});
        std::vector<Place> lPlaces;
        for (const Database::Row& lRow : lRows) {
            lPlaces.push_back({CellOf<std::int64_t>(lRow, 0), aValue, CellOf<std::string>(lRow, 1)});
        }
        return lPlaces;
    }

    Database& m_Database;
    std::string m_Board;
    std::string m_strBetter;
    std::string m_strWorse;
    std::string m_strBestFirst;
    std::string m_strWorstFirst;
};

std::vector<BoardScore> ServicesFile::ReadPage(const BoardRules& aBoard, const std::string& aAccount)
{
    constexpr auto kRows = static_cast<std::size_t>(kPageSize);
    Walk lWalk(m_Database, aBoard);
    std::vector<Place> lPage;
    if (const std::optional<Place> lOwn = lWalk.Find(aAccount)) {
        // Half a page before the player's row, or more when fewer follow it, and the rest after.
        std::vector<Place> lAfter = lWalk.After(lOwn, kRows - 1);
        const std::size_t lBefore = std::max(kRows / 2, kRows - 1 - lAfter.size());
        lPage = lWalk.Before(*lOwn, lBefore);
        std::ranges::reverse(lPage);
        lPage.push_back(*lOwn);
        lAfter.resize(std::min(lAfter.size(), kRows - lPage.size()));
        std::ranges::move(lAfter, std::back_inserter(lPage));
    } else {
        lPage = lWalk.After(std::nullopt, kRows);
    }

    std::vector<BoardScore> lScores;
    std::int64_t lRank = 0;
    for (std::size_t i = 0; i < lPage.size(); ++i) {
        // The page's rows follow each other, so the next value's rank is the last one's and the rows that share it.
        if (i == 0) {
            lRank = 1 + lWalk.Count(lPage[i].value, true);
        } else if (lPage[i].value != lPage[i - 1].value) {
            lRank += lWalk.Count(lPage[i - 1].value, false);
        }
        BoardScore& lScore = lScores.emplace_back();
        lScore.userId = ReadAccount(lPage[i].row);
        lScore.rank = static_cast<int>(std::min<std::int64_t>(lRank, INT_MAX));
        lScore.formattedValue = FormatScore(aBoard, lPage[i].value);
        lScore.date = DateTime::Parse(lPage[i].date).value_or(DateTime());
    }
    return lScores;
}

// A name longer than the game writes is not taken into memory: the connection refuses it, for this read only.
std::string ServicesFile::ReadAccount(std::int64_t aRow)
{
    constexpr std::size_t kMostBytesPerLetter = 4;
    m_Database.SetLongestValue(kLongestName * kMostBytesPerLetter);
    std::string lAccount;
    try {
        lAccount = TextOrEmpty(m_Database.Run("SELECT account FROM scores WHERE rowid = ?", {aRow}));
    } catch (const DatabaseError& lError) {
        m_Database.SetLongestValue(kLongestValue);
        if (!lError.IsTooLarge()) {
            throw;
        }
        return {};
    }
    m_Database.SetLongestValue(kLongestValue);
    return CutName(lAccount) == lAccount ? lAccount : std::string();
}

SavedGame ServicesFile::FindSavedGame(const std::string& aAccount, const std::string& aName)
{
    const char* lQuery = "SELECT description FROM saved_games WHERE account = ? AND name = ?";
    return {aName, TextOrEmpty(m_Database.Run(lQuery, {aAccount, aName}))};
}

// A saved game longer than the game reads is not one that it wrote, and is as good as none.
std::string ServicesFile::ReadSavedGame(const std::string& aAccount, const std::string& aName)
{
    const char* lQuery = "SELECT bytes FROM saved_games WHERE account = ? AND name = ?";
    try {
        std::vector<Database::Row> lRows = m_Database.Run(lQuery, {aAccount, aName});
        if (lRows.empty()) {
            return {};
        }
        // Taken from the row, not copied: it may be as long as a slot file.
        CellOf<std::string>(lRows[0], 0);
        return std::move(std::get<std::string>(lRows[0][0]));
    } catch (const DatabaseError& lError) {
        if (!lError.IsTooLarge()) {
            throw;
        }
        return {};
    }
}

void ServicesFile::WriteSavedGame(const std::string& aAccount, const SavedGame& aGame, const std::string& aBytes)
{
    m_Database.Run("INSERT OR REPLACE INTO saved_games VALUES (?, ?, ?, ?)",
                   {aAccount, aGame.name, aGame.description, aBytes});
}

} // namespace tumble

#include "platform/online/ServicesFile.h"

#include "platform/base/Strings.h"

#include <algorithm>
#include <atomic>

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

std::vector<BoardScore> ServicesFile::ReadPage(const BoardRules& aBoard, const std::string& aAccount)
{
    std::vector<BoardScore> lScores;
    for (const Database::Row& lRow :
         m_Database.Run("SELECT account, RANK() OVER (ORDER BY value * ? DESC) AS place, value, date"
                        " FROM scores WHERE board = ? ORDER BY place, date, account",
                        {SignOf(aBoard), aBoard.id})) {
        BoardScore& lScore = lScores.emplace_back();
        lScore.userId = CellOf<std::string>(lRow, 0);
        lScore.rank = static_cast<int>(CellOf<std::int64_t>(lRow, 1));
        lScore.formattedValue = FormatScore(aBoard, CellOf<std::int64_t>(lRow, 2));
        lScore.date = DateTime::Parse(CellOf<std::string>(lRow, 3)).value_or(DateTime());
    }
    if (std::ssize(lScores) <= kPageSize) {
        return lScores;
    }
    const auto lOwn = std::ranges::find(lScores, aAccount, &BoardScore::userId);
    const std::ptrdiff_t lCentre = lOwn == lScores.end() ? 0 : lOwn - lScores.begin();
    const auto lFirst =
        lScores.begin() + std::clamp<std::ptrdiff_t>(lCentre - kPageSize / 2, 0, std::ssize(lScores) - kPageSize);
    return {lFirst, lFirst + kPageSize};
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
        return TextOrEmpty(m_Database.Run(lQuery, {aAccount, aName}));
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

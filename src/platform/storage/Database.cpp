/*
 * Wraps an SQLite connection that is opened in the constructor and closed in the destructor. Run
 * prepares a statement, binds its values, steps through it and copies the rows out, so nothing it
 * returns depends on the statement. Each SQLite result in Run passes through Check, which turns a
 * failure into a DatabaseError whose cause comes from CauseOf.
 */
#include "platform/storage/Database.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>

namespace tumble {
namespace {

// Long enough for another player's write to end, short enough not to freeze the game.
constexpr int kLockWaitMs = 200;

// What SQLite adds to the name of a database for its journal, beside it.
constexpr const char* kJournalEnding = "-journal";

// The path as SQLite takes it: from the root, with the links followed.
std::string FullPath(const std::string& aPath)
{
    // The weak form accepts a path whose last parts do not exist yet, as for a new database. If it
    // fails, the absolute path is used with links left unfollowed.
    std::error_code lError;
    const std::filesystem::path lFull = std::filesystem::weakly_canonical(aPath, lError);
    return lError ? std::filesystem::absolute(aPath, lError).string() : lFull.string();
}

int Bind(sqlite3_stmt* aStatement, int aPlace, const Database::Value& aValue)
{
    if (const auto* lInteger = std::get_if<std::int64_t>(&aValue)) {
        return sqlite3_bind_int64(aStatement, aPlace, *lInteger);
    }
    if (const auto* lReal = std::get_if<double>(&aValue)) {
        return sqlite3_bind_double(aStatement, aPlace, *lReal);
    }
    if (const auto* lText = std::get_if<std::string>(&aValue)) {
        // The null destructor tells SQLite not to copy the text, so the value must outlive the
        // steps. Run's parameters do, as they last until it returns.
        return sqlite3_bind_text(aStatement, aPlace, lText->data(), int(lText->size()), nullptr);
    }
    return sqlite3_bind_null(aStatement, aPlace);
}

Database::Value ReadColumn(sqlite3_stmt* aStatement, int aColumn)
{
    switch (sqlite3_column_type(aStatement, aColumn)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return std::int64_t(sqlite3_column_int64(aStatement, aColumn));
    case SQLITE_FLOAT:
        return sqlite3_column_double(aStatement, aColumn);
    // Text and blobs are both read as raw bytes with their length, so zero bytes inside survive.
    // SQLite gives a null pointer for an empty blob, which becomes an empty string.
    default:
        const auto* lBytes = static_cast<const char*>(sqlite3_column_blob(aStatement, aColumn));
        return lBytes ? std::string(lBytes, std::size_t(sqlite3_column_bytes(aStatement, aColumn))) : std::string();
    }
}

DatabaseError::Cause CauseOf(int aResult)
{
    // The low byte is the primary code; extended codes add detail above it. For example 1032 &
    // 0xff is 8, SQLITE_READONLY.
    switch (aResult & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DatabaseError::Cause::Busy;
    case SQLITE_FULL:
        return DatabaseError::Cause::Full;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH:
        return DatabaseError::Cause::NotAllowed;
    default:
        return DatabaseError::Cause::Failed;
    }
}

} // namespace

std::size_t Database::GetMostPathBytes()
{
    // With a limit of 512 bytes this leaves 504, as "-journal" takes 8.
    return std::size_t(sqlite3_vfs_find(nullptr)->mxPathname) - std::strlen(kJournalEnding);
}

// SQLite would open a file whose path is too long as one that may not be opened, or open it and then fail to make
// its journal at the first write.
Database::Database(const std::string& aPath)
{
    if (FullPath(aPath).size() > GetMostPathBytes()) {
        throw DatabaseError(aPath + ": the path is longer than a database may have", false,
                            DatabaseError::Cause::TooLongPath);
    }
    const int lResult = sqlite3_open(aPath.c_str(), &m_Connection);
    if (lResult != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails, and the destructor does
        // not run after a throw here. The message below therefore comes from the code, not from
        // the closed connection.
        sqlite3_close(m_Connection);
        throw DatabaseError(aPath + ": " + sqlite3_errstr(lResult), false, CauseOf(lResult));
    }
    sqlite3_busy_timeout(m_Connection, kLockWaitMs);
}

Database::~Database()
{
    // SQLite refuses to close while statements are open; Run has finalized its own by the time it
    // returns or throws.
    sqlite3_close(m_Connection);
}

void Database::Check(int aResult) const
{
    if (aResult != SQLITE_OK && aResult != SQLITE_DONE) {
        // The text describes the connection's latest error, so Check has to follow the failing
        // call before another one is made.
        throw DatabaseError(std::string(sqlite3_db_filename(m_Connection, "main")) + ": " +
                                sqlite3_errmsg(m_Connection),
                            aResult == SQLITE_CORRUPT || aResult == SQLITE_NOTADB, CauseOf(aResult), aResult);
    }
}

bool DatabaseError::IsTooLarge() const
{
    return (result & 0xff) == SQLITE_TOOBIG;
}

bool DatabaseError::IsRefusedByTheFile() const
{
    switch (result & 0xff) {
    case SQLITE_ERROR:
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
        return true;
    default:
        return false;
    }
}

void Database::SetLongestValue(std::size_t aBytes)
{
    // SQLite takes an int here and ignores a negative limit, so a larger size is capped instead of
    // wrapping round.
    sqlite3_limit(m_Connection, SQLITE_LIMIT_LENGTH, int(std::min<std::size_t>(aBytes, INT32_MAX)));
}

std::vector<Database::Row> Database::Run(const char* aStatement, std::initializer_list<Value> aParameters)
{
    sqlite3_stmt* lStatement = nullptr;
    Check(sqlite3_prepare_v2(m_Connection, aStatement, -1, &lStatement, nullptr));
    // Finalizes the statement on every way out, also when a bind or a step throws.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> lOwner(lStatement, sqlite3_finalize);
    int lPlace = 0;
    for (const Value& lValue : aParameters) {
        // SQLite counts parameters from 1 but columns from 0. Places without a value stay NULL.
        Check(Bind(lStatement, ++lPlace, lValue));
    }
    std::vector<Row> lRows;
    int lResult = SQLITE_OK;
    while ((lResult = sqlite3_step(lStatement)) == SQLITE_ROW) {
        Row& lRow = lRows.emplace_back();
        for (int i = 0; i < sqlite3_column_count(lStatement); ++i) {
            lRow.push_back(ReadColumn(lStatement, i));
        }
    }
    // The loop also ends on an error, in which case the rows gathered so far are dropped with the
    // throw.
    Check(lResult);
    return lRows;
}

} // namespace tumble

#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace tumble {

class DatabaseError : public std::runtime_error {
public:
    // Why a statement failed, as far as a player could do something about it.
    enum class Cause {
        Failed,      // anything else, such as a failing disk
        Busy,        // another connection holds the file
        Full,        // no room is left on the disk
        NotAllowed,  // the file or its folder may not be written: rights, an unchangeable file, a read-only disk
        TooLongPath, // the file's path is longer than SQLite takes, with the name of its journal
        Damaged,     // the file is no database of ours, or a broken one
    };

    DatabaseError(const std::string& aMessage, bool aDamaged, Cause aCause = Cause::Failed, int aResult = 0)
        : std::runtime_error(aMessage), damaged(aDamaged), cause(aDamaged ? Cause::Damaged : aCause), result(aResult)
    {
    }

    // A value, or a row, is longer than the connection takes.
    bool IsTooLarge() const;
    // What the file itself holds refused the statement, whatever the disk could do: a constraint or a trigger of its
    // table, or a view in the table's place.
    bool IsRefusedByTheFile() const;

    // The file is no database, or a broken one.
    bool damaged;
    Cause cause;
    // SQLite's own result code, 0 when none was given.
    int result;
};

// An SQLite file, made when it is missing. Values only ever reach a statement as bound parameters.
// Whatever fails throws a DatabaseError.
class Database {
public:
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
    using Row = std::vector<Value>;

    // The longest path of a database file: SQLite's own limit, less what the name of its journal adds.
    static std::size_t GetMostPathBytes();

    explicit Database(const std::string& aPath);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    // The longest text, blob or row that is read or written; a longer one fails, and is not taken into memory.
    void SetLongestValue(std::size_t aBytes);

    // Runs one statement with its "?" places filled, and answers its rows.
    std::vector<Row> Run(const char* aStatement, std::initializer_list<Value> aParameters = {});

private:
    void Check(int aResult) const;

    sqlite3* m_Connection = nullptr;
};

} // namespace tumble

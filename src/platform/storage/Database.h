#pragma once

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
    DatabaseError(const std::string& aMessage, bool aDamaged) : std::runtime_error(aMessage), damaged(aDamaged) {}

    // The file is no database, or a broken one.
    bool damaged;
};

// An SQLite file, made when it is missing. Values only ever reach a statement as bound parameters.
// Whatever fails throws a DatabaseError.
class Database {
public:
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
    using Row = std::vector<Value>;

    explicit Database(const std::string& aPath);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    // Runs one statement with its "?" places filled, and answers its rows.
    std::vector<Row> Run(const char* aStatement, std::initializer_list<Value> aParameters = {});

private:
    void Check(int aResult) const;

    sqlite3* m_Connection = nullptr;
};

} // namespace tumble

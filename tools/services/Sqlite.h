// Owners of the services' SQLite handles: the data-base connection, prepared statements with
// bound values (every text that reaches SQL is bound), and a transaction that rolls back unless it
// was committed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace services {

class SqliteDatabase {
public:
    // Null when the file cannot be opened; the reason is logged.
    static std::unique_ptr<SqliteDatabase> open(const std::string& path);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Statements without values (schema); logs and returns false on failure.
    bool exec(const char* sql);
    // Adds the column to a table of an older data base; names are the services' own, never a
    // client's.
    bool addColumnIfMissing(const char* table, const char* column, const char* declaration);
    sqlite3* handle() const { return db_; }

private:
    explicit SqliteDatabase(sqlite3* db) : db_(db) {}
    sqlite3* db_;
};

class SqliteStatement {
public:
    SqliteStatement(SqliteDatabase& db, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool isValid() const { return stmt_ != nullptr; }
    // Indexes start at 1, as in SQL.
    SqliteStatement& bind(int index, std::string_view text);
    SqliteStatement& bind(int index, int64_t value);
    // True while a row is available.
    bool stepRow();
    // True when the statement ran to completion.
    bool run();
    void reset();

    std::string columnText(int column) const;
    int64_t columnInt(int column) const;
    bool columnIsNull(int column) const;
    // Rows changed by the last run().
    int changes() const;

private:
    SqliteDatabase& db_;
    sqlite3_stmt* stmt_ = nullptr;
    bool bindFailed_ = false;
};

class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteDatabase& db);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    bool isOpen() const { return open_; }
    bool commit();

private:
    SqliteDatabase& db_;
    bool open_ = false;
};

}  // namespace services

// One SQLite connection of the data store and what runs on it: statements with bound values, queries
// read as tables of texts, and transactions. The connection owns its handle and closes it when it goes
// away; a transaction rolls back unless it was committed. The SQLite header stays in the .cpp.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

// A value bound to one '?' of a statement: integers and texts.
using VarnDBValue = std::variant<long long, std::string_view>;

// What a failed statement means for the caller: the statement was refused (missing table or column,
// a constraint, bad SQL), or the file itself failed (busy or locked, read-only, full, corrupt, not a
// data base, input/output).
enum class VarnDBFailure { kNone, kStatement, kFile };

// A query result: column names and rows of texts (NULL reads as empty text).
class VarnDBTable {
public:
    bool ok = false;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;

    size_t size() const { return rows.size(); }
    bool empty() const { return rows.empty(); }
    // Index of the named column; a missing column is logged and gives -1.
    int column(std::string_view name) const;
    // Indexes of several columns; false (logged) when one is missing.
    bool columnsNamed(std::initializer_list<std::string_view> names, std::vector<int>& indexes) const;

    const std::string& text(size_t row, int column) const { return rows[row][static_cast<size_t>(column)]; }
    int integer(size_t row, int column) const { return toInt(text(row, column)); }
    bool flag(size_t row, int column) const { return toFlag(text(row, column)); }

    // An optional sign and the leading digits; 0 for text without them.
    static int toInt(std::string_view text);
    // True unless empty, "0" or "false".
    static bool toFlag(std::string_view text);
};

class VarnDBConnection {
public:
    VarnDBConnection();
    ~VarnDBConnection();
    VarnDBConnection(const VarnDBConnection&) = delete;
    VarnDBConnection& operator=(const VarnDBConnection&) = delete;

    // Opens an existing file for reading and writing (never creates one). A failure logs
    // "open database failed,  number%d" with SQLite's code. The handle may be one an earlier
    // connection left for the same file (see VarnDBConnectionPool.h): it then starts as a new one
    // would, with no transaction open and foreign keys as SQLite opens them.
    bool open(const std::string& path);
    // Creates the file when it is missing; for tools that build a data base.
    bool create(const std::string& path);
    bool isOpen() const { return db_ != nullptr; }
    // The handle, for what this layer sets on a connection beside its statements (VarnDBCheckBound).
    sqlite3* handle() const { return db_.get(); }

    // Runs one or more statements without values.
    bool exec(std::string_view sql);
    // Runs one statement with its '?' values bound in order.
    bool run(std::string_view sql, std::initializer_list<VarnDBValue> values = {});
    // Runs one query; the table's ok is false when it failed.
    VarnDBTable query(std::string_view sql, std::initializer_list<VarnDBValue> values = {});

    long long lastInsertId() const;
    int changes() const;
    // Switches foreign-key enforcement on for this connection.
    bool enableForeignKeys();
    bool hasTable(std::string_view name);

    VarnDBFailure lastFailure() const { return lastFailure_; }
    int lastCode() const { return lastCode_; }
    // SQLite's text for the last failure; for tools, never for the game's log.
    std::string errorMessage() const;

    // printf-style statement text for the integers that are written into it.
    static std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

private:
    bool _openWith(const std::string& path, int flags);
    bool _record(int code);
    // Hands a handle from open() back for the next connection to the file, as a new one would be.
    void _release();

    struct Closer {
        void operator()(sqlite3* db) const;
    };
    std::unique_ptr<sqlite3, Closer> db_;
    std::string keptFor_;  // the path the handle goes back to, empty when it is closed instead
    int foreignKeysAtOpen_ = 0;
    VarnDBFailure lastFailure_ = VarnDBFailure::kNone;
    int lastCode_ = 0;
};

// BEGIN on construction; ROLLBACK in the destructor unless commit() succeeded.
class VarnDBTransaction {
public:
    explicit VarnDBTransaction(VarnDBConnection& db);
    ~VarnDBTransaction();
    VarnDBTransaction(const VarnDBTransaction&) = delete;
    VarnDBTransaction& operator=(const VarnDBTransaction&) = delete;

    bool begun() const { return begun_; }
    bool commit();

private:
    VarnDBConnection& db_;
    bool begun_ = false;
    bool done_ = false;
};

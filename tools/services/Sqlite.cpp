/*
 * Wraps the SQLite C interface so that handles are released by destructors and failures come back
 * as values. A statement remembers a failed prepare or bind and then refuses to step, so calls can
 * be chained and only the last result tested. Statements and transactions hold a reference to
 * their data base and must be destroyed before it.
 */
#include "tools/services/Sqlite.h"

#include <sqlite3.h>

#include "tools/services/ServicesLog.h"

namespace services {

namespace {

constexpr int kBusyTimeoutMs = 5000;

}  // namespace

std::unique_ptr<SqliteDatabase> SqliteDatabase::open(const std::string& path) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        log("services: cannot open the data base %s: %s", path.c_str(),
            db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        // SQLite can hand back a connection even when opening fails, and it must still be closed.
        // This comes after the log line because the message belongs to the connection; closing
        // null does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    // Without a timeout, a lock held by another connection would fail a statement at once with
    // SQLITE_BUSY.
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    return std::unique_ptr<SqliteDatabase>(new SqliteDatabase(db));
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(db_); }

bool SqliteDatabase::exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
    log("services: SQL failed: %s", error ? error : "unknown error");
    sqlite3_free(error);
    return false;
}

bool SqliteDatabase::addColumnIfMissing(const char* table, const char* column, const char* declaration) {
    SqliteStatement columns(*this, "SELECT 1 FROM pragma_table_info(?) WHERE name = ?");
    columns.bind(1, table).bind(2, column);
    if (columns.stepRow()) return true;
    // Table and column names cannot be bound as parameters in ALTER TABLE, so they are joined into
    // the text.
    std::string sql = std::string("ALTER TABLE ") + table + " ADD COLUMN " + column + " " + declaration;
    return exec(sql.c_str());
}

SqliteStatement::SqliteStatement(SqliteDatabase& db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db.handle(), sql, -1, &stmt_, nullptr) != SQLITE_OK) {
        log("services: SQL prepare failed: %s", sqlite3_errmsg(db.handle()));
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text may go away before the
    // step.
    if (stmt_ && sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                                   SQLITE_TRANSIENT) != SQLITE_OK) {
        bindFailed_ = true;
    }
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, int64_t value) {
    if (stmt_ && sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) bindFailed_ = true;
    return *this;
}

// False means the end of the rows as well as an error; the two are not told apart.
bool SqliteStatement::stepRow() { return stmt_ && !bindFailed_ && sqlite3_step(stmt_) == SQLITE_ROW; }

bool SqliteStatement::run() {
    if (!stmt_ || bindFailed_) return false;
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
    log("services: SQL step failed: %s", sqlite3_errmsg(db_.handle()));
    return false;
}

void SqliteStatement::reset() {
    if (!stmt_) return;
    sqlite3_reset(stmt_);
    // sqlite3_reset alone keeps the old values; clearing makes each parameter NULL until it is
    // bound again.
    sqlite3_clear_bindings(stmt_);
    bindFailed_ = false;
}

std::string SqliteStatement::columnText(int column) const {
    // The text is fetched before its length, so the byte count is that of the converted text. NULL
    // reads as an empty string; ask columnIsNull first where the difference matters.
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
}

int64_t SqliteStatement::columnInt(int column) const { return sqlite3_column_int64(stmt_, column); }

bool SqliteStatement::columnIsNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

int SqliteStatement::changes() const { return sqlite3_changes(db_.handle()); }

// IMMEDIATE takes the write lock at the start, so a busy data base shows here and not halfway
// through the work.
SqliteTransaction::SqliteTransaction(SqliteDatabase& db) : db_(db) { open_ = db_.exec("BEGIN IMMEDIATE"); }

SqliteTransaction::~SqliteTransaction() {
    if (open_) db_.exec("ROLLBACK");
}

bool SqliteTransaction::commit() {
    if (!open_) return false;
    // Cleared first so the destructor does not roll back a second time; a COMMIT that fails can
    // leave the transaction open, hence the explicit ROLLBACK.
    open_ = false;
    if (db_.exec("COMMIT")) return true;
    db_.exec("ROLLBACK");
    return false;
}

}  // namespace services

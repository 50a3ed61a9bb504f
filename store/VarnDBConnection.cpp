/*
 * Runs the store's SQL over one SQLite handle, which comes from a pool of idle handles or is
 * opened anew. Statements go through exec, run or query, and their result codes pass through
 * _record, which keeps the last code and sorts it into a kind of failure for the caller to read.
 * When a connection is destroyed or reopened, _release undoes an open transaction and a changed
 * foreign-key setting before the handle goes back to the pool. VarnDBTransaction builds on exec
 * and rolls back unless its commit succeeded.
 */
#include "store/VarnDBConnection.h"

#include <sqlite3.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>

#include "engine/platform/Log.h"
#include "store/VarnDBConnectionPool.h"

namespace {

// Lets the early returns in run and query finalize the statement without extra code.
struct Finalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementHandle = std::unique_ptr<sqlite3_stmt, Finalizer>;

// Binds by position, starting at 1 as SQLite counts. More values than placeholders fail with a
// range error; with fewer, the remaining placeholders stay NULL.
bool bindValues(sqlite3_stmt* statement, std::initializer_list<VarnDBValue> values) {
    int index = 1;
    for (const auto& value : values) {
        int code = SQLITE_OK;
        if (const auto* number = std::get_if<long long>(&value)) {
            code = sqlite3_bind_int64(statement, index, *number);
        } else {
            const auto& text = std::get<std::string_view>(value);
            // The length is passed because a string_view need not end in a zero byte.
            // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer need not outlive
            // the call. A view whose data pointer is null binds NULL, not an empty text.
            code = sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                                       SQLITE_UTF8);
        }
        if (code != SQLITE_OK) return false;
        ++index;
    }
    return true;
}

VarnDBFailure failureOf(int code) {
    // The mask cuts an extended code down to its primary one: 2067, a unique violation, becomes
    // 19, SQLITE_CONSTRAINT, and so counts as a statement failure.
    switch (code & 0xff) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE:
            return VarnDBFailure::kNone;
        case SQLITE_ERROR:
        case SQLITE_CONSTRAINT:
        case SQLITE_MISMATCH:
        case SQLITE_RANGE:
        case SQLITE_TOOBIG:
            return VarnDBFailure::kStatement;
        // Takes in busy, full and corrupt files, and also SQLITE_MISUSE, which is what calls on a
        // connection that is not open record.
        default:
            return VarnDBFailure::kFile;
    }
}

}  // namespace

// The match is exact, including case, and the first of two equal names wins. A miss is logged and
// gives -1, which must not be used as an index.
int VarnDBTable::column(std::string_view name) const {
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i] == name) return static_cast<int>(i);
    }
    engine::log("data base column not found: %.*s", static_cast<int>(name.size()), name.data());
    return -1;
}

// Gives the indexes in the order of the names: with columns id and name, asking for name and id
// yields 1 and 0. On false, indexes holds only those found before the missing one.
bool VarnDBTable::columnsNamed(std::initializer_list<std::string_view> names,
                               std::vector<int>& indexes) const {
    indexes.clear();
    for (auto name : names) {
        int index = column(name);
        if (index < 0) return false;
        indexes.push_back(index);
    }
    return true;
}

// Reads leading blanks, one sign and then digits up to the first other character: " -12x" gives
// -12, and text without digits gives 0. Values out of range are clamped to the nearest int.
int VarnDBTable::toInt(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    constexpr long long kLimit = 1LL << 32;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Digits stop counting once the value reaches 2^32, so it stays below about 4.3e10 and
        // cannot overflow 64 bits, yet is already past the int range. "99999999999" stops at
        // 9999999999 and is clamped to 2147483647.
        if (value < kLimit) value = value * 10 + (text[i] - '0');
    }
    if (negative) value = -value;
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int>(value);
}

// Exactly three texts are false. A NULL column arrives from query as an empty text and is
// therefore false, while "FALSE" or "00" is true.
bool VarnDBTable::toFlag(std::string_view text) { return !(text.empty() || text == "0" || text == "false"); }

void VarnDBConnection::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

namespace {

int foreignKeysOf(sqlite3* db) {
    int enabled = 0;
    // The value -1 asks for the setting without changing it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_FKEY, -1, &enabled);
    return enabled;
}

}  // namespace

VarnDBConnection::VarnDBConnection() = default;
VarnDBConnection::~VarnDBConnection() { _release(); }

// Lets go of the current handle first, then prefers an idle one for the same path. The foreign-key
// setting is read again for a pooled handle, because _release compares against it.
bool VarnDBConnection::open(const std::string& path) {
    _release();
    if (sqlite3* kept = varn_db::takeIdleHandle(path)) {
        db_.reset(kept);
        keptFor_ = path;
        foreignKeysAtOpen_ = foreignKeysOf(kept);
        return _record(SQLITE_OK);
    }
    // Without the create flag a missing file is a failure, not a new empty data base.
    if (!_openWith(path, SQLITE_OPEN_READWRITE)) return false;
    keptFor_ = path;
    return true;
}

// Leaves keptFor_ empty, so _release closes a handle opened this way instead of pooling it.
bool VarnDBConnection::create(const std::string& path) {
    _release();
    return _openWith(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

bool VarnDBConnection::_openWith(const std::string& path, int flags) {
    sqlite3* handle = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
    // SQLite can hand out a handle even when opening fails, and it must be closed too; owning it
    // before the code is tested ensures that.
    db_.reset(handle);
    if (code != SQLITE_OK) {
        engine::log("open database failed,  number%d", code);
        db_.reset();
        _record(code);
        return false;
    }
    foreignKeysAtOpen_ = foreignKeysOf(handle);
    _record(code);
    return true;
}

// Decides between pooling and closing. With no path remembered the handle is simply closed.
void VarnDBConnection::_release() {
    std::string path = std::move(keptFor_);
    keptFor_.clear();
    if (!db_ || path.empty()) {
        db_.reset();
        return;
    }
    sqlite3* db = db_.get();
    // What closing would have undone: a transaction left open, a switched setting.
    bool clean =
        sqlite3_get_autocommit(db) ||
        (sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && sqlite3_get_autocommit(db));
    if (foreignKeysOf(db) != foreignKeysAtOpen_) {
        int enabled = 0;
        clean =
            clean &&
            sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_FKEY, foreignKeysAtOpen_, &enabled) == SQLITE_OK &&
            enabled == foreignKeysAtOpen_;
    }
    // A handle that could not be brought back to its opening state is closed, so that its next
    // user does not inherit a transaction or a setting.
    if (!clean) {
        db_.reset();
        return;
    }
    // Ownership passes to the pool; release empties db_, so the handle is not closed here as well.
    varn_db::putBackHandle(path, db_.release());
}

bool VarnDBConnection::_record(int code) {
    lastCode_ = code;
    lastFailure_ = failureOf(code);
    return lastFailure_ == VarnDBFailure::kNone;
}

bool VarnDBConnection::exec(std::string_view sql) {
    if (!db_) return _record(SQLITE_MISUSE);
    // sqlite3_exec needs a zero-terminated text, which a string_view does not promise.
    std::string text(sql);
    return _record(sqlite3_exec(db_.get(), text.c_str(), nullptr, nullptr, nullptr));
}

// Prepares and runs one statement with bound values; anything after the first statement in the
// text is ignored. Use exec for several at once.
bool VarnDBConnection::run(std::string_view sql, std::initializer_list<VarnDBValue> values) {
    if (!db_) return _record(SQLITE_MISUSE);
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db_.get(), sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    StatementHandle statement(raw);
    if (code != SQLITE_OK) return _record(code);
    // A blank or comment-only text compiles to no statement. It counts as success here, whereas
    // query records it as misuse.
    if (!statement) return _record(SQLITE_OK);
    if (!bindValues(statement.get(), values)) return _record(SQLITE_RANGE);
    // Rows are stepped over and dropped, so the statement runs to its end even if it returns some.
    do {
        code = sqlite3_step(statement.get());
    } while (code == SQLITE_ROW);
    return _record(code);
}

VarnDBTable VarnDBConnection::query(std::string_view sql, std::initializer_list<VarnDBValue> values) {
    VarnDBTable table;
    if (!db_) {
        _record(SQLITE_MISUSE);
        return table;
    }
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db_.get(), sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    StatementHandle statement(raw);
    if (code != SQLITE_OK || !statement) {
        _record(code == SQLITE_OK ? SQLITE_MISUSE : code);
        return table;
    }
    if (!bindValues(statement.get(), values)) {
        _record(SQLITE_RANGE);
        return table;
    }
    // The names are read before the first step, so a result without rows still has its columns.
    const int count = sqlite3_column_count(statement.get());
    for (int i = 0; i < count; ++i) {
        const char* name = sqlite3_column_name(statement.get(), i);
        table.columns.emplace_back(name ? name : "");
    }
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
        auto& row = table.rows.emplace_back();
        row.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            // The text must be fetched before its byte count, since that call may convert the
            // value and the count then refers to the converted form. NULL becomes an empty string
            // and cannot be told from an empty text afterwards.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), i));
            row.emplace_back(
                text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement.get(), i)))
                     : std::string());
        }
    }
    table.ok = _record(code);
    // An error midway drops the rows read so far, so a caller does not take part of a result for
    // the whole.
    if (!table.ok) table.rows.clear();
    return table;
}

long long VarnDBConnection::lastInsertId() const { return db_ ? sqlite3_last_insert_rowid(db_.get()) : 0; }

// After a failed open there is no handle left to ask, so the message comes from the recorded code.
std::string VarnDBConnection::errorMessage() const {
    return db_ ? std::string(sqlite3_errmsg(db_.get())) : std::string(sqlite3_errstr(lastCode_));
}

int VarnDBConnection::changes() const { return db_ ? sqlite3_changes(db_.get()) : 0; }

bool VarnDBConnection::enableForeignKeys() {
    if (!db_) return _record(SQLITE_MISUSE);
    int enabled = 0;
    int code = sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_ENABLE_FKEY, 1, &enabled);
    // The call can succeed without effect, for instance where SQLite was built without foreign
    // keys, so the value read back decides.
    if (code == SQLITE_OK && enabled != 1) code = SQLITE_ERROR;
    return _record(code);
}

// False means either that there is no such table or that the query failed; the recorded failure
// tells the two apart.
bool VarnDBConnection::hasTable(std::string_view name) {
    auto table = query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", {name});
    return table.ok && !table.empty();
}

std::string VarnDBConnection::format(const char* pattern, ...) {
    char small[256];
    va_list args;
    va_start(args, pattern);
    // The first vsnprintf uses up args, so the second pass needs its own copy.
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(small, sizeof small, pattern, args);
    va_end(args);
    std::string text;
    if (length < 0) {
        va_end(copy);
        return text;
    }
    // Up to 255 characters fit beside the terminator. A text of 300 is resized to 301, written
    // with its zero byte and cut back to 300.
    if (static_cast<size_t>(length) < sizeof small) {
        text.assign(small, static_cast<size_t>(length));
    } else {
        text.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), pattern, copy);
        text.resize(static_cast<size_t>(length));
    }
    va_end(copy);
    return text;
}

// The connection must outlive the transaction. If BEGIN fails, as it does inside another
// transaction, this object neither commits nor rolls back, so the outer one is left alone.
VarnDBTransaction::VarnDBTransaction(VarnDBConnection& db) : db_(db) { begun_ = db_.exec("BEGIN"); }

VarnDBTransaction::~VarnDBTransaction() {
    // The rollback goes through exec and overwrites the recorded code, so read the cause of a
    // failure before the transaction goes out of scope.
    if (begun_ && !done_) db_.exec("ROLLBACK");
}

bool VarnDBTransaction::commit() {
    if (!begun_ || done_) return false;
    // After a failed COMMIT done_ stays false: commit may be called again, and otherwise the
    // destructor rolls back.
    done_ = db_.exec("COMMIT");
    return done_;
}

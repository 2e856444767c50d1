/*
 * Wraps an SQLite connection and its prepared statements in owning classes that hand SQLite's
 * result codes back to the caller instead of throwing. A statement goes through a cycle: bind the
 * parameters, step, read the columns of a row, then reset before the next binding. Statements
 * borrow the connection's handle, so they should be gone before it is closed.
 */
#include "engine/store/sqlite_database.h"

#include <sqlite3.h>

namespace engine {

SqliteDatabase::~SqliteDatabase() { Close(); }

int SqliteDatabase::Open(const std::filesystem::path& file) {
    Close();
    const std::string name = file.empty() ? ":memory:" : file.string();
    // Even a failed open usually leaves a handle in db_, which is what lets LastError explain the
    // failure; Close releases it.
    const int result = sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Another instance of the game may hold a write lock for a moment.
    if (result == SQLITE_OK) sqlite3_busy_timeout(db_, 2000);
    // Which input or output failed, for the error lines.
    if (db_) sqlite3_extended_result_codes(db_, 1);
    return result;
}

namespace {

// A path as the body of an SQLite file URI.
std::string UriPath(const std::filesystem::path& file) {
    std::string out;
    for (char c : std::filesystem::absolute(file).string()) {
        // In a URI '?' starts the query, '#' the fragment and '%' an escape, so in a path they
        // must be escaped. '#' is 0x23: the high half gives '2', the low half '3', and "/tmp/a#b"
        // becomes "/tmp/a%23b".
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

int SqliteDatabase::OpenReadOnly(const std::filesystem::path& file, bool immutable) {
    Close();
    const std::string uri = "file:" + UriPath(file) + (immutable ? "?immutable=1" : "?mode=ro");
    // Without SQLITE_OPEN_URI the string could be taken as a plain file name, query part included.
    return sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
}

void SqliteDatabase::Close() {
    // Statements are owned by the callers and finalised before this.
    if (db_) sqlite3_close_v2(db_);
    // Makes a second Close harmless, as when the destructor follows an explicit one.
    db_ = nullptr;
}

int SqliteDatabase::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

// The text describes the latest call on the connection, so read it before making another. After an
// open, a null handle means SQLite could not allocate one.
std::string SqliteDatabase::LastError() const { return db_ ? sqlite3_errmsg(db_) : "out of memory"; }

// Failure is kept in prepareResult_ for the caller to check. The header must declare stmt_ before
// prepareResult_: members initialise in that order, and the other way round stmt_'s nullptr
// initialiser would overwrite the statement just prepared.
SqliteStatement::SqliteStatement(const SqliteDatabase& db, const char* sql)
    : prepareResult_(sqlite3_prepare_v3(db.Handle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr)) {}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

void SqliteStatement::BindText(int index, std::string_view text) {
    // The length is passed, so the text needs no terminator, and SQLITE_TRANSIENT makes SQLite
    // copy it, so the view may end right after the call.
    sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void SqliteStatement::BindInt(int index, std::int64_t value) { sqlite3_bind_int64(stmt_, index, value); }

void SqliteStatement::BindDouble(int index, double value) { sqlite3_bind_double(stmt_, index, value); }

int SqliteStatement::Step() { return sqlite3_step(stmt_); }

void SqliteStatement::Reset() {
    sqlite3_reset(stmt_);
    // sqlite3_reset alone keeps the old bindings.
    sqlite3_clear_bindings(stmt_);
}

int SqliteStatement::ColumnType(int column) const { return sqlite3_column_type(stmt_, column); }

std::int64_t SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int64(stmt_, column); }

double SqliteStatement::ColumnDouble(int column) const { return sqlite3_column_double(stmt_, column); }

std::string SqliteStatement::ColumnText(int column) const {
    // The text is fetched before its length, because sqlite3_column_text may convert the value and
    // so change the byte count. The pointer dies with the next step or reset, hence the copy; a
    // NULL value becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
}

}  // namespace engine

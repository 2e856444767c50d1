// The settings table in SQLite: one table, a transaction per change.
#include <sqlite3.h>

#include "engine/log/log.h"
#include "engine/store/move_aside.h"
#include "engine/store/settings_table.h"
#include "engine/store/sqlite_database.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Extended result codes keep the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and
// 779 & 0xff is 11, SQLITE_CORRUPT. Other errors, such as a locked file or a full disk, say
// nothing against the contents, so they must not lead to the file being moved aside.
bool IsBrokenFile(int result) {
    const int primary = result & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Holds one connection and four statements prepared once and reused for every call. Outside a
// successful Open the statements are null: Read then finds nothing, and the changing calls return
// false without a log line.
class SqliteSettingsTable : public SettingsTable {
public:
    OpenResult Open(const fs::path& file) override {
        Close();
        error_.clear();
        // Each step below runs only while result is SQLITE_OK, so the first error code falls
        // through to the end, where it decides between Broken and Failed.
        int result = db_.Open(file);
        if (result == SQLITE_OK) result = CheckIntegrity();
        // WAL with synchronous=NORMAL: a commit has reached the operating system
        // when it returns, which is what outlives a killed process; only a power
        // cut can lose the last commits, never the database itself. FULL would
        // add a disk flush to every single write for that case alone.
        if (result == SQLITE_OK) result = db_.Exec("PRAGMA journal_mode=WAL");
        if (result == SQLITE_OK) result = db_.Exec("PRAGMA synchronous=NORMAL");
        if (result == SQLITE_OK) {
            // No declared type for value: each row keeps the type it was written with.
            result = db_.Exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
        }
        if (result == SQLITE_OK) result = Prepare();
        if (result == SQLITE_OK) return OpenResult::Opened;
        // CheckIntegrity may have set its own text already, since SQLite has no error message for
        // a check that ran and found damage. The message must be fetched before Close drops the
        // connection it belongs to.
        if (error_.empty()) error_ = db_.LastError();
        // Leaves the file closed, so that the caller can move it aside, and get_ null, so that
        // Ready is false.
        Close();
        return IsBrokenFile(result) ? OpenResult::Broken : OpenResult::Failed;
    }

    const std::string& Error() const override { return error_; }

    std::optional<fs::path> MoveAside(const fs::path& file, std::chrono::system_clock::time_point now) override {
        // The write-ahead log and its shared-memory index belong to this database; left behind,
        // they would lie beside a new file of the same name.
        return engine::MoveAside(file, now, {"-wal", "-shm"});
    }

    std::optional<StoredValue> Read(std::string_view key) override {
        if (!Ready()) return std::nullopt;
        // Parameters count from 1, result columns from 0.
        get_->BindText(1, key);
        const int step = get_->Step();
        std::optional<StoredValue> value;
        if (step == SQLITE_ROW) {
            // The type is asked for before any Column call, because those convert: ColumnInt on a
            // text would give a number instead of failing. A NULL or a blob falls to the default
            // and reads as no value.
            switch (get_->ColumnType(0)) {
                case SQLITE_INTEGER: value = get_->ColumnInt(0); break;
                case SQLITE_FLOAT: value = get_->ColumnDouble(0); break;
                case SQLITE_TEXT: value = get_->ColumnText(0); break;
                default: break;
            }
        } else if (step != SQLITE_DONE) {
            Log::Error("settings store: cannot read \"" + std::string(key) + "\": " + db_.LastError());
        }
        // By now the value has been copied out. Resetting also ends the read transaction, which
        // would otherwise hold back checkpoints of the WAL.
        get_->Reset();
        return value;
    }

    bool Write(std::string_view key, const StoredValue& value) override {
        if (!Ready()) return false;
        put_->BindText(1, key);
        // The lambda is instantiated for each type of the variant and keeps just the matching
        // bind, so the row gets the type the caller passed, even where the key held another type
        // before.
        std::visit(
            [this](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::int64_t>) put_->BindInt(2, v);
                if constexpr (std::is_same_v<V, double>) put_->BindDouble(2, v);
                if constexpr (std::is_same_v<V, std::string>) put_->BindText(2, v);
            },
            value);
        return Finish(*put_, "write", key);
    }

    bool Delete(std::string_view key) override {
        if (!Ready()) return false;
        remove_->BindText(1, key);
        return Finish(*remove_, "delete", key);
    }

    bool DeleteAll() override { return Ready() && Finish(*removeAll_, "clear", "every key"); }

private:
    // sqlite3_open_v2 does not read the contents, so a file that is no database shows up here at
    // the earliest, as an error from preparing or stepping. A readable but damaged one gives rows
    // describing the problems instead of a single "ok"; the first is kept as the error text and
    // the result is made SQLITE_CORRUPT, which Open reports as Broken.
    int CheckIntegrity() {
        SqliteStatement check(db_, "PRAGMA quick_check");
        if (check.PrepareResult() != SQLITE_OK) return check.PrepareResult();
        const int step = check.Step();
        if (step != SQLITE_ROW) return step;
        const std::string verdict = check.ColumnText(0);
        if (verdict == "ok") return SQLITE_OK;
        error_ = "integrity check: " + verdict;
        return SQLITE_CORRUPT;
    }

    // Needs the settings table to exist, since SQLite resolves table and column names while
    // preparing.
    int Prepare() {
        get_ = std::make_unique<SqliteStatement>(db_, "SELECT value FROM settings WHERE key = ?1");
        put_ = std::make_unique<SqliteStatement>(db_, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)");
        remove_ = std::make_unique<SqliteStatement>(db_, "DELETE FROM settings WHERE key = ?1");
        removeAll_ = std::make_unique<SqliteStatement>(db_, "DELETE FROM settings");
        for (const auto* statement : {get_.get(), put_.get(), remove_.get(), removeAll_.get()}) {
            if (statement->PrepareResult() != SQLITE_OK) return statement->PrepareResult();
        }
        return SQLITE_OK;
    }

    // The statements go before the connection they were prepared on.
    void Close() {
        get_.reset();
        put_.reset();
        remove_.reset();
        removeAll_.reset();
        db_.Close();
    }

    bool Ready() const { return get_ != nullptr; }

    // No transaction is opened by hand, so each statement is its own, and SQLITE_DONE from this
    // one step means it has committed. Deleting a key that is not there also ends in SQLITE_DONE
    // and counts as success. The message survives Reset because sqlite3_reset reports the failed
    // step's error again.
    bool Finish(SqliteStatement& statement, std::string_view action, std::string_view key) {
        const bool done = statement.Step() == SQLITE_DONE;
        statement.Reset();
        if (!done) {
            Log::Error("settings store: cannot " + std::string(action) + " \"" + std::string(key) +
                       "\": " + db_.LastError());
        }
        return done;
    }

    // Declared before the statements: members are destroyed in reverse order, so the statements
    // are finalised while the connection is still open.
    SqliteDatabase db_;
    std::unique_ptr<SqliteStatement> get_, put_, remove_, removeAll_;
    std::string error_;
};

}  // namespace

std::unique_ptr<SettingsTable> MakeSettingsTable() { return std::make_unique<SqliteSettingsTable>(); }

}  // namespace engine

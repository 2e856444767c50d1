#include "engine/store/settings_store.h"

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <variant>

#include "engine/log/log.h"
#include "engine/store/data_folder.h"
#include "engine/store/move_aside.h"
#include "engine/store/sqlite_database.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

using StoredValue = std::variant<std::int64_t, double, std::string>;

enum class OpenResult { Opened, Broken, Failed };

bool IsBrokenFile(int result) {
    const int primary = result & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

}  // namespace

std::chrono::system_clock::time_point SystemClockNow() { return std::chrono::system_clock::now(); }

struct SettingsStore::Impl {
    SqliteDatabase db;
    std::unique_ptr<SqliteStatement> get, put, remove, removeAll;
    std::string error;

    OpenResult Open(const fs::path& file) {
        Close();
        error.clear();
        int result = db.Open(file);
        if (result == SQLITE_OK) result = CheckIntegrity();
        // WAL with synchronous=NORMAL: a commit has reached the operating system
        // when it returns, which is what outlives a killed process; only a power
        // cut can lose the last commits, never the database itself. FULL would
        // add a disk flush to every single write for that case alone.
        if (result == SQLITE_OK) result = db.Exec("PRAGMA journal_mode=WAL");
        if (result == SQLITE_OK) result = db.Exec("PRAGMA synchronous=NORMAL");
        if (result == SQLITE_OK) {
            // No declared type for value: each row keeps the type it was written with.
            result = db.Exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
        }
        if (result == SQLITE_OK) result = Prepare();
        if (result == SQLITE_OK) return OpenResult::Opened;
        if (error.empty()) error = db.LastError();
        Close();
        return IsBrokenFile(result) ? OpenResult::Broken : OpenResult::Failed;
    }

    int CheckIntegrity() {
        SqliteStatement check(db, "PRAGMA quick_check");
        if (check.PrepareResult() != SQLITE_OK) return check.PrepareResult();
        const int step = check.Step();
        if (step != SQLITE_ROW) return step;
        const std::string verdict = check.ColumnText(0);
        if (verdict == "ok") return SQLITE_OK;
        error = "integrity check: " + verdict;
        return SQLITE_CORRUPT;
    }

    int Prepare() {
        get = std::make_unique<SqliteStatement>(db, "SELECT value FROM settings WHERE key = ?1");
        put = std::make_unique<SqliteStatement>(db, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)");
        remove = std::make_unique<SqliteStatement>(db, "DELETE FROM settings WHERE key = ?1");
        removeAll = std::make_unique<SqliteStatement>(db, "DELETE FROM settings");
        for (const auto* statement : {get.get(), put.get(), remove.get(), removeAll.get()}) {
            if (statement->PrepareResult() != SQLITE_OK) return statement->PrepareResult();
        }
        return SQLITE_OK;
    }

    void Close() {
        get.reset();
        put.reset();
        remove.reset();
        removeAll.reset();
        db.Close();
    }

    bool Ready() const { return get != nullptr; }

    std::optional<StoredValue> Read(std::string_view key) {
        if (!Ready()) return std::nullopt;
        get->BindText(1, key);
        const int step = get->Step();
        std::optional<StoredValue> value;
        if (step == SQLITE_ROW) {
            switch (get->ColumnType(0)) {
                case SQLITE_INTEGER: value = get->ColumnInt(0); break;
                case SQLITE_FLOAT: value = get->ColumnDouble(0); break;
                case SQLITE_TEXT: value = get->ColumnText(0); break;
                default: break;
            }
        } else if (step != SQLITE_DONE) {
            Log::Error("settings store: cannot read \"" + std::string(key) + "\": " + db.LastError());
        }
        get->Reset();
        return value;
    }

    template <class Stored>
    std::optional<Stored> ReadAs(std::string_view key) {
        std::optional<StoredValue> value = Read(key);
        if (!value || !std::holds_alternative<Stored>(*value)) return std::nullopt;
        return std::get<Stored>(std::move(*value));
    }

    bool Write(std::string_view key, const StoredValue& value) {
        if (!Ready()) return false;
        put->BindText(1, key);
        std::visit(
            [this](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::int64_t>) put->BindInt(2, v);
                if constexpr (std::is_same_v<V, double>) put->BindDouble(2, v);
                if constexpr (std::is_same_v<V, std::string>) put->BindText(2, v);
            },
            value);
        return Finish(*put, "write", key);
    }

    bool Delete(std::string_view key) {
        if (!Ready()) return false;
        remove->BindText(1, key);
        return Finish(*remove, "delete", key);
    }

    bool DeleteAll() { return Ready() && Finish(*removeAll, "clear", "every key"); }

    bool Finish(SqliteStatement& statement, std::string_view action, std::string_view key) {
        const bool done = statement.Step() == SQLITE_DONE;
        statement.Reset();
        if (!done) {
            Log::Error("settings store: cannot " + std::string(action) + " \"" + std::string(key) +
                       "\": " + db.LastError());
        }
        return done;
    }
};

SettingsStore::SettingsStore() : impl_(std::make_unique<Impl>()) { OpenInMemory(); }

SettingsStore::SettingsStore(DataFolder& folder, WallClock clock) : impl_(std::make_unique<Impl>()) {
    // The folder has already logged why it cannot be written.
    if (!folder.Writable()) {
        OpenInMemory();
        return;
    }
    file_ = folder.Root() / kFileName;
    OpenResult result = impl_->Open(file_);
    if (result == OpenResult::Broken) {
        const std::string why = impl_->error;
        if (const std::optional<fs::path> aside = MoveAside(file_, clock(), {"-wal", "-shm"})) {
            Log::Warning("settings store " + file_.string() + " was unreadable (" + why + "); moved it to " +
                         aside->string() + " and started a new one");
            result = impl_->Open(file_);
        }
    }
    if (result != OpenResult::Opened) {
        Log::Error("settings store " + file_.string() + " cannot be opened (" + impl_->error +
                   "); settings are kept in memory for this run");
        OpenInMemory();
    }
}

SettingsStore::~SettingsStore() = default;

namespace {
SettingsStore* g_override = nullptr;
}

SettingsStore& SettingsStore::Current() {
    if (g_override) return *g_override;
    static SettingsStore store(DataFolder::Current());
    return store;
}

void SettingsStore::SetCurrent(SettingsStore* store) { g_override = store; }

void SettingsStore::OpenInMemory() {
    file_.clear();
    impl_->Open({});
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    return static_cast<int>(impl_->ReadAs<std::int64_t>(key).value_or(defaultValue));
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    return static_cast<float>(impl_->ReadAs<double>(key).value_or(defaultValue));
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return impl_->ReadAs<std::string>(key).value_or(std::string(defaultValue));
}

bool SettingsStore::SetInt(std::string_view key, int value) { return impl_->Write(key, std::int64_t{value}); }

bool SettingsStore::SetFloat(std::string_view key, float value) { return impl_->Write(key, double{value}); }

bool SettingsStore::SetString(std::string_view key, std::string_view value) {
    return impl_->Write(key, std::string(value));
}

bool SettingsStore::HasKey(std::string_view key) const { return impl_->Read(key).has_value(); }

bool SettingsStore::DeleteKey(std::string_view key) { return impl_->Delete(key); }

bool SettingsStore::DeleteAll() { return impl_->DeleteAll(); }

}  // namespace engine

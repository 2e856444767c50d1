#include "engine/store/settings_file.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr const char* kCreateTable =
    // No declared type for value: each row keeps the type it was written with.
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value, crc INTEGER) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, value, crc FROM settings";

bool IsBroken(int result) {
    const int primary = result & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

SettingsFile::Load Failure(SettingsFile::Result result, std::string error) {
    SettingsFile::Load load;
    load.result = result;
    load.error = std::move(error);
    return load;
}

SettingsFile::Load FromCode(int code, const SqliteDatabase& db) {
    return Failure(IsBroken(code) ? SettingsFile::Result::Broken : SettingsFile::Result::Failed, db.LastError());
}

void Mix(std::uint64_t& hash, std::string_view bytes) {
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
}

// std::bit_cast, which the web toolchain's standard library does not have.
template <class To, class From>
To SameBits(const From& from) {
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

}  // namespace

std::int64_t SettingChecksum(std::string_view key, const SettingValue& value) {
    std::uint64_t hash = 0xcbf29ce484222325ull;  // 64-bit FNV-1a
    Mix(hash, key);
    Mix(hash, std::string_view("\0", 1));
    std::visit(
        [&hash](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) {
                Mix(hash, "t");
                Mix(hash, v);
            } else {
                Mix(hash, std::is_same_v<V, double> ? "f" : "i");
                const auto bits = SameBits<std::uint64_t>(v);
                for (int shift = 0; shift < 64; shift += 8) {
                    const char byte = static_cast<char>((bits >> shift) & 0xff);
                    Mix(hash, std::string_view(&byte, 1));
                }
            }
        },
        value);
    return SameBits<std::int64_t>(hash);
}

SettingsFile::~SettingsFile() { Close(); }

void SettingsFile::Close() {
    put_.reset();
    remove_.reset();
    removeAll_.reset();
    db_.Close();
}

SettingsFile::Load SettingsFile::Open(const fs::path& file) {
    Close();
    int result = db_.Open(file);
    if (result != SQLITE_OK) return FromCode(result, db_);
    Load load = Check(true);
    if (load.result != Result::Ok) {
        Close();
        return load;
    }
    put_ = std::make_unique<SqliteStatement>(db_, "INSERT OR REPLACE INTO settings (key, value, crc) VALUES (?1, ?2, ?3)");
    remove_ = std::make_unique<SqliteStatement>(db_, "DELETE FROM settings WHERE key = ?1");
    removeAll_ = std::make_unique<SqliteStatement>(db_, "DELETE FROM settings");
    for (const auto* statement : {put_.get(), remove_.get(), removeAll_.get()}) {
        if (statement->PrepareResult() != SQLITE_OK) {
            Load failed = FromCode(statement->PrepareResult(), db_);
            Close();
            return failed;
        }
    }
    return load;
}

SettingsFile::Load SettingsFile::ReadOnly(const fs::path& file) {
    // Without its journal files SQLite may be unable to read a journalled
    // store where nothing can be written; with no journal there, nothing of
    // it is lost by reading the file as it is. (Asked first: the first try
    // may leave an empty journal behind on a full disk.)
    std::error_code ec;
    const bool journalled = fs::exists(file.string() + "-wal", ec);
    Load load;
    for (const bool immutable : {false, true}) {
        if (immutable && journalled) break;
        SettingsFile reader;
        const int result = reader.db_.OpenReadOnly(file, immutable);
        load = result == SQLITE_OK ? reader.Check(false) : FromCode(result, reader.db_);
        if (load.result != Result::Failed) break;
    }
    return load;
}

// The whole file checked, then every row read and checked against its checksum.
SettingsFile::Load SettingsFile::Check(bool writable) {
    {
        SqliteStatement check(db_, "PRAGMA integrity_check(1)");
        if (check.PrepareResult() != SQLITE_OK) return FromCode(check.PrepareResult(), db_);
        const int step = check.Step();
        if (step != SQLITE_ROW) return FromCode(step, db_);
        if (const std::string verdict = check.ColumnText(0); verdict != "ok")
            return Failure(Result::Broken, "integrity check: " + verdict);
    }
    if (writable) {
        // WAL with synchronous=NORMAL: a commit has reached the operating system
        // when it returns, which is what outlives a killed process; only a power
        // cut can lose the last commits, never the database itself. FULL would
        // add a disk flush to every single write for that case alone.
        for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kCreateTable})
            if (const int result = db_.Exec(sql); result != SQLITE_OK) return FromCode(result, db_);
    }
    auto select = std::make_unique<SqliteStatement>(db_, kSelectAll);
    if (select->PrepareResult() != SQLITE_OK) {
        // A store from before rows had checksums: it gets the column, or is
        // read as it is where nothing may be written.
        if (writable && db_.Exec("ALTER TABLE settings ADD COLUMN crc INTEGER") == SQLITE_OK)
            select = std::make_unique<SqliteStatement>(db_, kSelectAll);
        else if (!writable)
            select = std::make_unique<SqliteStatement>(db_, "SELECT key, value, NULL FROM settings");
    }
    if (select->PrepareResult() != SQLITE_OK) {
        SqliteStatement table(db_, "SELECT count(*) FROM sqlite_schema WHERE name = 'settings'");
        // Read-only and never written: a store with nothing in it.
        if (!writable && table.Step() == SQLITE_ROW && table.ColumnInt(0) == 0) return {Result::Ok, {}, {}};
        return FromCode(select->PrepareResult(), db_);
    }
    Load load;
    load.result = Result::Ok;
    std::vector<std::string> unchecked;
    for (int step = select->Step(); step != SQLITE_DONE; step = select->Step()) {
        if (step != SQLITE_ROW) return FromCode(step, db_);
        const std::string key = select->ColumnText(0);
        SettingValue value;
        switch (select->ColumnType(1)) {
            case SQLITE_INTEGER: value = select->ColumnInt(1); break;
            case SQLITE_FLOAT: value = select->ColumnDouble(1); break;
            case SQLITE_TEXT: value = select->ColumnText(1); break;
            default: return Failure(Result::Broken, "the value of \"" + key + "\" is neither a number nor a text");
        }
        if (select->ColumnType(2) == SQLITE_NULL) {
            unchecked.push_back(key);
        } else if (select->ColumnInt(2) != SettingChecksum(key, value)) {
            return Failure(Result::Broken, "the row of \"" + key + "\" fails its checksum");
        }
        load.rows.insert_or_assign(key, std::move(value));
    }
    select.reset();
    if (writable && !unchecked.empty()) {
        SqliteStatement fill(db_, "UPDATE settings SET crc = ?2 WHERE key = ?1");
        for (const std::string& key : unchecked) {
            fill.BindText(1, key);
            fill.BindInt(2, SettingChecksum(key, load.rows.at(key)));
            const int step = fill.Step();
            fill.Reset();
            if (step != SQLITE_DONE) return FromCode(step, db_);
        }
    }
    return load;
}

int SettingsFile::Put(std::string_view key, const SettingValue& value) {
    put_->BindText(1, key);
    std::visit(
        [this](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::int64_t>) put_->BindInt(2, v);
            if constexpr (std::is_same_v<V, double>) put_->BindDouble(2, v);
            if constexpr (std::is_same_v<V, std::string>) put_->BindText(2, v);
        },
        value);
    put_->BindInt(3, SettingChecksum(key, value));
    return Run(*put_);
}

int SettingsFile::Remove(std::string_view key) {
    remove_->BindText(1, key);
    return Run(*remove_);
}

int SettingsFile::RemoveAll() { return Run(*removeAll_); }

// The error is taken before the reset, which forgets it.
int SettingsFile::Run(SqliteStatement& statement) {
    errno = 0;
    const int step = statement.Step();
    if (step != SQLITE_DONE) Remember(step);
    statement.Reset();
    return step == SQLITE_DONE ? SQLITE_OK : step;
}

int SettingsFile::Exec(const char* sql) {
    errno = 0;
    const int result = db_.Exec(sql);
    if (result != SQLITE_OK) Remember(result);
    return result;
}

// SQLite does not always keep the errno of a failed write; the one the
// failing call left is the next best witness, and an input or output error
// the last.
void SettingsFile::Remember(int code) {
    const int leftByTheCall = errno;
    lastError_ = db_.LastError();
    lastSystemError_ = sqlite3_system_errno(db_.Handle());
    if (lastSystemError_ == 0 && (code & 0xff) == SQLITE_IOERR) lastSystemError_ = leftByTheCall ? leftByTheCall : EIO;
}

int SettingsFile::Begin() { return Exec("BEGIN IMMEDIATE"); }

int SettingsFile::Commit() { return Exec("COMMIT"); }

void SettingsFile::Rollback() { db_.Exec("ROLLBACK"); }

int SettingsFile::CopyTo(const fs::path& target) {
    SqliteDatabase copy;
    int result = copy.Open(target);
    if (result == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(copy.Handle(), "main", db_.Handle(), "main");
        if (!backup) return sqlite3_errcode(copy.Handle());
        result = sqlite3_backup_step(backup, -1);
        const int finished = sqlite3_backup_finish(backup);
        result = result == SQLITE_DONE ? finished : result;
    }
    // One file with no journal beside it, fit to be copied back whole.
    if (result == SQLITE_OK) result = copy.Exec("PRAGMA journal_mode=DELETE");
    return result;
}


}  // namespace engine

/*
 * Keeps typed settings in a map that answers every read, and mirrors each change to an SQLite file
 * while one is open. Construction fills the map: a writable folder goes through Open, which may
 * fall back on Recover, and any other folder with a path is only read. Setters and DeleteKey meet
 * in Change, which updates memory first and the file second. The first failed change or commit
 * drops file_, and from then on a null file_ makes the later changes touch memory alone.
 * Atomically wraps changes in one transaction, and depth_ tells the other methods whether one is
 * under way.
 */
#include "engine/store/settings_store.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/log/log.h"
#include "engine/store/data_folder.h"
#include "engine/store/file_io.h"
#include "engine/store/move_aside.h"
#include "engine/store/persistence_point.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// The cases follow the order of the alternatives in SettingValue: std::int64_t, double,
// std::string. Reordering that variant would make the log lines name the wrong type.
const char* TypeName(const SettingValue& value) {
    switch (value.index()) {
        case 0: return "an integer";
        case 1: return "a float";
        default: return "a text";
    }
}

// The errno behind an SQLite failure, for the folder to judge.
int SystemErrorOf(int code, int systemError) {
    // The low byte is SQLite's primary code, so extended codes land in the same case:
    // SQLITE_READONLY_DIRECTORY is 1544, and 1544 & 0xff is 8, SQLITE_READONLY, which gives EROFS.
    switch (code & 0xff) {
        case SQLITE_FULL: return ENOSPC;
        case SQLITE_READONLY: return EROFS;
        case SQLITE_PERM: return EACCES;
        default: return systemError;
    }
}

std::string Joined(const std::vector<std::string>& keys) {
    std::string out;
    // The keys "a" and "b" give "a, b". A key changed twice in one commit is listed twice, since
    // the list records changes and not distinct keys.
    for (const std::string& key : keys) out += (out.empty() ? "" : ", ") + key;
    return out;
}

}  // namespace

std::chrono::system_clock::time_point SystemClockNow() { return std::chrono::system_clock::now(); }

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(DataFolder& folder, WallClock clock) : folder_(&folder) {
    const bool writable = folder.Writable();  // if not, the folder has said that nothing will be saved
    // With no root, path_ stays empty and file_ null, so the store lives in memory only.
    if (folder.Root().empty()) return;
    path_ = folder.Root() / kFileName;
    if (writable)
        Open(clock);
    else
        OpenReadOnly();
}

SettingsStore::~SettingsStore() = default;

void SettingsStore::Open(WallClock clock) {
    file_ = std::make_unique<SettingsFile>();
    SettingsFile::Load load = file_->Open(path_);
    // Only a Broken file is moved aside. One that merely Failed to open, locked by another process
    // for example, may be sound and stays where it is.
    if (load.result == SettingsFile::Result::Broken) load = Recover(load.error, clock);
    if (load.result != SettingsFile::Result::Ok) {
        Log::Error("settings store " + path_.string() + " cannot be opened (" + load.error +
                   "); settings are kept in memory for this run");
        file_.reset();
        return;
    }
    rows_ = std::move(load.rows);
}

// A damaged store goes aside for support; its last backup, when sound, takes
// its place. Said at error level: what the store held (the level reached,
// coins, chests) is at stake.
SettingsFile::Load SettingsStore::Recover(const std::string& why, WallClock clock) {
    file_ = std::make_unique<SettingsFile>();  // closes the damaged file
    // The "-wal" and "-shm" files belong to the damaged database and have to leave with it, or
    // SQLite could apply an old journal to the file that takes its place.
    const std::optional<fs::path> aside = MoveAside(path_, clock(), {"-wal", "-shm"});
    if (!aside) return {SettingsFile::Result::Failed, {}, "it is damaged (" + why + ") and cannot be moved aside"};
    const fs::path backup = path_.parent_path() / kBackupName;
    std::string said = "settings store " + path_.string() + " was damaged (" + why + "); moved it to " + aside->string();
    if (FileExists(backup)) {
        SettingsFile::Load sound = SettingsFile::ReadOnly(backup);
        // Copying plain bytes is enough because SettingsFile::CopyTo leaves the backup as a single
        // file with no journal beside it.
        const std::optional<std::string> bytes = sound.result == SettingsFile::Result::Ok ? ReadFile(backup) : std::nullopt;
        if (bytes && WriteFileAtomic(path_, *bytes)) {
            SettingsFile::Load restored = file_->Open(path_);
            if (restored.result == SettingsFile::Result::Ok) {
                Log::Error(said + " and restored its backup " + backup.string() +
                           "; changes made since that backup are lost");
                return restored;
            }
        }
        said += "; its backup " + backup.string() + " is not usable either (" +
                (sound.result == SettingsFile::Result::Ok ? std::string("it cannot be copied") : sound.error) + ")";
    }
    Log::Error(said + "; starting an empty store: the level reached, the coins and the chests it held are lost");
    return file_->Open(path_);
}

void SettingsStore::OpenReadOnly() {
    // A missing file is no error here: the store starts empty without a log line, and the backup
    // is not consulted.
    if (!FileExists(path_)) return;
    SettingsFile::Load load = SettingsFile::ReadOnly(path_);
    const fs::path backup = path_.parent_path() / kBackupName;
    if (load.result != SettingsFile::Result::Ok && FileExists(backup)) {
        SettingsFile::Load fromBackup = SettingsFile::ReadOnly(backup);
        if (fromBackup.result == SettingsFile::Result::Ok) {
            Log::Error("settings store " + path_.string() + " cannot be read (" + load.error + "); playing on its backup " +
                       backup.string());
            // Only memory takes the backup's rows; both files stay as they are, as nothing may be
            // written here.
            load = std::move(fromBackup);
        }
    }
    if (load.result != SettingsFile::Result::Ok) {
        Log::Error("settings store " + path_.string() + " cannot be read (" + load.error + "); starting from nothing");
        return;
    }
    rows_ = std::move(load.rows);
}

namespace {
SettingsStore* g_override = nullptr;
}

SettingsStore& SettingsStore::Current() {
    if (g_override) return *g_override;
    // Built on the first call that finds no override, so a store set before then keeps the data
    // folder's from being opened at all.
    static SettingsStore store(DataFolder::Current());
    return store;
}

void SettingsStore::SetCurrent(SettingsStore* store) { g_override = store; }

// The type must match exactly, with no conversion: an integer 5 read through GetFloat gives the
// default. A missing key is silent, a wrong type is logged.
template <class T>
std::optional<T> SettingsStore::Read(std::string_view key, const char* typeName) const {
    const auto row = rows_.find(key);
    if (row == rows_.end()) return std::nullopt;
    if (const T* value = std::get_if<T>(&row->second)) return *value;
    Log::Error("settings store: \"" + std::string(key) + "\" holds " + TypeName(row->second) + ", not " + typeName +
               "; reading the default");
    return std::nullopt;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    const std::optional<std::int64_t> value = Read<std::int64_t>(key, "an integer");
    if (!value) return defaultValue;
    // Rows hold 64 bits, so a stored 3000000000 does not fit and reads as 2147483647.
    if (std::in_range<int>(*value)) return static_cast<int>(*value);
    const int nearest = *value < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    Log::Error("settings store: \"" + std::string(key) + "\" holds " + std::to_string(*value) +
               ", beyond a 32-bit integer; read as " + std::to_string(nearest));
    return nearest;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    return static_cast<float>(Read<double>(key, "a float").value_or(defaultValue));
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Read<std::string>(key, "a text").value_or(std::string(defaultValue));
}

bool SettingsStore::SetInt(std::string_view key, int value) {
    const SettingValue stored = std::int64_t{value};
    return Change(key, &stored);
}

bool SettingsStore::SetFloat(std::string_view key, float value) {
    // Every float is exact as a double, so GetFloat's narrowing gives back the same value.
    const SettingValue stored = double{value};
    return Change(key, &stored);
}

bool SettingsStore::SetString(std::string_view key, std::string_view value) {
    const SettingValue stored = std::string(value);
    return Change(key, &stored);
}

bool SettingsStore::HasKey(std::string_view key) const { return rows_.find(key) != rows_.end(); }

bool SettingsStore::DeleteKey(std::string_view key) { return Change(key, nullptr); }

bool SettingsStore::DeleteAll() {
    rows_.clear();
    if (!file_) return true;
    if (const int code = file_->RemoveAll(); code != SQLITE_OK) return Failed(code, "clear every key");
    if (depth_ > 0)
        changed_.push_back("every key");
    else
        PersistencePoint("settings: every key cleared");
    return true;
}

// A null value deletes the key.
bool SettingsStore::Change(std::string_view key, const SettingValue* value) {
    // Memory changes before the file is tried, so a failed write still leaves the new value
    // readable.
    if (value)
        rows_.insert_or_assign(std::string(key), *value);
    else if (const auto row = rows_.find(key); row != rows_.end())
        rows_.erase(row);
    if (!file_) return true;
    const int code = value ? file_->Put(key, *value) : file_->Remove(key);
    if (code != SQLITE_OK) return Failed(code, std::string(value ? "write \"" : "delete \"") + std::string(key) + "\"");
    // Outside Atomically the statement has already committed by itself, so the point is reached
    // now; inside, it waits for the outermost commit.
    if (depth_ > 0)
        changed_.emplace_back(key);
    else
        PersistencePoint("settings: " + std::string(key));
    return true;
}

// Nothing more goes to the file: what it holds stays a state the game was
// in, and memory goes on with everything.
bool SettingsStore::Failed(int code, std::string_view action) {
    // Both error details are copied out first because they live in file_, which is destroyed
    // below.
    const int systemError = SystemErrorOf(code, file_->LastSystemError());
    const std::string message = file_->LastError();
    // Later changes in the same Atomically find no file and return true, so this flag is what
    // makes the whole call return false.
    commitFailed_ = true;
    if (depth_ > 0) file_->Rollback();
    file_.reset();
    if (!folder_ || !folder_->NoteWriteFailure(systemError)) {
        Log::Error("settings store " + path_.string() + ": cannot " + std::string(action) + " (" + message +
                   "); settings are kept in memory from now on and no longer saved");
    }
    return false;
}

bool SettingsStore::Atomically(const std::function<void()>& changes) {
    const bool outermost = depth_ == 0;
    if (outermost) {
        commitFailed_ = false;
        changed_.clear();
        // Begin runs before depth_ is raised, so if it fails, Failed does not roll back a
        // transaction that never started.
        if (file_)
            if (const int code = file_->Begin(); code != SQLITE_OK) Failed(code, "begin a change");
    }
    ++depth_;
    changes();
    --depth_;
    if (!outermost) return !commitFailed_;
    // A change that failed midway has already rolled back and dropped file_, so there is nothing
    // to commit. If the commit itself fails, depth_ is 0 again and closing the file discards the
    // open transaction.
    if (file_) {
        if (const int code = file_->Commit(); code != SQLITE_OK)
            Failed(code, "commit " + Joined(changed_));
        else if (!changed_.empty())
            PersistencePoint("settings: " + Joined(changed_));
    }
    changed_.clear();
    return !commitFailed_;
}

bool SettingsStore::Backup() {
    // SQLite's backup does not copy from a connection that is in the middle of writing, so an open
    // Atomically is turned away here instead of being reported as a write failure.
    if (!file_ || depth_ > 0) return false;
    const fs::path backup = path_.parent_path() / kBackupName;
    const fs::path temp = path_.parent_path() / ("." + std::string(kBackupName) + ".tmp");
    std::error_code ec;
    fs::remove(temp, ec);
    const int code = file_->CopyTo(temp);
    // The previous backup stays whole until the finished copy is renamed over it, so a kill during
    // the copy costs only the temporary file.
    if (code == SQLITE_OK && RenameDurably(temp, backup)) return true;
    // errno has to be read before the removals below, which may change it. For a failed copy 0 is
    // passed, because file_'s stored errno belongs to the store's own changes.
    const int systemError = code == SQLITE_OK ? errno : SystemErrorOf(code, 0);
    fs::remove(temp, ec);
    fs::remove(temp.string() + "-journal", ec);
    // Unlike Failed, this keeps file_: a backup that cannot be written does not stop settings from
    // being saved.
    if (!folder_ || !folder_->NoteWriteFailure(systemError))
        Log::Error("settings store backup " + backup.string() + " could not be written (" +
                   (code == SQLITE_OK ? std::string(std::strerror(systemError)) : sqlite3_errstr(code)) + ")");
    return false;
}

}  // namespace engine

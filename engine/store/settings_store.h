#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/settings_file.h"

namespace engine {

class DataFolder;

std::chrono::system_clock::time_point SystemClockNow();

// The player's settings: typed values (int, float, text) under arbitrary text
// keys, kept in "settings.db" in the data folder and read whole at opening.
// Every change is committed before the call returns, so it survives the
// process being killed right after; Atomically() makes several changes one
// commit. A value is read back only as the type it was stored with: reading
// it as another type gives the default, with an error line.
//
// A damaged store file is moved aside and the backup (Backup(), kept as
// "settings.db.bak") put in its place, with an error line. Where nothing can
// be written (a read-only or full folder) the store plays on in memory with
// what it could read, and the folder says once that nothing will be saved.
// For the main thread.
class SettingsStore {
public:
    using WallClock = std::chrono::system_clock::time_point (*)();

    static constexpr std::string_view kFileName = "settings.db";
    static constexpr std::string_view kBackupName = "settings.db.bak";

    // Kept in memory only, gone when the store is.
    SettingsStore();
    // Opens the folder's store (see above). `clock` stamps the names of
    // damaged files moved aside.
    explicit SettingsStore(DataFolder& folder, WallClock clock = SystemClockNow);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The store in DataFolder::Current(), opened on first use, unless another
    // store was put in its place.
    static SettingsStore& Current();
    // Puts a store in the place of the current one (a test's own, say); null
    // goes back to the data folder's. The caller keeps it alive meanwhile.
    static void SetCurrent(SettingsStore* store);

    // No change reaches a file (any more).
    bool InMemory() const { return file_ == nullptr; }
    // The database file; empty when the store never had one to write.
    const std::filesystem::path& File() const { return path_; }

    // A value stored as an integer beyond 32 bits reads as the nearest one
    // that fits, with an error line.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // The value is kept in memory in any case. False (and an error line) if
    // it was meant for the file and could not be written there; the store
    // then goes on in memory.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // Runs `changes` (any of the calls above) as one commit: a kill at any
    // instant keeps all of them or none. A call inside another joins it.
    // False if the commit could not be written (the changes stay in memory).
    bool Atomically(const std::function<void()>& changes);

    // Copies the whole store to "settings.db.bak", atomically. False, with an
    // error line, if it could not be written; nothing to do in memory or
    // inside Atomically().
    bool Backup();

private:
    bool Change(std::string_view key, const SettingValue* value);
    bool Failed(int code, std::string_view action);
    template <class T>
    std::optional<T> Read(std::string_view key, const char* typeName) const;
    void Open(WallClock clock);
    void OpenReadOnly();
    SettingsFile::Load Recover(const std::string& why, WallClock clock);

    DataFolder* folder_ = nullptr;
    std::filesystem::path path_;
    std::unique_ptr<SettingsFile> file_;  // null: nothing more is written
    SettingRows rows_;
    int depth_ = 0;                      // Atomically() calls under way
    bool commitFailed_ = false;          // in the outermost one
    std::vector<std::string> changed_;  // keys of the commit under way
};

}  // namespace engine

#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class DataFolder;
class SettingsTable;

std::chrono::system_clock::time_point SystemClockNow();

// The player's settings: typed values (int, float, text) under arbitrary text
// keys, kept in "settings.db" in the data folder. Every change is its own
// transaction, committed before the call returns, so it survives the process
// being killed right after. A value is read back only as the type it was
// stored with: GetInt of a key holding a float or a text gives the default.
// For the main thread.
class SettingsStore {
public:
    using WallClock = std::chrono::system_clock::time_point (*)();

    static constexpr std::string_view kFileName = "settings.db";

    // Kept in memory only, gone when the store is.
    SettingsStore();
    // Opens the folder's store. An unwritable folder gives a store in memory.
    // A broken store file is renamed aside (with a timestamp from the clock)
    // and a new one started, with a warning in the log.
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

    bool InMemory() const { return file_.empty(); }
    // The database file; empty when in memory.
    const std::filesystem::path& File() const { return file_; }

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // False (and an error line) if the value could not be stored.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

private:
    void OpenInMemory();

    std::filesystem::path file_;
    std::unique_ptr<SettingsTable> table_;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/store/sqlite_database.h"

namespace engine {

using SettingValue = std::variant<std::int64_t, double, std::string>;
using SettingRows = std::map<std::string, SettingValue, std::less<>>;

// The settings table in an SQLite file: one row per key, its value keeping
// the type it was written with, and a checksum of key, type and value, so
// that a flipped byte in a row is found instead of reading as another key
// or a missing one.
class SettingsFile {
public:
    enum class Result { Ok, Broken, Failed };
    struct Load {
        Result result = Result::Failed;
        SettingRows rows;
        std::string error;  // not Ok: why
    };

    SettingsFile() = default;
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    // Opens (or creates) the file for writing, checks all of it and reads
    // every row. Broken: the file is not a sound store.
    Load Open(const std::filesystem::path& file);
    // Checks and reads a store without writing anything next to it, not even
    // a journal: for a folder that cannot be written. Keeps nothing open.
    static Load ReadOnly(const std::filesystem::path& file);

    // SQLite result codes (0 is success).
    int Put(std::string_view key, const SettingValue& value);
    int Remove(std::string_view key);
    int RemoveAll();
    int Begin();
    int Commit();
    void Rollback();
    // A whole, self-contained copy of the store in a new file, through
    // SQLite's backup API.
    int CopyTo(const std::filesystem::path& target);

    // The last failed change: SQLite's message and the errno behind it, if any.
    const std::string& LastError() const { return lastError_; }
    int LastSystemError() const { return lastSystemError_; }

private:
    Load Check(bool writable);
    void Close();
    int Run(SqliteStatement& statement);
    int Exec(const char* sql);
    void Remember(int code);

    SqliteDatabase db_;
    std::string lastError_;
    int lastSystemError_ = 0;
    std::unique_ptr<SqliteStatement> put_, remove_, removeAll_;
};

// The checksum kept with a row.
std::int64_t SettingChecksum(std::string_view key, const SettingValue& value);

}  // namespace engine

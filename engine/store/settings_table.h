#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A value as the settings store keeps it: each key keeps the type it was
// written with.
using StoredValue = std::variant<std::int64_t, double, std::string>;

// The table of values behind the settings store, in one file. Every change
// is in the file before the call returns.
class SettingsTable {
public:
    enum class OpenResult { Opened, Broken, Failed };

    virtual ~SettingsTable() = default;

    // Opens or creates the table in the file; an empty path keeps it in memory.
    // Broken: the file is there but unreadable, and may be moved aside.
    virtual OpenResult Open(const std::filesystem::path& file) = 0;
    // Why the last Open failed.
    virtual const std::string& Error() const = 0;
    // Renames a broken file, and whatever belongs with it, out of the way.
    virtual std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                                           std::chrono::system_clock::time_point now) = 0;

    virtual std::optional<StoredValue> Read(std::string_view key) = 0;
    // False, with an error line, when the change could not be kept.
    virtual bool Write(std::string_view key, const StoredValue& value) = 0;
    virtual bool Delete(std::string_view key) = 0;
    virtual bool DeleteAll() = 0;
};

// The platform's table: SQLite on desktops (settings_table_sqlite.cpp), the
// packed file in the browser (settings_table_web.cpp).
std::unique_ptr<SettingsTable> MakeSettingsTable();
// One MessagePack object rewritten whole on each change (settings_table_packed.cpp).
std::unique_ptr<SettingsTable> MakePackedSettingsTable();

}  // namespace engine

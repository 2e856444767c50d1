#pragma once

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace engine {

// Renames a broken file out of the way, keeping it for inspection:
// settings.db -> settings.db.corrupt-20261223-014501 (UTC), with "-2", "-3"...
// added if that name is taken. Companion files (file name + suffix, such as
// "-wal") that exist are renamed alongside. Returns the new name.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               std::chrono::system_clock::time_point now,
                                               std::initializer_list<std::string_view> companionSuffixes);

}  // namespace engine

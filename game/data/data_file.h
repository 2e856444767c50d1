#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace game {

// A game data file that should hold one JSON object, as it was read.
struct DataFile {
    enum class State { Missing, Unreadable, Read };
    State state = State::Missing;
    std::string text;         // Read: the file's content
    nlohmann::json document;  // Read: the object
};

// Far beyond anything the game writes, small enough to parse at once.
inline constexpr std::size_t kMaxDataFileBytes = std::size_t{1} << 20;

// Reads the file. Unreadable, with an error line naming `what` and the reason,
// when it exists but cannot be read (it is not a regular file, or larger than
// kMaxDataFileBytes: refused before it is read), is empty, is not JSON, or
// holds something other than an object.
DataFile ReadDataFile(const std::filesystem::path& path, std::string_view what);

// Renames a damaged file aside (its name + ".corrupt-" + UTC time) so
// support can look at it, with an error line saying where it went.
void MoveAsideForSupport(const std::filesystem::path& path, std::string_view what);

}  // namespace game

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace game::art {

// The painted sprite sheet kept as a file of the cache folder, named by the
// art's version and the sheet's size, so that a warm start paints nothing.
// "sprites-<version>-<size>.sheet": a header (magic, size, a checksum of the
// pixels) and the pixels as runs.
std::filesystem::path SheetCachePath(const std::filesystem::path& folder, std::string_view version, int size);

// The sheet's pixels, or nothing when the file is missing, of another
// size, damaged or cut short (the caller paints it again).
std::optional<std::vector<std::uint8_t>> ReadCachedSheet(const std::filesystem::path& path, int size);

// Written atomically, then the sheets of other versions and sizes are
// removed. False when it could not be written; the game plays on.
bool WriteCachedSheet(const std::filesystem::path& path, int size, const std::vector<std::uint8_t>& pixels);

}  // namespace game::art

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where the built-in assets may be, strongest first. Empty means unknown.
struct AssetsRootCandidates {
    std::string envDir;                   // PM_ASSETS_DIR
    std::filesystem::path executableDir;  // installed next to the program
    std::filesystem::path sourceDir;      // a build run from the source tree
};

// PM_ASSETS_DIR if set; else <exe>/assets or <exe>/../share/pairmatch/assets,
// whichever exists first; else <source>/assets.
std::filesystem::path FindAssetsRoot(const AssetsRootCandidates& candidates);

// The game's built-in resources, read by relative name from the assets folder.
// A name without an extension also finds the one file of that stem
// ("level1" finds "level1.json"); the first in name order if there are several.
class Resources {
public:
    // Found on first use from the environment and the program's location.
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);

    // Nothing, with a log line, for a missing resource or a name that is
    // absolute or climbs out with "..".
    static std::optional<std::filesystem::path> Find(std::string_view name);
    static std::optional<std::string> ReadText(std::string_view name);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view name);
};

}  // namespace engine

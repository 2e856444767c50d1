/*
 * Judges a name by its text alone, without touching the disk.
 */
#include "engine/store/path_rules.h"

namespace engine {

std::optional<std::filesystem::path> ContainedRelativePath(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
    const std::filesystem::path path(name);
    if (path.is_absolute() || path.has_root_path()) return std::nullopt;
    for (const std::filesystem::path& part : path) {
        if (part == "..") return std::nullopt;
    }
    // Drops "." parts and doubled slashes: "a/.//b" becomes "a/b".
    return path.lexically_normal();
}

}  // namespace engine

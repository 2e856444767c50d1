/*
 * Locates the assets folder and reads built-in files from it by relative name. The root is chosen
 * on first use and shared by the whole process until SetRoot replaces it. ReadBytes goes through
 * ReadText and ReadText through Find, so each name passes the same containment check before the
 * disk is touched.
 */
#include "engine/store/resources.h"

#include <cstdlib>
#include <system_error>

#include "engine/log/log.h"
#include "engine/store/executable_dir.h"
#include "engine/store/file_io.h"
#include "engine/store/path_rules.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

fs::path& RootStorage() {
    // Runs once, on the first call, so later changes to PM_ASSETS_DIR have no effect. SetRoot
    // triggers it too, then overwrites the result.
    static fs::path root = [] {
        const char* env = std::getenv("PM_ASSETS_DIR");
        return FindAssetsRoot({env ? env : "", ExecutableDir(), PM_SOURCE_DIR});
    }();
    return root;
}

bool IsFolder(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// The file in the folder whose stem is the name, first in name order.
std::optional<fs::path> FindByStem(const fs::path& folder, const fs::path& stem) {
    std::optional<fs::path> best;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& candidate = it->path();
        if (candidate.stem() != stem || !it->is_regular_file(ec)) continue;
        // Folder listings come in no fixed order, so the smallest name is kept: with "a.png" and
        // "a.json" the answer is "a.json" whichever is listed first.
        if (!best || candidate.filename() < best->filename()) best = candidate;
    }
    return best;
}

}  // namespace

fs::path FindAssetsRoot(const AssetsRootCandidates& candidates) {
    // Taken without checking that it exists, so a mistyped folder shows up as missing resources
    // instead of silently giving way to another one.
    if (!candidates.envDir.empty()) return candidates.envDir;
    if (!candidates.executableDir.empty()) {
        for (const fs::path& installed : {candidates.executableDir / "assets",
                                          candidates.executableDir / ".." / "share" / "pairmatch" / "assets"}) {
            if (IsFolder(installed)) return installed.lexically_normal();
        }
    }
    return candidates.sourceDir / "assets";
}

const fs::path& Resources::Root() { return RootStorage(); }

void Resources::SetRoot(fs::path root) { RootStorage() = std::move(root); }

std::optional<fs::path> Resources::Find(std::string_view name) {
    const std::optional<fs::path> relative = ContainedRelativePath(name);
    if (!relative) {
        Log::Error("refusing resource name \"" + std::string(name) + "\": it must stay inside the assets folder");
        return std::nullopt;
    }
    const fs::path exact = Root() / *relative;
    if (FileExists(exact)) return exact;
    // A name with an extension must match exactly: "level1.json" does not fall back to
    // "level1.txt".
    if (!relative->has_extension()) {
        if (std::optional<fs::path> found = FindByStem(exact.parent_path(), relative->filename())) return found;
    }
    Log::Warning("no built-in resource \"" + std::string(name) + "\" in " + Root().string());
    return std::nullopt;
}

std::optional<std::string> Resources::ReadText(std::string_view name) {
    const std::optional<fs::path> path = Find(name);
    if (!path) return std::nullopt;
    std::optional<std::string> text = ReadFile(*path);
    if (!text) Log::Error("cannot read built-in resource " + path->string());
    return text;
}

std::optional<std::vector<std::uint8_t>> Resources::ReadBytes(std::string_view name) {
    std::optional<std::string> bytes = ReadText(name);
    if (!bytes) return std::nullopt;
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

}  // namespace engine

/*
 * Hands out files from one root folder and keeps the last reading of each in a cache. A name is
 * first checked as text, then resolved on disk, and only then are size and time compared with the
 * cached entry. Callers share immutable snapshots, so replacing an entry leaves those already
 * handed out intact.
 */
#include "server/content_folder.h"

#include "engine/digest/md5.h"
#include "engine/store/file_io.h"
#include "engine/store/path_rules.h"

namespace server {

namespace {

// Whether the path, links followed, still lies inside the folder.
bool Inside(const std::filesystem::path& folder, const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(path, error);
    if (error) return false;
    // Comparing whole components keeps "/srv/content2" from passing as inside "/srv/content",
    // which a text prefix would allow.
    auto f = folder.begin();
    auto p = real.begin();
    for (; f != folder.end(); ++f, ++p)
        if (p == real.end() || *f != *p) return false;
    return true;
}

}  // namespace

ContentFolder::ContentFolder(std::filesystem::path root) {
    std::error_code error;
    root_ = std::filesystem::weakly_canonical(root, error);
    if (error) root_ = std::move(root);
}

std::shared_ptr<const FileSnapshot> ContentFolder::Read(std::string_view name) const {
    const std::optional<std::filesystem::path> relative = engine::ContainedRelativePath(name);
    if (!relative) return nullptr;
    const std::filesystem::path path = root_ / *relative;
    if (!Inside(root_, path)) return nullptr;

    std::error_code error;
    // Size and time are taken before the bytes: if the file changes in between, the older stamp
    // differs at the next call and forces another reading.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return nullptr;
    const std::filesystem::file_time_type time = std::filesystem::last_write_time(path, error);
    if (error) return nullptr;

    std::lock_guard lock(mutex_);
    auto it = cache_.find(name);
    if (it != cache_.end() && it->second.size == size && it->second.time == time) return it->second.snapshot;
    std::optional<std::string> bytes = engine::ReadFile(path);
    if (!bytes) return nullptr;
    auto snapshot = std::make_shared<FileSnapshot>();
    snapshot->digest = engine::Md5HexUpper(*bytes);
    snapshot->bytes = std::move(*bytes);
    cache_[std::string(name)] = Cached{size, time, snapshot};
    return snapshot;
}

}  // namespace server

#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace server {

// One file as the server last read it.
struct FileSnapshot {
    std::string bytes;
    std::string digest;  // MD5 of the bytes, 32 upper-case hex digits
};

// The files the server hands out, all inside one folder. A file is read
// again only when its size or modification time changes, so an operator
// can replace a table while the server runs.
class ContentFolder {
public:
    explicit ContentFolder(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }

    // Nothing for a missing file, or for a name that would lead outside the
    // folder (absolute, "..", or a link pointing out).
    std::shared_ptr<const FileSnapshot> Read(std::string_view name) const;

private:
    struct Cached {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type time;
        std::shared_ptr<const FileSnapshot> snapshot;
    };

    std::filesystem::path root_;
    mutable std::mutex mutex_;
    mutable std::map<std::string, Cached, std::less<>> cache_;
};

}  // namespace server

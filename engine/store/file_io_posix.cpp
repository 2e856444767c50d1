/*
 * Writes, renames, reads and deletes whole files with POSIX and standard library calls, reporting
 * through return values instead of logging. A write goes to a temporary file beside the target, is
 * flushed to disk and renamed over the target, and then the folder is flushed; in that order the
 * target's name never points at unfinished content. Changes that succeed end in
 * PersistencePoint(). Reads check type and size before opening, and again on the open file.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "engine/store/file_io.h"
#include "engine/store/persistence_point.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// write() may take only part of the data: if it takes 4096 of 10000 bytes, the view shrinks to the
// other 5904 and the loop goes on. EINTR means nothing was written, so the same bytes are tried
// again.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; a failure here leaves the new file in
// place, so it is not reported as a failed write.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

fs::path FolderOf(const fs::path& path) {
    // A bare name such as "x.dat" has no parent, and an empty path cannot be opened, so "." stands
    // for the working folder.
    const fs::path parent = path.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

FileContent Gave(FileContent::Status status) {
    FileContent content;
    content.status = status;
    return content;
}

}  // namespace

bool WriteFileAtomic(const fs::path& path, std::string_view bytes) {
    if (path.filename().empty()) {
        errno = EINVAL;
        return false;
    }
    // Same folder as the target, so the rename cannot cross file systems.
    std::string temp = (FolderOf(path) / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved at once, because the close() and unlink() below may overwrite errno.
    int why = ok ? 0 : errno;
    // Some file systems report a failed write only at close(), so this counts as a failure too,
    // but it does not replace an earlier error already kept in why.
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        why = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        errno = why;
        return false;
    }
    SyncFolder(FolderOf(path));
    PersistencePoint("replaced " + path.filename().string());
    return true;
}

bool RenameDurably(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return false;
    // Only the new name's folder is flushed, which is enough as long as both names are in one
    // folder.
    SyncFolder(FolderOf(to));
    PersistencePoint("replaced " + to.filename().string());
    return true;
}

FileContent ReadFileChecked(const fs::path& path, std::size_t maxBytes) {
    struct stat info {};
    // A path through something that is not a folder names no file either.
    if (::stat(path.c_str(), &info) != 0)
        return Gave(errno == ENOENT || errno == ENOTDIR ? FileContent::Status::Missing : FileContent::Status::Failed);
    if (!S_ISREG(info.st_mode)) return Gave(FileContent::Status::NotAFile);
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return Gave(FileContent::Status::TooLarge);
    // Non-blocking all the same: what was checked may have been swapped for a FIFO since.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return Gave(errno == ENOENT ? FileContent::Status::Missing : FileContent::Status::Failed);
    FileContent content = Gave(FileContent::Status::Read);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) content = Gave(FileContent::Status::NotAFile);
    char buffer[64 * 1024];
    while (content.status == FileContent::Status::Read) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) content = Gave(FileContent::Status::Failed);
        // Zero is the end of the file. With a limit of 70000, a first chunk of 65536 is kept, but
        // a second of 5000 would make 70536, so the status turns to TooLarge, the bytes are
        // dropped and the loop ends.
        if (got <= 0) break;
        // A file that grew past the limit while being read is refused all the same.
        if (content.bytes.size() + static_cast<std::size_t>(got) > maxBytes) content = Gave(FileContent::Status::TooLarge);
        else content.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return content;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    FileContent content = ReadFileChecked(path);
    if (content.status != FileContent::Status::Read) return std::nullopt;
    return std::move(content.bytes);
}

std::string DescribeReadProblem(const FileContent& content, std::size_t maxBytes) {
    switch (content.status) {
        case FileContent::Status::Read: return "it was read";
        case FileContent::Status::Missing: return "there is no such file";
        case FileContent::Status::NotAFile: return "it is not a regular file (a folder, a FIFO or a device)";
        case FileContent::Status::TooLarge: return "it is larger than " + std::to_string(maxBytes) + " bytes";
        case FileContent::Status::Failed: break;
    }
    return "it cannot be read";
}

bool FileExists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool RemoveFile(const fs::path& path) {
    std::error_code ec;
    // fs::remove() would delete an empty folder, so folders are refused first.
    if (fs::is_directory(path, ec)) return false;
    const bool removed = fs::remove(path, ec);
    if (ec || fs::exists(path, ec)) return false;
    // A file that was never there gives true but no persistence point, as nothing changed on disk.
    if (removed) PersistencePoint("removed " + path.filename().string());
    return true;
}

}  // namespace engine

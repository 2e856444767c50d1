#include "engine/log/log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/log/log.h"

namespace engine {

namespace {

// Appending to a regular file only: a FIFO in its place would block the
// game at its first line, a device would swallow the log. Nothing, and the
// reason, when it cannot be had.
std::FILE* OpenForAppending(const std::filesystem::path& path, std::string& why) {
    constexpr const char* kNotAFile = "it is not a regular file";
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        why = kNotAFile;
        return nullptr;
    }
    // Non-blocking all the same: the file may have been swapped since.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) {
        why = std::strerror(errno);
        return nullptr;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        why = kNotAFile;
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, "a");
    if (!file) {
        why = std::strerror(errno);
        ::close(fd);
    }
    return file;
}

}  // namespace

LogFile::~LogFile() { Close(); }

void LogFile::SetPath(const std::filesystem::path& path) {
    Close();
    path_ = path;
    failed_ = false;
}

void LogFile::Append(std::string_view line) {
    if (path_.empty() || failed_) return;
    if (!file_) {
        std::string why;
        file_ = OpenForAppending(path_, why);
        if (!file_) {
            failed_ = true;
            // Reported on stderr only: this runs inside the log itself.
            const std::string report =
                FormatLogLine(LogLevel::Error, "cannot open log file " + path_.string() + ": " + why);
            std::fprintf(stderr, "%s\n", report.c_str());
            return;
        }
    }
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fputc('\n', file_);
    // Flushed per line so a crash keeps everything logged before it.
    std::fflush(file_);
}

void LogFile::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

}  // namespace engine

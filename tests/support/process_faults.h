#pragma once

// Faults a test puts a process in: a file size limit (a full disk, as far as
// writes are concerned), a folder it may read but not write, a child process
// that must finish in time.
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <system_error>

namespace pm_testing {

// Lowers the file size limit: writes beyond it fail with EFBIG instead of
// raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        lowered.rlim_cur = std::min(bytes, saved_.rlim_max);
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    sighandler_t previousHandler_{};
};

// Runs `body` in a child process that is killed if it takes longer than
// `seconds` (a call that blocks for ever). Gives the child's exit code, or
// 128 + the signal that ended it.
inline int InChild(const std::function<int()>& body, unsigned seconds = 20) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        ::alarm(seconds);
        ::_exit(body());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// In a child process: permissions apply from now on. Root ignores them, so
// root becomes "nobody"; false if that failed.
inline bool BecomeReader() {
    if (::geteuid() != 0) return true;
    constexpr uid_t kNobody = 65534;
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

// A folder whose files anyone may read and no one (after BecomeReader) may
// change, for as long as the object lives.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
        namespace fs = std::filesystem;
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(folder_, ec)) {
            const auto read = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
            const auto enter = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
            fs::permissions(entry.path(), entry.is_directory() ? read | enter : read, ec);
        }
        ::chmod(folder_.c_str(), 0555);
    }
    ~ReadOnlyFolder() {
        std::error_code ec;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_, ec))
            if (entry.is_directory()) ::chmod(entry.path().c_str(), 0755);
        ::chmod(folder_.c_str(), 0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    std::filesystem::path folder_;
};

}  // namespace pm_testing

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/store/folder_lock.h"

namespace engine {

// flock on a file of its own: it belongs to the open file, so it ends with
// the process even on SIGKILL, and SQLite's own locks on the settings store
// never meet it.
FolderLock::Attempt FolderLock::Take(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    // A read-only folder: a lock file left there can still be locked.
    if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    Attempt attempt;
    if (fd < 0) {
        attempt.detail = std::strerror(errno);
        return attempt;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        ::close(fd);
        attempt.outcome = why == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::Unavailable;
        attempt.detail = std::strerror(why);
        return attempt;
    }
    attempt.outcome = Outcome::Held;
    attempt.lock.reset(new FolderLock(fd));
    return attempt;
}

FolderLock::~FolderLock() { ::close(handle_); }

}  // namespace engine

/*
 * Checks that a folder has one holder at a time, and that the claim ends when the holder releases
 * it or dies. Take reports an outcome together with the lock, which lasts as long as the returned
 * object owns it. Child processes play the killed holder and the user without write access,
 * because neither can be tried inside the test process itself.
 */
#include "engine/store/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/engine/store/temp_dir.h"
#include "tests/support/process_faults.h"

namespace engine {
namespace {

using Outcome = FolderLock::Outcome;

TEST(FolderLock, OneHolderAtATimeUntilItLetsGo) {
    testing::TempDir dir;
    FolderLock::Attempt first = FolderLock::Take(dir.Path());
    ASSERT_EQ(first.outcome, Outcome::Held) << first.detail;
    // Refused even within the same process, which a lock owned by the process as a whole, such as
    // a classic fcntl lock, would not do.
    EXPECT_EQ(FolderLock::Take(dir.Path()).outcome, Outcome::HeldElsewhere);
    first.lock.reset();
    EXPECT_EQ(FolderLock::Take(dir.Path()).outcome, Outcome::Held);
}

// The system kills the game without a word: the next launch must not find
// the folder taken by nobody.
TEST(FolderLock, EndsWithAKilledHolder) {
    testing::TempDir dir;
    // The child sends one byte once its attempt is over. Without it the parent could try the
    // folder before the child had taken it.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        FolderLock::Attempt held = FolderLock::Take(dir.Path());
        const char said = held.outcome == Outcome::Held ? 'y' : 'n';
        // _exit skips the destructors and exit handlers that the child copied from the parent,
        // among them that of the shared temporary folder.
        if (::write(ready[1], &said, 1) != 1) ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    char said = 0;
    ASSERT_EQ(::read(ready[0], &said, 1), 1);
    EXPECT_EQ(said, 'y');
    EXPECT_EQ(FolderLock::Take(dir.Path()).outcome, Outcome::HeldElsewhere);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // waitpid has returned by now, so the holder is gone and the system has closed its files.
    EXPECT_EQ(FolderLock::Take(dir.Path()).outcome, Outcome::Held);
}

TEST(FolderLock, AReadOnlyFolderWithoutALockFileCannotBeLocked) {
    testing::TempDir dir;
    pm_testing::ReadOnlyFolder readOnly(dir.Path());
    // The child keeps BecomeReader's effect out of the test process. 99 marks a set-up that
    // failed, so it is not taken for an outcome.
    EXPECT_EQ(pm_testing::InChild([&] {
                  if (!pm_testing::BecomeReader()) return 99;
                  return static_cast<int>(FolderLock::Take(dir.Path()).outcome);
              }),
              static_cast<int>(Outcome::Unavailable));
}

}  // namespace
}  // namespace engine

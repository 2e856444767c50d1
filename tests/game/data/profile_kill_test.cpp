#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "tests/game/data/profile_fixture.h"

namespace game::testing {
namespace {

// A child process saves the profile over and over, telling the parent after
// each save has returned; the parent kills it at a moment of its choosing,
// which lands inside a write most of the time (a write is mostly waiting for
// the disk). The next launch must find a whole profile holding the last
// confirmed change or the one that was on its way.
class ProfileKillTest : public ProfileFixture {
protected:
    // The tip count of the last save the child confirmed before the kill.
    int KillWhileSaving(std::chrono::microseconds after) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) {
            ADD_FAILURE() << "no pipe";
            return -1;
        }
        pid_t child = fork();
        if (child < 0) {  // never signal a pid that is not our child
            ADD_FAILURE() << "no child process";
            close(pipeFds[0]);
            close(pipeFds[1]);
            return -1;
        }
        if (child == 0) {
            close(pipeFds[0]);
            for (int i = 0; i < 100000; ++i) {
                Profile().AddTipCount(1);
                int count = Profile().data.autoTipCount;
                if (write(pipeFds[1], &count, sizeof count) != sizeof count) _exit(1);
            }
            _exit(0);
        }
        close(pipeFds[1]);
        // Wait for a first confirmed save, then give it time to be mid-write.
        int confirmed = -1, got = 0;
        while (confirmed < 0 && read(pipeFds[0], &got, sizeof got) == sizeof got) confirmed = got;
        std::this_thread::sleep_for(after);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(pipeFds[0], &got, sizeof got) == sizeof got) confirmed = got;
        close(pipeFds[0]);
        return confirmed;
    }
};

TEST_F(ProfileKillTest, AKillDuringAProfileWriteLeavesAReadableProfile) {
    Relaunch();
    for (int round = 0; round < 12; ++round) {
        int confirmed = KillWhileSaving(std::chrono::microseconds(300 + 700 * round));
        ASSERT_GT(confirmed, 0) << round;
        Relaunch();
        EXPECT_EQ(OnDisk(Main()).type(), nlohmann::json::value_t::object) << round;
        EXPECT_GE(Profile().data.autoTipCount, confirmed) << round;
        EXPECT_LE(Profile().data.autoTipCount, confirmed + 1) << round;
        EXPECT_TRUE(MovedAside("userInfo.dat").empty()) << round;
    }
}

}  // namespace
}  // namespace game::testing

// The desktop's notification service for real: libnotify talking to a
// notification server on a session bus of the test's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/loop/headless_driver.h"
#include "engine/platform/local_notifications.h"
#include "engine/runtime/runtime.h"
#include "engine/store/data_folder.h"
#include "tests/support/notification_bus.h"

namespace engine {
namespace {

using testing_support::NotificationBus;

TEST(DesktopNotifications, WhatFallsDueInTheBackgroundIsShownOnTheBusAndAClickOpensTheGame) {
    if (NotificationBus::DaemonPath().empty())
        GTEST_SKIP() << "dbus-daemon is not installed (Debian package dbus-daemon; ./test installs it)";
    NotificationBus bus;
    ASSERT_FALSE(bus.Address().empty()) << "the test's session bus did not start";
    // Set before the runtime exists, so that a connection made from here on reaches the test's own
    // bus and not the desktop's.
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str(), 1);
    // The process id keeps test runs going on side by side apart; clearing the folder first drops
    // what an earlier process with the same id may have left.
    const auto folder = std::filesystem::temp_directory_path() / ("pm_notify_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    DataFolder::SetCurrent(folder);
    {
        ManualClock clock;
        Runtime runtime(&clock);
        HeadlessDriver driver(runtime.GetEngine(), clock, 0.5);
        const std::int64_t now = clock.UnixSeconds();
        // Due 10 seconds from now and so inside the 12 that are run below, while the second one,
        // at 100000, stays pending.
        const int due = ScheduleNotification("daily_channel", "Your puzzle is waiting!", "Come and match", now + 10);
        ScheduleNotification("daily_channel", "Later", "Not yet", now + 100000);
        runtime.GetEngine().SetAppFocused(false);
        driver.RunSeconds(12);
        // Stops the test here if nothing was shown, because front() on an empty list is undefined.
        ASSERT_TRUE(bus.AwaitShown(1));
        const NotificationBus::Shown shown = bus.Notifications().front();
        EXPECT_EQ(bus.Notifications().size(), 1u);
        EXPECT_EQ(shown.title, "Your puzzle is waiting!");
        EXPECT_EQ(shown.body, "Come and match");
        // "default" is the action key that desktop notifications use for a click on the
        // notification itself.
        EXPECT_NE(std::find(shown.actions.begin(), shown.actions.end(), "default"), shown.actions.end());
        EXPECT_EQ(PendingNotifications().size(), 1u);

        bus.Click(shown.id);
        std::optional<int> opened;
        // The click comes back over the bus in real time, which the manual clock does not advance.
        // Up to 400 rounds with 5 ms of sleep wait about two seconds for it.
        for (int i = 0; i < 400 && !opened; ++i) {
            driver.RunFrames(1);
            opened = TakeOpenedNotification();
            if (!opened) usleep(5000);
        }
        EXPECT_EQ(opened, due);
    }
    // Undone only after the block above has destroyed the runtime, which therefore never outlives
    // its bus address or its data folder.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    DataFolder::SetCurrent({});
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine

// Reminders set for the week at every departure, kept by the desktop's
// notification service, shown while the game is away, and the launch that
// came from one.
#include "game/services/local_notification_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/i18n/localization.h"
#include "engine/log/log_capture.h"
#include "engine/platform/local_notifications.h"
#include "engine/store/file_io.h"
#include "tests/game/scene/game_fixture.h"
#include "tests/game/scene/tracked_events.h"

namespace game::testing {
namespace {

// 2026-01-07, a Wednesday, at midnight UTC.
constexpr std::int64_t kWednesday = 1767744000;

// Runs the game in UTC with no session bus, so that expected times are plain sums of seconds and a
// reminder that falls due has nowhere to be shown. Both environment variables belong to the whole
// process, so their old values are kept and put back for the tests that follow.
class LocalNotificationTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
        setenv("TZ", "UTC", 1);
        // The C library keeps its own copy of the time zone, and tzset makes it read TZ again
        // after the change. Both this and the bus variable come before Launch, so the game starts
        // up under them.
        tzset();
        if (const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS")) savedBus_ = bus;
        unsetenv("DBUS_SESSION_BUS_ADDRESS");  // this desktop has no session bus
        Launch();
    }
    // The launch notification and the language live outside the fixture's world and would
    // otherwise carry over into the next test.
    void TearDown() override {
        engine::SetLaunchNotification(std::nullopt);
        engine::Localization::Shared().SetLanguage("English");
        GameFixture::TearDown();
        if (savedTz_.empty()) unsetenv("TZ"); else setenv("TZ", savedTz_.c_str(), 1);
        tzset();
        if (!savedBus_.empty()) setenv("DBUS_SESSION_BUS_ADDRESS", savedBus_.c_str(), 1);
    }
    LocalNotificationManager& Notifications() { return *Manager().GetObject().GetComponent<LocalNotificationManager>(); }
    // Moves the game's clock to the day and time given (seconds after midnight Wednesday, UTC).
    void At(std::int64_t sinceWednesday) {
        // Advance takes a step and not a target, so the current time is subtracted. The step is
        // negative when a test goes back, as from Thursday 08:00 to Wednesday 20:59 in the first
        // test.
        world->clock.Advance(static_cast<double>(kWednesday + sinceWednesday) - world->clock.UnixTime());
    }
    std::int64_t Now() { return world->clock.UnixSeconds(); }
    void Depart() {
        world->engine.SetAppFocused(false);
        Frames(1);
    }
    void Return() {
        world->engine.SetAppFocused(true);
        Frames(1);
    }
    // Reads the file anew at each call, so it shows what is on disk and not what the service holds
    // in memory. A path that does not resolve or a file that cannot be read gives a null JSON
    // value.
    nlohmann::json PendingFile() {
        auto path = engine::DataFolder::Current().Resolve("/notifications.json");
        auto text = path ? engine::ReadFile(*path) : std::nullopt;
        return text ? nlohmann::json::parse(*text) : nlohmann::json();
    }

private:
    std::string savedTz_, savedBus_;
};

TEST_F(LocalNotificationTest, EachEntryFiresAtItsNextTimeAndLaterInThisHourIsNextWeek) {
    constexpr int kHour = 3600, kDay = 86400;
    // Day 3 is Wednesday and day 0 is Sunday. An entry in the hour already running counts as gone,
    // whatever its minute: at 20:10 an entry for 20:30 fires after 604800 + 1200 = 606000 s, not
    // after 1200. From Thursday 08:00, six days lead to Wednesday 08:00 and 12 hours more to
    // 20:00.
    struct Case {
        const char* what;
        std::int64_t now;  // after Wednesday midnight
        int day, hour, minute;
        std::int64_t fires;  // seconds from now
    } cases[] = {
        {"later today", 10 * kHour + 15 * 60, 3, 20, 0, 9 * kHour + 45 * 60},
        {"later in this hour", 20 * kHour + 10 * 60, 3, 20, 30, 604800 + 20 * 60},
        {"a day gone this week", kDay + 8 * kHour, 3, 20, 0, 6 * kDay + 12 * kHour},
        {"an hour already begun", 20 * kHour + 59 * 60, 3, 20, 0, 604800 - 59 * 60},
        {"Saturday to Sunday", 3 * kDay + 23 * kHour, 0, 9, 0, 10 * kHour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        At(c.now);
        // Clears what the previous case scheduled, so that exactly one entry is pending below.
        Notifications().CancelAll();
        Notifications().ScheduleWeek({{c.day, c.hour, c.minute, "t", "m"}});
        const auto pending = engine::PendingNotifications();
        ASSERT_EQ(pending.size(), 1u);
        EXPECT_EQ(pending[0].fireAt - Now(), c.fires);
        EXPECT_EQ(pending[0].channel, "daily_channel");
    }
}

TEST_F(LocalNotificationTest, EveryDepartureReplacesTheWholeWeekInTheDataFolder) {
    const auto table = LocalNotificationManager::ReadNotificationInfo();
    ASSERT_GE(table.size(), 3u);
    At(10 * 3600);
    // Several rounds are needed to tell replacing from adding: if a departure added to the list,
    // the second round would find twice the table's size.
    for (int departure = 0; departure < 4; ++departure) {
        Depart();
        const auto pending = engine::PendingNotifications();
        ASSERT_EQ(pending.size(), table.size()) << departure;
        const nlohmann::json file = PendingFile();
        ASSERT_EQ(file["pending"].size(), table.size()) << departure;
        for (std::size_t i = 0; i < table.size(); ++i) {
            EXPECT_EQ(pending[i].title, table[i].title);
            EXPECT_EQ(file["pending"][i]["title"], table[i].title);
            EXPECT_EQ(file["pending"][i]["fire_at"], pending[i].fireAt);
            EXPECT_GT(pending[i].fireAt, Now());
            // Holds as long as the table has no Wednesday entry later in the 10 o'clock hour,
            // since such an entry is put off by more than a week.
            EXPECT_LE(pending[i].fireAt, Now() + 604800);
        }
        Return();
        Seconds(60);
    }
}

TEST_F(LocalNotificationTest, TheRemindersAreInThePlayersLanguage) {
    const auto english = LocalNotificationManager::ReadNotificationInfo();
    ASSERT_TRUE(engine::Localization::Shared().SetLanguage("Japanese"));
    const auto japanese = LocalNotificationManager::ReadNotificationInfo();
    ASSERT_EQ(japanese.size(), english.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
        EXPECT_NE(japanese[i].title, english[i].title);
        EXPECT_EQ(japanese[i].dayOfWeek, english[i].dayOfWeek);
        EXPECT_EQ(japanese[i].hour, english[i].hour);
    }
    // The departure has to read the table again in the language now set; titles kept from the
    // launch would still be English.
    Depart();
    EXPECT_EQ(engine::PendingNotifications().front().title, japanese.front().title);
}

TEST_F(LocalNotificationTest, ALaunchFromANotificationIsReportedOnce) {
    // Two returns follow, so a launch that was not cleared after its report would be counted
    // twice.
    engine::SetLaunchNotification(3);
    Return();
    Depart();
    Return();
    EXPECT_EQ(Tracked("open_notification"), 1);
}

TEST_F(LocalNotificationTest, WhatFallsDueAwayIsShownAndWithoutASessionBusOnlySaidOnce) {
    At(0);
    Depart();
    auto pending = engine::PendingNotifications();
    ASSERT_GE(pending.size(), 2u);
    // The pending list follows the table's order and not the time, so this copy is sorted to find
    // the two reminders due first.
    std::sort(pending.begin(), pending.end(), [](const auto& a, const auto& b) { return a.fireAt < b.fireAt; });
    engine::LogCapture log;
    // Past the first two reminders, the game in the background.
    world->clock.Advance(static_cast<double>(pending[1].fireAt - Now()) + 1);
    Seconds(2);
    EXPECT_EQ(engine::PendingNotifications().size(), pending.size() - 2);
    int lines = 0;
    for (const auto& entry : log.Entries())
        lines += entry.text == "notifications are not shown on this desktop (no session bus)";
    EXPECT_EQ(lines, 1) << log.Dump();
    // The file must lose the two reminders as well, or a restart could bring them back.
    EXPECT_EQ(PendingFile()["pending"].size(), pending.size() - 2);
}

TEST_F(LocalNotificationTest, WhatFallsDueWhileThePlayerIsHereIsDroppedUnseen) {
    At(0);
    Notifications().CancelAll();
    Notifications().ScheduleLocalNotification("t", "m", 30);
    engine::LogCapture log;
    Seconds(32);
    EXPECT_TRUE(engine::PendingNotifications().empty());
    // The previous test shows that a reminder due without a session bus logs this line, so its
    // absence stands for a reminder that was dropped with no attempt to show it.
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.text.find("notifications are not shown"), std::string::npos);
}

}  // namespace
}  // namespace game::testing

// The analytics funnel's forms and the retention milestones, on the settings
// store and a clock of the test's own.
#include "game/services/event_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/analytics/event_capture.h"
#include "engine/loop/engine.h"
#include "engine/store/settings_store.h"
#include "engine/time/clock.h"
#include "tests/game/scene/game_fixture.h"
#include "tests/game/scene/tracked_events.h"

namespace game::testing {
namespace {

// 2026-03-14 09:30:00 UTC.
constexpr std::int64_t kStart = 1773480600;
constexpr double kMinute = 60, kDay = 86400;

// Runs the event code without a game, on a settings store in memory and a clock that moves only
// when told to. Launches and pauses come after chosen gaps, and each check reads the events sent
// since the last one. Counts, flags and the last counted launch live in the store, so the order of
// calls within a test matters. The level test at the end uses the full game instead, to see the
// parameters as they are queued.
class EventManagerTest : public ::testing::Test {
protected:
    // UTC keeps the stored time text and the change of day the same on every machine. The store is
    // already built when this body runs, so its address can be handed out.
    EventManagerTest() {
        setenv("TZ", "UTC", 1);
        tzset();
        engine::SettingsStore::SetCurrent(&store);
    }
    // Runs before the members are destroyed, so the current store does not point at one that is
    // gone.
    ~EventManagerTest() override { engine::SettingsStore::SetCurrent(nullptr); }

    // A gain of focus some time after the last one.
    void LaunchAfter(double seconds) {
        clock.Advance(seconds);
        EventManager::MarkLaunchEvent();
    }
    // The time since the last launch or pause is what this pause adds to the day's stay.
    void PauseAfter(double seconds) {
        clock.Advance(seconds);
        EventManager::ApplicationPause();
    }
    // Reading also empties the record. A bare call is therefore used to throw away events a test
    // does not care about.
    std::vector<std::string> Sent() {
        std::vector<std::string> sent = TrackedEvents();
        ForgetTracked();
        return sent;
    }
    using Lines = std::vector<std::string>;

    engine::SettingsStore store;  // in memory
    // Declared before the engine, which takes its address, so it is built first and destroyed
    // last.
    engine::ManualClock clock{kStart};
    engine::Engine engine{&clock};
    engine::EventCapture events;
};

TEST_F(EventManagerTest, EachFormSendsItsParametersAsTextAndBadOnesSendNothing) {
    // A list must hold a name and its value, so a single text sends nothing, not even the bare
    // event. In a map only the null entry is dropped, and the number 2 arrives as text.
    struct Case {
        const char* what;
        void (*send)();
        Lines sent;
    } cases[] = {
        {"bare", [] { BaseEventManager::Track("home_click_play"); }, {"home_click_play"}},
        {"list of a pair", [] { BaseEventManager::Track("rate_click_rate", std::vector<std::string>{"star", "5"}); },
         {"rate_click_rate star=5"}},
        {"list of one", [] { BaseEventManager::Track("rate_click_rate", std::vector<std::string>{"star"}); }, {}},
        {"JSON text", [] { BaseEventManager::Track("loading_time", std::string_view(R"({"time":"3"})")); },
         {"loading_time time=3"}},
        {"broken JSON", [] { BaseEventManager::Track("loading_time", std::string_view(R"({"time":)")); }, {}},
        {"map with a null", [] {
             BaseEventManager::Track("ad_rewarded", EventParams{{"network", "house"}, {"reward", nullptr}, {"count", 2}});
         },
         {"ad_rewarded count=2 network=house"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.send();
        EXPECT_EQ(Sent(), c.sent);
    }
}

TEST_F(EventManagerTest, TheFirstLaunchEverCountsTwiceAndSendsOnlyTheSecondOpenOfTheDay) {
    // One call brings both counts to 2, so the tests below that begin with a launch go on from
    // two, not one.
    EventManager::MarkLaunchEvent();
    EXPECT_EQ(store.GetInt(EventManager::TodayOpenTimes), 2);
    EXPECT_EQ(store.GetInt(EventManager::AllOpenTimes), 2);
    EXPECT_EQ(Sent(), Lines{"open_two_times_one_day"});
}

TEST_F(EventManagerTest, AReturnWithinTenMinutesIsNoLaunch) {
    EventManager::MarkLaunchEvent();
    Sent();
    LaunchAfter(9 * kMinute);
    EXPECT_EQ(store.GetInt(EventManager::AllOpenTimes), 2);
    EXPECT_EQ(store.GetString(EventManager::LastOpenTime), "2026-03-14 09:30:00");  // not touched
    // The gap is measured from the counted launch: 9 + 2 = 11 minutes. Had the ignored return
    // moved the stored time, only 2 would have passed and this would not count.
    LaunchAfter(2 * kMinute);  // eleven minutes after the counted launch
    EXPECT_EQ(store.GetInt(EventManager::AllOpenTimes), 3);
    EXPECT_EQ(store.GetInt(EventManager::TodayOpenTimes), 3);
    EXPECT_EQ(Sent(), Lines{"open_three_times_five_day"});
    // The fourth count of the day has no event of its own.
    LaunchAfter(11 * kMinute);
    EXPECT_EQ(Sent(), Lines{});
    LaunchAfter(11 * kMinute);  // the day's fifth count
    EXPECT_EQ(Sent(), Lines{"open_five_times_one_day"});
}

TEST_F(EventManagerTest, ANewDayCountsAgainAndEightDaysAfterInstallIsSentOnce) {
    EventManager::MarkLaunchEvent();
    Sent();
    LaunchAfter(8 * kDay);
    EXPECT_EQ(store.GetInt(EventManager::TodayOpenTimes), 1);
    EXPECT_EQ(Sent(), Lines{"open_after_seven_day"});
    LaunchAfter(11 * kMinute);  // the day's second
    EXPECT_EQ(Sent(), Lines{"open_two_times_one_day"});
    // Each of these is the first count of a new day and more than seven days after the install,
    // yet the seven-day event is not repeated.
    LaunchAfter(kDay);
    LaunchAfter(kDay);
    EXPECT_EQ(Sent(), Lines{});
    EXPECT_EQ(store.GetInt(EventManager::SevenAlready), 1);
}

TEST_F(EventManagerTest, StayEventsComeInOrderOnePerPause) {
    EventManager::MarkLaunchEvent();
    Sent();
    // Running totals are 300, 600, 700, 4000, 4010 and 4020 seconds. At 4000 both the
    // thirty-minute and the one-hour marks are passed, but the hour has to wait for the next
    // pause.
    struct Step {
        double seconds;  // since the last launch or pause
        Lines sent;
    } steps[] = {
        {300, {}},                              // the first pause only starts the count
        {300, {}},                              // 600: not past it
        {100, {"stay_ten_min_one_day"}},        // 700
        {3300, {"stay_thirty_min_one_day"}},    // 4000: one per pause
        {10, {"stay_one_hour_one_day"}},
        {10, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.seconds);
        PauseAfter(step.seconds);
        EXPECT_EQ(Sent(), step.sent);
    }
    // A later day clears the flags: the total kept, the events come again, one a pause.
    LaunchAfter(kDay);
    Sent();
    // The total is still above 4000 seconds, so a single second more is enough to send the first
    // event again.
    PauseAfter(1);
    EXPECT_EQ(Sent(), Lines{"stay_ten_min_one_day"});
    PauseAfter(1);
    EXPECT_EQ(Sent(), Lines{"stay_thirty_min_one_day"});
}

TEST_F(EventManagerTest, ATotalJumpingPastEveryThresholdSendsTheTenMinutesFirst) {
    EventManager::MarkLaunchEvent();
    PauseAfter(500);
    Sent();
    // The lowest event not yet sent goes first, however far the total has jumped, so catching up
    // on three thresholds takes three pauses.
    PauseAfter(3500);  // 500 to 4000
    EXPECT_EQ(Sent(), Lines{"stay_ten_min_one_day"});
    PauseAfter(1);
    EXPECT_EQ(Sent(), Lines{"stay_thirty_min_one_day"});
    PauseAfter(1);
    EXPECT_EQ(Sent(), Lines{"stay_one_hour_one_day"});
}

// In the game: the level number reaches the services as text.
using TrackWithLevelTest = GameFixture;

TEST_F(TrackWithLevelTest, ALevelBeginAtTwelveCarriesTheLevelAsText) {
    Launch(12);
    // Drops what the launch tracked, so the count below is of this level's start.
    ForgetTracked();
    StartLevel();
    EXPECT_EQ(Tracked("level_begin level=12"), 1);
    const engine::QueuedEvent* sent = nullptr;
    // The tracked line reads level=12 for a number and for a text alike; only the queued JSON
    // shows the quotes.
    for (const engine::QueuedEvent& e : events.Events())
        if (e.name == "level_begin") sent = &e;
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->params, R"({"level":"12"})");
}

}  // namespace
}  // namespace game::testing

/*
 * Drives the level countdown through a launched game and checks what each tick does to the clock,
 * its warning effects, the freezes, the combo meter and the time stars. Tests set the timer's
 * fields directly to reach an edge, then advance the game by ticks, frames or seconds and read the
 * same fields back. A level has to be launched and started first, since the timer and board belong
 * to the running scene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/time/time_state.h"
#include "game/services/interstitial_ad.h"
#include "tests/game/scene/game_fixture.h"
#include "tests/game/scene/tracked_events.h"

namespace game::testing {
namespace {

class GameTimerTest : public GameFixture {
protected:
    void Begin(int level = 4) {
        Launch(level);
        StartLevel();
    }
    // One countdown tick's worth of physics steps (the accumulator drops the excess).
    void Tick() {
        // Waits for a count rather than a fixed number of frames, so ticks that take nothing off
        // leftTime, as during a freeze, still end the loop.
        int before = ticks_;
        while (ticks_ == before) Step();
    }
    void Step() {
        float t = Timer().time;
        Frames(1);
        // The accumulator grows until a tick takes its share out, so a lower value after one frame
        // marks a tick. Only frames run through here are counted; Frames and Seconds leave ticks_
        // alone.
        if (Timer().time < t) ++ticks_;
    }
    int Echoes() {
        int n = 0;
        for (engine::Transform* child : Timer().timeText->GetTransform().Children())
            if (child->GetObject().Name() == "TimeEcho") ++n;
        return n;
    }
    int ticks_ = 0;
};

TEST_F(GameTimerTest, AOneSecondLevelEchoesTheClockAndTimesOutOnce) {
    Begin(4);
    Timer().leftTime = 1;
    Tick();
    EXPECT_EQ(Timer().leftTime, 0);
    EXPECT_EQ(Echoes(), 1);
    EXPECT_EQ(Timer().timeOutEffectImage->color.a, 0);  // 1 is odd: no overlay pulse
    EXPECT_FALSE(Play().isPlaying);
    // Runs on well past zero, so a second time-out would show in the event count.
    Seconds(3);
    EXPECT_EQ(Tracked("level_fail_time_up"), 1);
    EXPECT_EQ(Timer().timeText->text, "0:00");
}

TEST_F(GameTimerTest, TheLastMinuteEchoesEveryTickAndPulsesEverySecondOne) {
    Begin(4);
    // The warning goes by the value before the tick lowers it: 61 to 60 and 60 to 59 pass
    // silently, and the third tick is the first to find 59.
    Timer().leftTime = 61;
    Tick();
    EXPECT_EQ(Echoes(), 0);  // 61 is not below 60
    Tick();                  // 60 → 59: 60 is not below 60 either
    EXPECT_EQ(Echoes(), 0);
    Tick();  // 59, odd
    EXPECT_EQ(Echoes(), 1);
    EXPECT_EQ(Timer().timeOutEffectImage->color.a, 0);
    Tick();  // 58, even: the overlay lights up
    Frames(5);
    EXPECT_GT(Timer().timeOutEffectImage->color.a, 0);
    // By now the echoes of 59 and 58 have expired and the next tick, at 57, has added the one
    // counted.
    Seconds(1.0);
    EXPECT_EQ(Echoes(), 1);  // each echo lives 0.8 s
}

TEST_F(GameTimerTest, FreezesStackAndHoldTheClockAndItsWarning) {
    Begin(4);
    Timer().leftTime = 3;
    Play().Freeze();
    EXPECT_EQ(Timer().freezeLeftTime, 10);
    for (int i = 0; i < 4; ++i) Tick();
    EXPECT_EQ(Timer().freezeLeftTime, 6);
    Timer().DisComboFreeze();  // a clear releases the meter
    EXPECT_TRUE(Timer().CanUseFreeze());
    Play().Freeze();
    // The 6 ticks still left plus 10 new ones.
    EXPECT_EQ(Timer().freezeLeftTime, 16);
    for (int i = 0; i < 16; ++i) Tick();
    EXPECT_EQ(Timer().leftTime, 3);
    EXPECT_EQ(Echoes(), 0);  // no warning while frozen
    EXPECT_FALSE(Timer().freezeCombo);
    Tick();
    EXPECT_EQ(Timer().leftTime, 2);
}

// One tick every fifty physics steps, so the level lasts as many seconds as
// its clock shows.
TEST_F(GameTimerTest, TheClockTicksEveryFiftyStepsAndKeepsTimeOverMinutes) {
    Begin(4);
    world->driver.SetFrameSeconds(engine::TimeState::kFixedStep);  // one step a frame
    Timer().leftTime = 300;
    // Empties the accumulator, so the fifty steps are counted from here and not from a partly
    // filled second.
    Timer().time = 0;
    for (int second = 1; second <= 3; ++second) {
        Frames(49);
        EXPECT_EQ(Timer().leftTime, 300 - second + 1) << second;
        Frames(1);
        EXPECT_EQ(Timer().leftTime, 300 - second) << second;
    }
    world->driver.SetFrameSeconds(1.0 / 60.0);
    Timer().time = 0;
    Seconds(60.0);
    EXPECT_EQ(Timer().leftTime, 300 - 3 - 60);
}

TEST_F(GameTimerTest, AClosedInterstitialSkipsTicksUntilTheNextPick) {
    Begin(4);
    int start = Timer().leftTime;
    InterstitialAd::OnAdHiddenEvent.Invoke("interstitial");
    EXPECT_EQ(Timer().adFreezeTime, 3);
    Tick();
    EXPECT_EQ(Timer().leftTime, start);
    Settle();  // let the board come to rest before picking
    // Read again because ticks during the settling may have used up the skips and lowered the
    // clock.
    int before = Timer().leftTime;
    Play().AddChess(*Board().allChess.front());
    EXPECT_EQ(Timer().adFreezeTime, 0);
    Tick();
    EXPECT_EQ(Timer().leftTime, before - 1);
}

TEST_F(GameTimerTest, AFullMeterLastsTenSecondsShortenedByATenthPerMultiplier) {
    Begin(4);
    // Keeps the level from timing out during the roughly 38 seconds the five rounds take together.
    Timer().leftTime = 10000;
    for (int rate : {1, 2, 3, 5, 10}) {
        Timer().comboRate = rate;
        Timer().comboValue = 100;
        double start = world->engine.Time().Time();
        while (Timer().comboRate != 1 || Timer().comboValue > 0) {
            if (rate == 1 && Timer().comboValue <= 0) break;
            Frames(1);
        }
        double lasted = world->engine.Time().Time() - start;
        // At rate 3 the meter lasts 10 * 0.9 * 0.9 = 8.1 seconds.
        EXPECT_NEAR(lasted, 10.0 * std::pow(0.9, rate - 1), 0.05) << rate;
        EXPECT_EQ(Timer().comboRate, 1);
    }
}

TEST_F(GameTimerTest, TheFirstTwoLevelsHaveNoCombo) {
    for (int level : {2, 3}) {
        Begin(level);
        EXPECT_EQ(Timer().disableCombo, level <= 2) << level;
        EXPECT_EQ(Timer().comboProgress->GetTransform().Parent()->GetObject().ActiveSelf(), level > 2);
        world.reset();
    }
}

TEST_F(GameTimerTest, TimeStarsAreStartedHalfMinutes) {
    Begin(4);
    struct Case {
        int left, stars;
    } cases[] = {{0, 0}, {1, 1}, {30, 1}, {31, 2}, {60, 2}, {360, 12}};
    // Thirty-second blocks rounded up: 30 gives 1, 31 already gives 2, and 0 gives none.
    for (const Case& c : cases) {
        Timer().leftTime = c.left;
        EXPECT_EQ(Timer().GetTimeStar(), c.stars) << c.left;
    }
}

}  // namespace
}  // namespace game::testing

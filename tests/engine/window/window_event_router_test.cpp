/*
 * Feeds window events into a WindowEventRouter and observes what comes out on three sides: the
 * global Screen size, the global PointerInput queue, and the pause and focus callbacks of a
 * component in a running scene. Mouse and finger input is read back by draining the queue, while
 * lifecycle changes collect in a list of strings. Since the queue outlives a test, it is emptied
 * before and after each one.
 */
#include "engine/window/window_event_router.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/pointer_input.h"
#include "engine/loop/engine.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

using Kind = PointerEvent::Kind;
using Phase = WindowEventRouter::FingerPhase;

// Turns the engine's callbacks into words, so that a test can compare their number and order at
// once. log must be set before the first callback, as the handlers use it without a check.
class LifecycleLog : public Component {
public:
    std::vector<std::string>* log = nullptr;
    void OnAppPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
    void OnAppFocus(bool focused) override { log->push_back(focused ? "focus" : "blur"); }
};

class WindowEventRouterTest : public ::testing::Test {
protected:
    void SetUp() override {
        PointerInput::Drain();
        // A high-DPI window: 270 × 480 points, 540 × 960 pixels.
        router.SetSurface(270, 480, 540, 960);
        engine.GetScene().CreateObject("Watcher").AddComponent<LifecycleLog>().log = &log;
        // One frame runs with the watcher in the scene before a test sends its events.
        engine.RunFrame(1.0 / 60);
    }
    void TearDown() override { PointerInput::Drain(); }

    ManualClock clock;
    Engine engine{&clock};
    WindowEventRouter router;
    std::vector<std::string> log;
};

void ExpectEvent(const PointerEvent& e, Kind kind, int id, Vec2 position) {
    EXPECT_EQ(e.kind, kind);
    EXPECT_EQ(e.pointerId, id);
    EXPECT_FLOAT_EQ(e.position.x, position.x);
    EXPECT_FLOAT_EQ(e.position.y, position.y);
}

TEST_F(WindowEventRouterTest, SurfaceSetsTheScreenInPixels) {
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_EQ(Screen::Height(), 960);
    // The first pair is the size in points, the second in pixels. The screen must take the second.
    router.SetSurface(480, 270, 960, 540);
    EXPECT_EQ(Screen::Width(), 960);
    EXPECT_EQ(Screen::Height(), 540);
}

TEST_F(WindowEventRouterTest, MouseBecomesPointerZeroInPixelsFromTheLowerLeft) {
    router.MouseMove({10, 10});  // hovering: nothing
    // Points count down from the top at two pixels each: 10, 20 becomes x 20 and y 960 - 2 x 20 =
    // 920.
    router.MouseButton(true, {10, 20});
    router.MouseMove({30, 40});
    router.MouseButton(false, {30, 40});
    std::vector<PointerEvent> events = PointerInput::Drain();
    // Four calls give three events, as the move without a pressed button is dropped. ASSERT stops
    // here on a wrong count, before the indexing below.
    ASSERT_EQ(events.size(), 3u);
    ExpectEvent(events[0], Kind::Down, 0, {20, 960 - 40});
    ExpectEvent(events[1], Kind::Move, 0, {60, 960 - 80});
    ExpectEvent(events[2], Kind::Up, 0, {60, 960 - 80});
}

TEST_F(WindowEventRouterTest, FingersGetSmallIdsFromNormalisedPoints) {
    // Finger points run from 0 to 1 with y downwards, so 0.5, 0.25 becomes 0.5 x 540 = 270 and (1
    // - 0.25) x 960 = 720. Ids start at 1 because the mouse is pointer 0.
    router.Finger(Phase::Down, 900001, {0.5f, 0.25f});
    router.Finger(Phase::Down, 42, {0.0f, 1.0f});
    router.Finger(Phase::Move, 900001, {0.75f, 0.5f});
    router.Finger(Phase::Up, 900001, {0.75f, 0.5f});
    router.Finger(Phase::Down, 7, {1.0f, 0.0f});  // reuses the freed id 1
    router.Finger(Phase::Move, 12345, {0.1f, 0.1f});  // never went down: dropped
    std::vector<PointerEvent> events = PointerInput::Drain();
    ASSERT_EQ(events.size(), 5u);
    ExpectEvent(events[0], Kind::Down, 1, {270, 720});
    ExpectEvent(events[1], Kind::Down, 2, {0, 0});
    ExpectEvent(events[2], Kind::Move, 1, {405, 480});
    ExpectEvent(events[3], Kind::Up, 1, {405, 480});
    ExpectEvent(events[4], Kind::Down, 1, {540, 960});
}

TEST_F(WindowEventRouterTest, BackgroundAndMinimiseShareOnePauseState) {
    // The app counts as paused while it is minimised or in the background. The first call pauses
    // it, and it resumes when the second of the two reasons ends; the repeated last call changes
    // nothing and must not report.
    router.Minimised(engine, true);
    router.Background(engine, true);  // already paused
    router.Minimised(engine, false);  // still in the background
    router.Background(engine, false);
    router.Background(engine, false);
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(WindowEventRouterTest, FocusChangesAreReportedOnce) {
    router.Focus(engine, true);  // starts focused
    // Two of the four calls change the state. The first repeats the initial focus and the third
    // repeats the loss, so neither reaches the log.
    router.Focus(engine, false);
    router.Focus(engine, false);
    router.Focus(engine, true);
    EXPECT_EQ(log, (std::vector<std::string>{"blur", "focus"}));
}

}  // namespace
}  // namespace engine

#pragma once

#include "engine/loop/headless_driver.h"
#include "engine/runtime/runtime.h"
#include "engine/time/clock.h"
#include "game/scene/game_scene.h"

namespace game {

// The game scene on the engine runtime (physics, tweens, silent audio), driven
// by a manual clock: no window, no sleeping, the same run every time.
class HeadlessGame {
public:
    // The clock runs ahead of real time: requests in flight hold each frame
    // back for up to its own length, so a local server's answers land on the
    // same frame every run.
    HeadlessGame() : game(BuildGameScene(engine.GetScene())) { runtime.Http().SetFrameWait(driver.FrameSeconds()); }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    engine::ManualClock clock;
    engine::Runtime runtime{&clock};
    engine::Engine& engine = runtime.GetEngine();
    engine::HeadlessDriver driver{engine, clock};
    GameScene game;
};

}  // namespace game

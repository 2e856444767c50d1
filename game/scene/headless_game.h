#pragma once

#include <memory>

#include "engine/ads/ad_network.h"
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
    // A test may put its own ad network behind the mediation.
    explicit HeadlessGame(std::unique_ptr<engine::AdNetwork> adNetwork = nullptr)
        : game(Build(std::move(adNetwork))) {
        runtime.Http().SetFrameWait(driver.FrameSeconds());
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    engine::ManualClock clock;
    engine::Runtime runtime{&clock};
    engine::Engine& engine = runtime.GetEngine();
    engine::HeadlessDriver driver{engine, clock};
    GameScene game;

private:
    GameScene Build(std::unique_ptr<engine::AdNetwork> adNetwork) {
        if (adNetwork) runtime.Ads().UseNetwork(std::move(adNetwork));
        return BuildGameScene(engine.GetScene());
    }
};

}  // namespace game

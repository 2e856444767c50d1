#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/scene_object.h"
#include "game/data/global_config.h"
#include "game/ui/next_level.h"
#include "game/ui/next_level_new.h"
#include "tests/game/scene/game_fixture.h"

namespace game::testing {

// The next-level screens opened the way the level flow opens them.
class NextLevelFixture : public GameFixture {
protected:
    // A new run of the game, for tables whose rows need one each.
    void Relaunch(int level) {
        world.reset();
        Launch(level);
    }
    NextLevel_New* ShowSecond(float value) {
        Popups().ShowLevelNext(value);
        engine::SceneObject* popup = OpenPopup("NextLevel_new");
        return popup ? popup->GetComponent<NextLevel_New>() : nullptr;
    }
    NextLevel* ShowFirst(float value) {
        GlobalConfig::GetGameConfig().show_new_next_level = false;
        Popups().ShowLevelNext(value);
        engine::SceneObject* popup = OpenPopup("NextLevel");
        return popup ? popup->GetComponent<NextLevel>() : nullptr;
    }
    // Closes the screen and lets its close animation end.
    void CloseScreen() {
        Popups().CloseLevelNext();
        Seconds(0.5);
    }
    static float TurnOf(const engine::Transform& t) {
        return engine::Quat::Angle(engine::Quat::Identity(), t.LocalRotation());
    }
};

}  // namespace game::testing

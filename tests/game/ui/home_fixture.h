#pragma once

#include "game/data/game_user_data.h"
#include "game/ui/home_ui.h"
#include "tests/game/scene/game_fixture.h"

namespace game::testing {

// The real game on its home screen, with a saved profile set up beforehand.
class HomeFixture : public GameFixture {
protected:
    HomeUI& Home() { return *Manager().homeUI; }
    // A new run of the game in a test that has run one: the old one goes
    // first, as the engine's clock is one at a time.
    void Relaunch(int level) {
        world.reset();
        Launch(level);
    }
    // A profile with this star total, saved as a run of the game would have left it.
    void SaveStars(int stars) {
        GameUserData& profile = GameUserData::instance();
        profile.isInit = false;
        profile.Init();
        profile.data.starCount = stars;
        profile.SaveToLocal();
    }
};

}  // namespace game::testing

#pragma once

#include <string>

#include "engine/ads/house_ad_views.h"
#include "engine/ui/rect_transform.h"
#include "game/scene/game_scene.h"
#include "tests/game/scene/online_fixture.h"

namespace game::testing {

// The game with its own house-ad network (the built-in inventory unless the
// test starts the game's server), whose ads the test sees on the screen and
// taps like a player.
class HouseAdsFixture : public OnlineFixture {
protected:
    using Names = engine::HouseAdNames;

    void Launch(int level = 1) {
        adNetwork = MakeGameAdNetwork("house");
        OnlineFixture::Launch(level);
    }
    // A view of the house ads' canvas by its path there, when it is on the screen.
    engine::SceneObject* AdView(const std::string& path) {
        engine::SceneObject* found = world->engine.GetScene().Find(std::string(Names::kCanvas) + "/" + path);
        return found && found->ActiveInHierarchy() ? found : nullptr;
    }
    static std::string OnVideo(const char* part) { return std::string(Names::kRewarded) + "/Content/" + part; }
    engine::SceneObject* VideoConfirm(const char* part) {
        return AdView(std::string(Names::kRewarded) + "/" + Names::kConfirm + "/Box/" + part);
    }
    // A widget's rectangle on the screen, in pixels from the lower left.
    static engine::Rect ScreenRect(engine::Transform& transform) {
        auto corners = static_cast<engine::RectTransform&>(transform).WorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }
};

}  // namespace game::testing

/*
 * Checks that a button tap is heard as one click and that its listener can be silenced. Taps go
 * through the pointer input at the button's place on screen, and the fixture's list of played
 * effects shows the result.
 */
#include <gtest/gtest.h>

#include "engine/input/pointer_input.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/services/button_audio_listener.h"
#include "tests/game/services/played_effects_fixture.h"

namespace game::testing {
namespace {

class ButtonClickSound : public PlayedEffectsFixture {
protected:
    // Taps the middle of the home screen's play button, as a finger would.
    void TapPlay() {
        engine::SceneObject* play = world->engine.GetScene().Find("HomeCanvas/Play");
        ASSERT_NE(play, nullptr);
        // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the button.
        auto corners = static_cast<engine::RectTransform&>(play->GetTransform()).WorldCorners();
        engine::Vec3 middle = (corners[0] + corners[2]) * 0.5f;
        engine::PointerInput::Tap({middle.x, middle.y});
        Frames(1);
    }
};

TEST_F(ButtonClickSound, EveryButtonOfTheSceneClicksAudibly) {
    Launch();
    for (engine::Button* button : world->engine.GetScene().FindObjectsOfType<engine::Button>())
        EXPECT_NE(button->GetComponent<ButtonAudioListener>(), nullptr) << button->GetObject().Name();
    TapPlay();
    // Comparing the whole list also rules out a second click from the same tap.
    EXPECT_EQ(played, std::vector<std::string>{"clickSound"});
}

TEST_F(ButtonClickSound, ASwitchedOffListenerStaysQuiet) {
    Launch();
    // The listener stays attached; only its flag is off, so the tap must find it and play nothing.
    world->engine.GetScene().Find("HomeCanvas/Play")->GetComponent<ButtonAudioListener>()->isActive = false;
    TapPlay();
    EXPECT_TRUE(played.empty());
}

}  // namespace
}  // namespace game::testing

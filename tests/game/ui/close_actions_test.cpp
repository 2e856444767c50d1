/*
 * Closes the rating prompt and checks that its action runs once and is then cleared, with the
 * piggy bank popup opening next.
 */
#include <gtest/gtest.h>

#include "game/ui/pop_up_manager.h"
#include "game/ui/take_score.h"
#include "tests/game/scene/game_fixture.h"

namespace game::testing {
namespace {

class CloseActions : public GameFixture {
protected:
    void TearDown() override {
        // The action is static and captures a test's local by reference, so one left by a failed
        // assertion would outlive that local.
        TakeScore::OnCloseAction = nullptr;
        GameFixture::TearDown();
    }
};

TEST_F(CloseActions, TheRatingPromptHandsOnToThePiggyBankAndItsActionOnce) {
    Launch(4);
    int ran = 0;
    TakeScore::OnCloseAction = [&] { ++ran; };
    Popups().OpenTakeScore(true);
    Seconds(0.5);
    ASSERT_NE(OpenPopup("TakeScore"), nullptr);
    Popups().CloseTakeStore();
    Seconds(1.0);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(TakeScore::OnCloseAction);
    EXPECT_EQ(OpenPopup("TakeScore"), nullptr);
    EXPECT_NE(OpenPopup("Piggy_Anim"), nullptr);
}

}  // namespace
}  // namespace game::testing

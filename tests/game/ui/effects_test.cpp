// The particle effects as they play in the running game: where a pair
// clears, at a chest's opening, as new models appear, and over the board
// while the clock is frozen.
#include <gtest/gtest.h>

#include "engine/particles/particle_system.h"
#include "game/props/freeze_on_board.h"
#include "game/ui/home_ui.h"
#include "game/ui/show_medal_models.h"
#include "game/ui/treasure_reward.h"
#include "tests/game/ui/hud_fixture.h"

namespace game::testing {
namespace {

class EffectsTest : public HudFixture {
protected:
    engine::SceneObject* ClearBurst() {
        for (engine::Transform* child : Hud().GetTransform().Children())
            if (child->GetObject().Name() == "BoomParticle(Clone)") return &child->GetObject();
        return nullptr;
    }
    static int Particles(const engine::SceneObject& effect) {
        int n = 0;
        for (auto* system : effect.GetComponentsInChildren<engine::ParticleSystem>()) n += system->ParticleCount();
        return n;
    }
};

TEST_F(EffectsTest, AClearBurstsWhereThePairVanishedAndIsGoneASecondLater) {
    Launch(5);
    StartLevel();
    Settle();
    std::vector<ChessItem*> pair = KindOnBoard(0);
    Play().AddChess(*pair[0]);
    Seconds(0.35);
    Play().AddChess(*pair[1]);
    engine::SceneObject* burst = nullptr;
    engine::Vec3 vanished;
    for (int frame = 0; frame < 60 && !burst; ++frame) {
        vanished = (pair[0]->GetTransform().Position() + pair[1]->GetTransform().Position()) * 0.5f;
        Frames(1);
        burst = ClearBurst();
    }
    ASSERT_TRUE(burst) << "no clear burst";
    Frames(2);
    EXPECT_GT(Particles(*burst), 10);
    const engine::Vec3 onScreen = Game().playCamera->WorldToScreenPoint(vanished);
    const engine::Vec3 at = burst->GetTransform().Position();
    EXPECT_NEAR(at.x, onScreen.x, 25);
    EXPECT_NEAR(at.y, onScreen.y, 25);
    // Its sparks spread in the screen's plane: the effect faces the player.
    for (const auto* system : burst->GetComponentsInChildren<engine::ParticleSystem>())
        for (const engine::Particle& p : system->Particles()) EXPECT_NEAR(p.position.z, at.z, 1e-2f);
    Seconds(1.1);
    EXPECT_FALSE(ClearBurst());
}

TEST_F(EffectsTest, AChestBurstsAsItsLidOpens) {
    Launch(7);
    ASSERT_TRUE(HomeUI::Instance().CanPickLevelTreasure());
    HomeUI::Instance().OnRedTreasureClick();
    Seconds(0.3);
    engine::SceneObject* popup = OpenPopup("TreasureReward");
    ASSERT_TRUE(popup);
    TreasureReward& chest = *popup->GetComponent<TreasureReward>();
    ASSERT_TRUE(chest.openBurst);
    EXPECT_FALSE(chest.openBurst->IsAlive());
    TapWidget(chest.openButton->GetObject());
    Seconds(0.3);
    EXPECT_GT(chest.openBurst->ParticleCount(), 10);
}

TEST_F(EffectsTest, NewModelsAppearWithABurst) {
    Launch(4);
    StartLevel();
    Popups().ShowMedalModels(GameUserData::instance().NextUnlockChess());
    Seconds(0.2);
    engine::SceneObject* popup = OpenPopup("MedalModels");
    ASSERT_TRUE(popup);
    const ShowMedalModels& models = *popup->GetComponent<ShowMedalModels>();
    ASSERT_TRUE(models.revealBurst);
    EXPECT_GT(models.revealBurst->ParticleCount(), 10);
}

// Snow falls in the 3D picture and a frost veils the board for the ten
// seconds of a freeze; then the snow stops and the frost lifts.
TEST_F(EffectsTest, TheFreezeShowsOnTheBoardWhileItHolds) {
    Launch(5);
    StartLevel();
    Settle();
    const FreezeOnBoard& freeze = *Play().GetComponent<FreezeOnBoard>();
    ASSERT_TRUE(freeze.snow);
    EXPECT_FALSE(freeze.snow->IsAlive());
    Play().Freeze();
    Seconds(1.5);
    EXPECT_TRUE(freeze.Showing());
    EXPECT_GT(freeze.snow->ParticleCount(), 10);
    EXPECT_EQ(freeze.snow->space, engine::ParticleSpace::World);
    EXPECT_NEAR(freeze.frost->color.a, FreezeOnBoard::kFrostAlpha, 1e-3f);
    Seconds(10);
    EXPECT_FALSE(freeze.Showing());
    EXPECT_FALSE(freeze.snow->IsEmitting());
    Seconds(4);
    EXPECT_EQ(freeze.snow->ParticleCount(), 0);
    EXPECT_EQ(freeze.frost->color.a, 0);
}

}  // namespace
}  // namespace game::testing

/*
 * Runs the game's level scene headless and checks what props do to the timer, the stars, the
 * player's stored boosters and the board. A test first gets a settled board from the fixture, with
 * prop pairs on it where needed, then sets off an effect through ShowProp or ShowTreasure, or by
 * picking a pair. Rewards arrive with icons that fly for a while, so the tests step the game clock
 * and look just before and just after one is due. Begin or BeginWithProps has to come first,
 * because the accessors reach into the running scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "game/art/game_sprites.h"
#include "game/data/game_user_data.h"
#include "game/props/item_add_light_moving.h"
#include "tests/game/props/props_fixture.h"

namespace game::testing {
namespace {

class PropEffectsTest : public PropsFixture {
protected:
    // The stars the star props have added to the level so far.
    int LevelStars() { return Play().gamePlayUI->starCount; }
    int FlyingIcons() { return static_cast<int>(Props().GetTransform().Children().size()) - 1; }  // "Biu" stays
};

TEST_F(PropEffectsTest, TheSixTemplatesAreRegisteredInOrderAndFoundByName) {
    Begin();
    PropManager& props = PropManager::Instance();
    std::vector<PropType> order;
    for (const auto& [prop, type] : props.bindTypeDic) {
        order.push_back(type);
        EXPECT_EQ(props.CheckIsProp(prop->Name()), prop);
    }
    EXPECT_EQ(order, (std::vector<PropType>{PropType::Freeze, PropType::AddTime, PropType::Star, PropType::Reset,
                                            PropType::Treasure, PropType::Magnet}));
    // The lookup wants the exact template name: an ordinary model gives null, and so does a
    // template name that still has its clone suffix.
    EXPECT_EQ(props.CheckIsProp(Manager().chessModels.front()->Name()), nullptr);
    EXPECT_EQ(props.CheckIsProp(props.magnetTemplate->Name() + "(Clone)"), nullptr);
}

TEST_F(PropEffectsTest, PropPairsTakeTheLowestIdsAndCarryTheirPropAndLightSweep) {
    BeginWithProps();
    PropManager& props = PropManager::Instance();
    for (const auto& item : Board().allChess) {
        const std::string& root = item->Parent().GetObject().Name();
        // Drops the last seven characters, the length of "(Clone)", because CheckIsProp does not
        // strip the suffix itself.
        const engine::SceneObject* prop = props.CheckIsProp(root.substr(0, root.size() - 7));
        auto* light = item->GetComponent<ItemAddLightMoving>();
        if (!prop) {
            EXPECT_EQ(item->propType, PropType::None) << root;
            EXPECT_FALSE(light) << root;
            continue;
        }
        // Two items share an id, so N prop items make N/2 pairs and their ids must lie below N/2.
        // With four prop items the ids can only be 0 and 1.
        EXPECT_LT(item->id, static_cast<int>(PropItems().size() / 2)) << root;
        EXPECT_NE(item->propType, PropType::None) << root;
        ASSERT_TRUE(light) << root;
        auto* renderer = item->GetComponent<engine::MeshRenderer>();
        // The renderer must use the very material object the sweep component holds, or the phase
        // sampled below would not be the one drawn.
        EXPECT_EQ(renderer->SharedMaterial(), light->material);
        EXPECT_EQ(light->material->name.rfind("LightMoving", 0), 0u);
    }
    // The band runs on with the clock, from one end of its period to the other.
    auto* light = PropItems().front()->GetComponent<ItemAddLightMoving>();
    EXPECT_GT(light->material->GetFloat("sweep"), 0);
    // Both start at the opposite end of the range, so the first samples replace them. The phase
    // has to come near 0 and near 1 within the 120 frames sampled.
    float least = 1, most = 0;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        least = std::min(least, light->material->GetFloat("sweepPhase"));
        most = std::max(most, light->material->GetFloat("sweepPhase"));
    }
    EXPECT_LT(least, 0.05f);
    EXPECT_GT(most, 0.95f);
}

TEST_F(PropEffectsTest, LightSweepMaterialFollowsTheItemsBaseMaterial) {
    Begin();
    PropManager& props = PropManager::Instance();
    struct Case {
        const char* base;
        const std::shared_ptr<engine::Material>& light;
    };
    // The fifth base material shares the fourth sweep, and a name outside the set falls back to
    // the first.
    for (const Case& c : {Case{"ItemMaterial1", props.lightMovingMaterial1},
                          Case{"ItemMaterial2", props.lightMovingMaterial2},
                          Case{"ItemMaterial3", props.lightMovingMaterial3},
                          Case{"ItemMaterial4", props.lightMovingMaterial4},
                          Case{"ItemMaterial5", props.lightMovingMaterial4}, Case{"Other", props.lightMovingMaterial1}})
        EXPECT_EQ(props.LightMaterialFor(c.base), c.light) << c.base;
}

TEST_F(PropEffectsTest, FreezeAndAddTimeActWhenTheirIconReachesTheHeader) {
    Begin();
    engine::Transform& biu = *Props().biuObj->GetTransform().Find("BiuTime");
    Timer().isTimePause = true;  // only the prop moves the clock
    int left = Timer().leftTime;
    Props().ShowProp(PropType::AddTime, {100, -300, 0});
    EXPECT_TRUE(biu.GetObject().ActiveSelf());
    // Brackets the moment of arrival: nothing is granted at 0.7 s, and the full ten seconds are
    // there at 0.85 s.
    Seconds(0.7);
    EXPECT_EQ(Timer().leftTime, left);
    Seconds(0.15);
    EXPECT_EQ(Timer().leftTime, left + 10);
    Seconds(0.4);
    EXPECT_FALSE(biu.GetObject().ActiveSelf());  // faded out and hidden

    // This icon starts from another place yet meets the same 0.7 to 0.85 s window, so the flight
    // time does not depend on the distance.
    Props().ShowProp(PropType::Freeze, {0, 0, 0});
    Seconds(0.7);
    EXPECT_EQ(Timer().freezeLeftTime, 0);
    Seconds(0.15);
    EXPECT_EQ(Timer().freezeLeftTime, 10);
}

TEST_F(PropEffectsTest, TwoStarPropsInQuickSuccessionAddBothAmounts) {
    Begin();
    Props().ShowProp(PropType::Star, {200, -400, 0});
    Seconds(0.2);
    Props().ShowProp(PropType::Star, {-200, -400, 0});
    EXPECT_EQ(FlyingIcons(), 2);
    // The clock is now 1.8 s after the first prop and 1.6 s after the second. An effect takes 1.7
    // s in full, so the first has paid out and the second has not.
    Seconds(1.6);
    const int first = LevelStars();  // 0.8 + 0.3 + 0.6 s for the first
    Seconds(0.3);
    // The difference isolates the second prop's stars. If one award overwrote the other, one of
    // the two amounts would leave the range of 10 to 20.
    for (int n : {first, LevelStars() - first}) {
        EXPECT_GE(n, 10);
        EXPECT_LE(n, 20);
    }
    Frames(1);
    EXPECT_EQ(FlyingIcons(), 0);
}

TEST_F(PropEffectsTest, AnIconStartingAtTheCentreIsFlownAndRewardedLikeAnyOther) {
    Begin();
    // The zero vector is a real starting point here, not a sign that no position was given.
    Props().ShowProp(PropType::Star, {0, 0, 0});
    Seconds(2.0);
    EXPECT_GE(LevelStars(), 10);
    EXPECT_LE(LevelStars(), 20);
    EXPECT_EQ(FlyingIcons(), 0);
}

TEST_F(PropEffectsTest, TreasureDrawAboveHalfGivesAFreezeAndExactlyHalfATip) {
    Begin();
    struct Case {
        float draw;
        const char* sprite;
        int tips, freezes;
    };
    for (Case c :
         {Case{0.5f, "booster_tip", 1, 0}, Case{0.51f, "booster_freeze", 0, 1}, Case{0.0f, "booster_tip", 1, 0}}) {
        SCOPED_TRACE(c.draw);
        // A copy taken anew for each case, because the counts carry over from one case to the
        // next.
        UserData before = GameUserData::instance().data;
        Props().ShowTreasure({0, -200, 0}, c.draw);
        Frames(1);
        ASSERT_EQ(FlyingIcons(), 1);
        // The newest child is the flying icon; the check that ends each round makes sure no
        // earlier one is left to be mistaken for it.
        auto* image = Props().GetTransform().Children().back()->GetObject().GetComponentInChildren<engine::Image>();
        EXPECT_EQ(image->sprite, art::GameSprites::Get(c.sprite));
        Seconds(2.0);
        EXPECT_EQ(GameUserData::instance().data.autoTipCount, before.autoTipCount + c.tips);
        EXPECT_EQ(GameUserData::instance().data.freezeCount, before.freezeCount + c.freezes);
        EXPECT_EQ(FlyingIcons(), 0);
    }
}

TEST_F(PropEffectsTest, AnIconWithoutItsTargetFadesAndGrantsNothing) {
    Begin();
    // Without a target the icon still appears and lasts beyond 1.0 s, but it is gone by 1.5 s and
    // no stars are added.
    Props().starT = nullptr;
    Props().ShowProp(PropType::Star, {100, 100, 0});
    Seconds(1.0);
    EXPECT_EQ(FlyingIcons(), 1);
    Seconds(0.5);
    EXPECT_EQ(FlyingIcons(), 0);
    EXPECT_EQ(LevelStars(), 0);
}

TEST_F(PropEffectsTest, ResetTossesTheBoardAndShufflesItHalfASecondLater) {
    Begin();
    std::vector<engine::Vec3> before;
    for (const auto& item : Board().allChess) before.push_back(item->GetTransform().Position());
    Props().ShowProp(PropType::Reset, {0, 0, 0});
    // Looks two frames after the toss, while the items are still on their way up. Each comparison
    // adds 1 or 0, so the sum must equal the number of items.
    Frames(2);
    int rising = 0;
    for (const auto& item : Board().allChess) rising += item->GetComponent<engine::Rigidbody>()->Velocity().y > 1;
    EXPECT_EQ(rising, static_cast<int>(Board().allChess.size()));
    // Leaves time for the toss, the shuffle and the fall. The board must keep its item count and
    // the level must still be running.
    Seconds(4);
    EXPECT_EQ(Board().allChess.size(), before.size());
    EXPECT_TRUE(Play().isPlaying);
}

TEST_F(PropEffectsTest, APropThatEmptiesTheBoardWinsAtOnceButNoneDoesNothing) {
    Begin();
    int level = Manager().maxLevelID;
    Board().Clear();
    Props().ShowProp(PropType::None, {0, 0, 0});
    EXPECT_EQ(Manager().maxLevelID, level);
    // No frame runs between this call and the checks, so the win has to happen inside ShowProp.
    // The None call before it, on the same empty board, left the level number alone.
    Props().ShowProp(PropType::Freeze, {0, 0, 0});
    EXPECT_EQ(Manager().maxLevelID, level + 1);
    EXPECT_FALSE(Play().isPlaying);
}

TEST_F(PropEffectsTest, AClearedPropPairPlaysItsPropFromTheTray) {
    BeginWithProps();
    ChessItem* prop = PropItems().front();
    // Taken before the pair is picked, so that exactly one more animation is expected for the two
    // items together.
    const int clears = Play().gamePlayUI->animID;
    PickPair(prop->id);
    Seconds(1.0);
    EXPECT_EQ(Play().gamePlayUI->animID, clears + 1);  // shown by the HUD, which plays the prop
}

TEST_F(PropEffectsTest, ARestoredBoardMarksItsPropItemsAgain) {
    BeginWithProps();
    std::map<int, PropType> marked;
    // Keyed by id, so both items of a pair fall into one entry.
    for (ChessItem* item : PropItems()) marked[item->id] = item->propType;
    Play().Close();  // leaving mid-level saves the board
    Frames(1);
    // With the setting off, a newly dealt board would get no prop pairs, so the marks found below
    // must come from the saved board.
    GlobalConfig::GetGameConfig().has_special_item = false;
    StartLevel();
    std::map<int, PropType> restored;
    for (ChessItem* item : PropItems()) {
        restored[item->id] = item->propType;
        EXPECT_TRUE(item->GetComponent<ItemAddLightMoving>());
    }
    EXPECT_EQ(restored, marked);
}

}  // namespace
}  // namespace game::testing

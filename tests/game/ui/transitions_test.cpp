// Going from one screen to the next without one showing through the other.
#include <gtest/gtest.h>

#include "engine/ui/raw_image.h"
#include "game/ui/level_time_out.h"
#include "game/util/common_util.h"
#include "tests/game/ui/next_level_fixture.h"

namespace game::testing {
namespace {

class TransitionsTest : public NextLevelFixture {
protected:
    float BoardAlpha() {
        return Manager().gameUI->GetComponentInChildren<engine::RawImage>()->color.a;
    }
    engine::Rect CardOf(engine::SceneObject& popup) {
        auto& panel = static_cast<engine::RectTransform&>(*popup.GetTransform().Find("Panel"));
        auto corners = panel.WorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }
};

// The items start falling as the home screen fades: the board's picture stays
// hidden until the home screen has gone, then fades in; going home hides it
// before the home screen is back over it.
TEST_F(TransitionsTest, TheBoardShowsOnlyOnceTheHomeScreenHasGone) {
    Launch(5);
    EXPECT_EQ(BoardAlpha(), 0);
    StartLevel();
    Seconds(0.15);
    EXPECT_TRUE(Manager().homeUI->GetObject().ActiveSelf());
    EXPECT_EQ(BoardAlpha(), 0);
    Seconds(0.7);
    EXPECT_FALSE(Manager().homeUI->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(BoardAlpha(), 1);
    Manager().GameBack();
    Seconds(0.15);
    EXPECT_EQ(BoardAlpha(), 0);
}

// The chest opened on the next-level screen covers that screen's card with
// its own, over a dark backdrop of its own (a Fade popup has no cover).
TEST_F(TransitionsTest, TheChestOpenedOnTheNextLevelScreenHidesIt) {
    Launch(6);
    StartLevel();
    Settle();
    Popups().ShowLevelNext(0.4f);
    Seconds(1.5);
    Popups().OpenTreasureOnGame(true);
    Seconds(0.8);
    engine::SceneObject* next = OpenPopup("NextLevel_new");
    engine::SceneObject* chest = OpenPopup("OpenTreasureInGame");
    ASSERT_TRUE(next && chest);
    const engine::Rect behind = CardOf(*next), front = CardOf(*chest);
    EXPECT_LE(front.XMin(), behind.XMin());
    EXPECT_GE(front.XMax(), behind.XMax());
    EXPECT_LE(front.YMin(), behind.YMin());
    EXPECT_GE(front.YMax(), behind.YMax());
    EXPECT_GE(chest->GetComponent<engine::Image>()->color.a, 0.6f);
}

// Closing the time-out leads to the failed popup: the card fades under the
// cover as the new one grows, and its bubble goes at once.
TEST_F(TransitionsTest, ClosingATimeOutCrossFadesTwoCardsNotThree) {
    Launch(5);
    StartLevel();
    Settle();
    CommonUtil::NoteCurrentDatetime("TimeOutDailyKey");
    Play().OnGameTimeOut();
    Seconds(3.2);
    LevelTimeOut& timeOut = *OpenPopup("LevelTimeOut")->GetComponent<LevelTimeOut>();
    timeOut.PreeClose();
    Seconds(0.5);
    EXPECT_TRUE(timeOut.cloudGo->ActiveSelf());
    timeOut.PreeClose();
    Frames(3);
    EXPECT_FALSE(timeOut.cloudGo->ActiveSelf());
    // What is drawn of the leaving card lies under the cover.
    const auto* cover = &Popups().cover->GetTransform();
    EXPECT_LT(timeOut.GetTransform().SiblingIndex(), cover->SiblingIndex());
    EXPECT_GT(OpenPopup("LevelFailed")->GetTransform().SiblingIndex(), cover->SiblingIndex());
}

}  // namespace
}  // namespace game::testing

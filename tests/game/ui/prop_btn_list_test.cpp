/*
 * Presses the tip, freeze and recall boosters in a level and follows what each changes: its count,
 * the tray, the board, the timer and the tracked events. A tip or a recall that acts sets
 * functionTime, a lock of about a second that holds back both of them but lets a freeze through. A
 * press that cannot act spends nothing, and one with no boosters left opens the purchase offer.
 */
#include <gtest/gtest.h>

#include "tests/game/ui/booster_fixture.h"
#include "tests/game/scene/tracked_events.h"

namespace game::testing {
namespace {

using PropBtnListTest = BoosterFixture;

TEST_F(PropBtnListTest, CountsShowTheirNumberOrAPlusAndFollowEveryChange) {
    Begin(3);
    EXPECT_EQ(Bar().tipFreeCount->text, "6");
    EXPECT_EQ(Bar().freezeFreeCount->text, "6");
    EXPECT_EQ(Bar().recallFreeCount->text, "6");
    // Six uses bring the count from 6 to 0, and zero is shown as a plus.
    for (int i = 0; i < 6; ++i) GameUserData::instance().UseRecall();
    EXPECT_EQ(Bar().recallFreeCount->text, "+");
    GameUserData::instance().AddRecallCount(2);  // a chest or the treasure prop
    EXPECT_EQ(Bar().recallFreeCount->text, "2");
    GameUserData::instance().AddFreeCount(0, -9, 0, 0);  // no positive amount: nothing changes
    EXPECT_EQ(Bar().freezeFreeCount->text, "6");
    // One positive amount lets the whole call through, negative ones included: tip goes from 6 to
    // 7, while freeze loses 9 from its 6 and shows the plus.
    GameUserData::instance().AddFreeCount(1, -9, 0, 0);
    EXPECT_EQ(Bar().freezeFreeCount->text, "+");
    EXPECT_EQ(Bar().tipFreeCount->text, "7");
}

TEST_F(PropBtnListTest, TheButtonsAreHiddenOnTheFirstLevelOnly) {
    for (int level : {1, 2}) {
        Launch(level);
        StartLevel();
        EXPECT_EQ(Bar().tipBtn->ActiveSelf(), level > 1) << level;
        EXPECT_EQ(Bar().freezeBtn->ActiveSelf(), level > 1) << level;
        EXPECT_EQ(Bar().recallBtn->ActiveSelf(), level > 1) << level;
        // Each level gets a world of its own, so nothing of level 1 is left when level 2 is
        // launched.
        world.reset();
    }
}

TEST_F(PropBtnListTest, ATipLocksTheBarForASecondThenCompletesTheRestingItemsPair) {
    Begin(4);
    // Counted before the first tip, since that tip already takes an item off the board.
    std::size_t board = Board().allChess.size();
    TapTip();  // empty tray: an item of the last board item's kind flies in
    EXPECT_EQ(Tray().Count(), 1);
    EXPECT_EQ(Counts().autoTipCount, 5);
    EXPECT_TRUE(Bar().functionTime);
    Seconds(0.5);
    TapTip();  // within the second: nothing
    EXPECT_EQ(Counts().autoTipCount, 5);
    EXPECT_EQ(Tray().Count(), 1);
    // With the 0.5 s before, at least 1.1 s have gone by since the first tip, just past the lock.
    Seconds(0.6);
    EXPECT_FALSE(Bar().functionTime);
    TapTip();  // one item resting in the tray: its partner comes and the pair clears
    EXPECT_EQ(Counts().autoTipCount, 4);
    Seconds(1.2);
    EXPECT_EQ(Tray().Count(), 0);
    // One item left with each tip that acted, two in all. The tap refused in between took none and
    // is not among the tracked events either.
    EXPECT_EQ(Board().allChess.size(), board - 2);
    EXPECT_EQ(Tracked("prop_use_tip level=4"), 2);
}

TEST_F(PropBtnListTest, NothingIsSpentWhenTheTrayCannotAct) {
    Begin(4);
    // Two different kinds in the tray: the tip has nothing to complete.
    Tray().SendChessToIndex(*KindOnBoard(0)[0], 0);
    // The tray is filled by hand here: each item is sent to its slot and then taken off the
    // board's list.
    Board().RemoveChess(*Tray().chessList[0]);
    Tray().SendChessToIndex(*KindOnBoard(1)[0], 1);
    Board().RemoveChess(*Tray().chessList[1]);
    Seconds(0.5);
    Bar().PressTip();
    EXPECT_EQ(Counts().autoTipCount, 6);
    EXPECT_FALSE(Bar().functionTime);
    // Empty tray: nothing to recall.
    Tray().ResetAllChess();
    Seconds(1.0);
    TapRecall();
    EXPECT_EQ(Counts().recallCount, 6);
    EXPECT_FALSE(Bar().functionTime);
    // The text is the common start of the event names, so one check covers the refused tip and the
    // refused recall.
    EXPECT_EQ(Tracked("prop_use"), 0);
}

TEST_F(PropBtnListTest, ARecallSendsTheLastTrayItemBackAndLocksTheBar) {
    Begin(4);
    ChessItem& item = *Board().allChess.front();
    Play().AddChess(item);
    TapRecall();  // still flying to its slot: it cannot be recalled
    EXPECT_EQ(Counts().recallCount, 6);
    Seconds(0.5);
    TapRecall();
    EXPECT_EQ(Counts().recallCount, 5);
    EXPECT_EQ(Tray().Count(), 0);
    EXPECT_EQ(item.statusType, ChessItem::StatusType::normal);
    // The item was the front of the board's list and comes back at its end.
    EXPECT_EQ(Board().allChess.back().Get(), &item);
    EXPECT_TRUE(Bar().functionTime);
    TapTip();  // the lock holds tip too
    EXPECT_EQ(Counts().autoTipCount, 6);
}

TEST_F(PropBtnListTest, AFreezeCannotBeStackedUntilAPairClears) {
    Begin(4);
    TapTip();  // the lock and
    TapFreeze();  // freeze goes through it
    EXPECT_EQ(Counts().freezeCount, 5);
    EXPECT_EQ(Timer().freezeLeftTime, 10);
    EXPECT_EQ(Tracked("prop_use_freeze level=4"), 1);
    // Past the tip's lock and about two seconds into the ten of the freeze.
    Seconds(2.1);
    TapFreeze();  // still held, no clear since: nothing
    EXPECT_EQ(Counts().freezeCount, 5);
    int held = Timer().freezeLeftTime;
    EXPECT_LT(held, 10);
    ASSERT_EQ(Tray().Count(), 1);  // the tip's item: its partner clears the pair
    // The id of the item in the tray picks its kind, so the item added is its partner.
    Play().AddChess(*KindOnBoard(Tray().chessList[0]->id)[0]);
    Seconds(1.2);
    ASSERT_EQ(Tray().Count(), 0);
    TapFreeze();
    EXPECT_EQ(Counts().freezeCount, 4);
    // The second freeze adds to what is left of the first. Starting afresh from 10 would not give
    // more than 10.
    EXPECT_GT(Timer().freezeLeftTime, 10);
}

TEST_F(PropBtnListTest, PressesDoNothingOnceTheLevelIsNoLongerPlayed) {
    Begin(4);
    Timer().leftTime = 1;
    Seconds(1.5);
    ASSERT_FALSE(Play().isPlaying);
    // The handlers are called directly, so the refusal is their own, whatever may lie over the
    // buttons by now.
    Bar().PressTip();
    Bar().PressFreeze();
    Bar().PressRecall();
    EXPECT_EQ(Counts().autoTipCount, 6);
    EXPECT_EQ(Counts().freezeCount, 6);
    EXPECT_EQ(Counts().recallCount, 6);
    EXPECT_EQ(Offer(), nullptr);
}

TEST_F(PropBtnListTest, TheLockDoesNotOutliveALevelLeftDuringIt) {
    Begin(4);
    TapTip();
    ASSERT_TRUE(Bar().functionTime);
    // The level is left while the lock still runs, so the lock cannot have ended there by itself.
    Manager().GameBack();
    Seconds(0.5);
    Manager().GameStart();
    Frames(1);
    Settle();
    EXPECT_FALSE(Bar().functionTime);
    int before = Counts().autoTipCount;
    Bar().PressTip();
    // A spent tip shows that the new level really accepts presses, beyond the flag being down.
    EXPECT_EQ(Counts().autoTipCount, before - 1);
}

TEST_F(PropBtnListTest, ABoosterAtZeroOffersItsPurchaseInstead) {
    Begin(4);
    Counts().autoTipCount = 0;
    Counts().freezeCount = 0;
    // Recall starts below zero to show that a negative count leads to the offer just as zero does.
    Counts().recallCount = -1;
    struct Case {
        engine::Ref<engine::SceneObject> button;
        BuyProp::BuyHintType type;
    } cases[] = {{Bar().tipBtn, BuyProp::BuyHintType::tip},
                 {Bar().freezeBtn, BuyProp::BuyHintType::freeze},
                 {Bar().recallBtn, BuyProp::BuyHintType::recall}};
    for (const Case& c : cases) {
        TapWidget(*c.button);
        ASSERT_NE(Offer(), nullptr);
        EXPECT_EQ(Offer()->currentType, c.type);
        EXPECT_EQ(Tray().Count(), 0);
        Popups().CloseBuyProp();
        Seconds(0.3);
        EXPECT_EQ(Offer(), nullptr);
    }
    // The freeze tap only opened its offer, and no freeze was started.
    EXPECT_EQ(Timer().freezeLeftTime, 0);
}

}  // namespace
}  // namespace game::testing

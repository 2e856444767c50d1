/*
 * Tests the magnet prop from choosing its items to leaving the screen. ChooseItems is checked on
 * its own for which pairs it picks; the other tests start the magnet through ShowMagent or by
 * clearing a magnet pair, then step through its flight by time. While it is present, taps and the
 * clock are held, and both must be released when it has gone. The waits follow one schedule: 0.8 s
 * in, 0.1 s for each item, 0.3 s of rest and about 0.8 s out.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/core/ray_cast.h"
#include "game/props/magent_chess.h"
#include "tests/game/props/props_fixture.h"

namespace game::testing {
namespace {

class MagnetTest : public PropsFixture {
protected:
    // The magnet is a clone of the template at the scene root, so it is found by name; null means
    // it has not come yet or has already left.
    engine::SceneObject* Magnet() {
        for (engine::SceneObject* root : world->engine.GetScene().RootObjects())
            if (root->Name() == PropManager::Instance().magnetTemplate->Name() + "(Clone)") return root;
        return nullptr;
    }
    std::vector<int> Ids(const std::vector<engine::Ref<ChessItem>>& items) {
        std::vector<int> ids;
        for (const auto& item : items) ids.push_back(item->id);
        return ids;
    }
    // Gathered items become children of the magnet, so this counts what it carries; without a
    // magnet the list is empty.
    std::vector<ChessItem*> Held() {
        std::vector<ChessItem*> out;
        if (engine::SceneObject* magnet = Magnet())
            for (ChessItem* item : magnet->GetComponentsInChildren<ChessItem>(true)) out.push_back(item);
        return out;
    }
};

TEST_F(MagnetTest, ItTakesTheThreeCompletePairsWithTheLowestIdsInIdOrder) {
    Begin();
    ASSERT_GE(Play().levelData.amount, 5);
    EXPECT_EQ(Ids(MagentChess::ChooseItems(Board(), Play().levelData.amount)), (std::vector<int>{0, 0, 1, 1, 2, 2}));
}

TEST_F(MagnetTest, ItNeverTakesAKindWithAnItemInTheTray) {
    Begin();
    int amount = Play().levelData.amount;
    // Kinds 0 and 1 cleared, one item of kind 2 in the tray.
    for (int kind : {0, 1}) {
        PickPair(kind);
        Seconds(1.2);
    }
    Play().AddChess(*KindOnBoard(2).front());
    Seconds(0.4);
    // Kind 2 still has an item on the board, but its partner is in the tray, so the choice starts
    // at kind 3.
    EXPECT_EQ(Ids(MagentChess::ChooseItems(Board(), amount)), (std::vector<int>{3, 3, 4, 4, 5, 5}));
    // With only two complete pairs left, it takes just those four.
    for (int kind = 6; kind < amount; ++kind) {
        for (ChessItem* item : KindOnBoard(kind)) Board().RemoveChess(*item);
    }
    // With kind 5 and those from 6 upwards removed, only kinds 3 and 4 are complete; the single
    // item of kind 2 is still passed over.
    for (ChessItem* item : KindOnBoard(5)) Board().RemoveChess(*item);
    EXPECT_EQ(Ids(MagentChess::ChooseItems(Board(), amount)), (std::vector<int>{3, 3, 4, 4}));
}

TEST_F(MagnetTest, ItFliesInGathersAndFliesOutWithTapsAndClockHeld) {
    Begin();
    // Noted before the flight, because gathered items leave the board's list and could not be
    // looked up there afterwards.
    std::vector<ChessItem*> chosen;
    for (int kind : {0, 1, 2})
        for (ChessItem* item : KindOnBoard(kind)) chosen.push_back(item);
    std::size_t board = Board().allChess.size();
    int left = Timer().leftTime;
    ChessItem& other = *KindOnBoard(3).front();

    double start = world->engine.Time().Time();
    Play().ShowMagent();
    ASSERT_TRUE(Magnet());
    EXPECT_FALSE(RayCast::isCanClick);
    EXPECT_TRUE(Timer().isTimePause);
    Tap(other);  // ignored
    EXPECT_EQ(other.statusType, ChessItem::StatusType::normal);
    // Just short of the 0.8 s flight in, so nothing may have been taken yet.
    Seconds(0.78);
    EXPECT_EQ(Board().allChess.size(), board);  // still flying in
    Seconds(0.05 + 0.6);                        // arrived; six items, one every 0.1 s
    EXPECT_EQ(Board().allChess.size(), board - 6);
    for (ChessItem* item : chosen) {
        EXPECT_TRUE(item->isMangentItem);
        EXPECT_FALSE(item->GetComponent<engine::Collider>()->Enabled());
        EXPECT_TRUE(item->GetComponent<engine::Rigidbody>()->IsKinematic());
    }
    EXPECT_EQ(Held().size(), 6u);
    // About 2.43 s have passed by now: the flight out began near 1.7 s and ends near 2.5 s.
    Seconds(0.3 + 0.7);
    ASSERT_TRUE(Magnet());  // leaving
    EXPECT_FALSE(RayCast::isCanClick);
    for (int frame = 0; frame < 30 && Magnet(); ++frame) Frames(1);
    EXPECT_FALSE(Magnet());
    EXPECT_NEAR(world->engine.Time().Time() - start, 2.5, 0.1);
    EXPECT_TRUE(RayCast::isCanClick);
    EXPECT_FALSE(Timer().isTimePause);
    EXPECT_EQ(Timer().leftTime, left);  // the clock stood still throughout
    // Gathered items give nothing: no clear, no stars.
    EXPECT_EQ(Play().gamePlayUI->animID, 0);
    EXPECT_EQ(Play().gamePlayUI->starCount, 0);
}

TEST_F(MagnetTest, WithNoCompletePairItArrivesWaitsAndLeaves) {
    Begin();
    int amount = Play().levelData.amount;
    // Taking one item of each kind leaves only single items, so there is no pair to choose.
    for (int kind = 0; kind < amount; ++kind) Board().RemoveChess(*KindOnBoard(kind).front());
    std::size_t board = Board().allChess.size();
    Play().ShowMagent();
    // With nothing to gather the visit lasts 0.8 + 0.3 + 0.8 = 1.9 s, so taps are still blocked at
    // 1.85 s and free again at 1.95 s.
    Seconds(1.85);
    EXPECT_FALSE(RayCast::isCanClick);
    Seconds(0.1);
    EXPECT_TRUE(RayCast::isCanClick);
    EXPECT_EQ(Board().allChess.size(), board);
}

TEST_F(MagnetTest, TakingTheLastItemsWinsTheLevelAsTheMagnetLeaves) {
    Begin();
    int amount = Play().levelData.amount;
    // Clears all kinds but the last two, which leaves the four items the magnet will take.
    for (int kind = 0; kind + 2 < amount; ++kind) {
        PickPair(kind);
        Seconds(1.2);
    }
    ASSERT_EQ(Board().allChess.size(), 4u);
    int level = Manager().maxLevelID;
    Play().ShowMagent();
    // Four items take 0.4 s, so the magnet starts to leave at 1.5 s. At 1.65 s the level is
    // already won, while the flight out still has over half a second to go.
    Seconds(0.8 + 0.4 + 0.3 + 0.15);  // the waits end on frames
    EXPECT_EQ(Manager().maxLevelID, level + 1);
    EXPECT_TRUE(Magnet());  // still on its way out
}

TEST_F(MagnetTest, AClearedMagnetPairCallsTheMagnet) {
    BeginWithProps();
    PropManager& props = PropManager::Instance();
    props.bindTypeDic = {{props.magnetTemplate, PropType::Magnet}};
    int magnet = -1;
    // A board need not hold a magnet pair, so the level is restarted until one does, at most 60
    // times.
    for (int tries = 0; tries < 60 && magnet < 0; ++tries) {
        Manager().GameRestart();
        for (ChessItem* item : PropItems()) magnet = item->propType == PropType::Magnet ? item->id : magnet;
    }
    ASSERT_GE(magnet, 0);
    Settle();
    const int clears = Play().gamePlayUI->animID;
    PickPair(magnet);
    Seconds(0.6);
    EXPECT_TRUE(Magnet());
    // Longer than a full visit of about 2.5 s with six items.
    Seconds(3);
    EXPECT_FALSE(Magnet());
    // Only the picked magnet pair counts as a clear; the items it gathers add nothing.
    EXPECT_EQ(Play().gamePlayUI->animID, clears + 1);
}

}  // namespace
}  // namespace game::testing

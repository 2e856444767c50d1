/*
 * Follows items from the board into the tray: two of a kind clear, another kind sends the first
 * one back, and some taps are refused. Tests tap items the camera can see, or hand them over
 * directly, then advance the game by short spans and look at the state in between. Those spans are
 * cut to the flight and clear animations and add up within a test, so a change to one moves every
 * check after it.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "tests/game/scene/game_fixture.h"

namespace game::testing {
namespace {

class TrayTest : public GameFixture {
protected:
    // A level of ordinary pairs, settled.
    void Begin(int level = 4) {
        Launch(level);
        StartLevel();
        Settle();
    }
    // A pair, both of whose items the camera sees first along their rays.
    std::vector<ChessItem*> VisiblePair() {
        // Returns an empty list when no kind has both items in sight, so tests assert on the
        // result before indexing it.
        for (const auto& candidate : Board().allChess) {
            std::vector<ChessItem*> pair = KindOnBoard(candidate->id);
            if (pair.size() == 2 && Visible(*pair[0]) && Visible(*pair[1])) return pair;
        }
        return {};
    }
    // True only if the first collider on the ray belongs to this very item; another item of the
    // same kind in front does not count.
    bool Visible(const ChessItem& item) {
        auto hit = engine::Physics::Raycast(Game().playCamera->ScreenPointToRay(ScreenPointOf(item)));
        return hit && &hit->collider->GetObject() == &item.GetObject();
    }
    // Counts items still in the scene, including those that have already left the board and tray
    // lists.
    int FindObjectsOfTypeCount() {
        return static_cast<int>(world->engine.GetScene().FindObjectsOfType<ChessItem>().size());
    }
    ChessItem* VisibleOtherKind(int id) {
        for (const auto& item : Board().allChess)
            if (item->id != id && Visible(*item)) return item.Get();
        return nullptr;
    }
};

TEST_F(TrayTest, APairClearsAtItsMidpointAFewTenthsAfterTheSecondLands) {
    Begin();
    std::vector<ChessItem*> pair = VisiblePair();
    ASSERT_EQ(pair.size(), 2u);
    // Held as Ref because both items are destroyed during the test. A Ref then tests as false,
    // where a raw pointer would dangle.
    engine::Ref<ChessItem> first = pair[0], second = pair[1];
    Tap(*first);
    EXPECT_EQ(first->statusType, ChessItem::StatusType::buffer);
    EXPECT_EQ(first->GetObject().Layer(), ChessItem::kTrayLayer);
    EXPECT_FALSE(first->GetComponent<engine::Rigidbody>());
    Seconds(0.35);
    EXPECT_FALSE(first->isMoving);
    EXPECT_EQ(first->Parent().Position(), Tray().SlotPosition(0));
    Tap(*second);
    Seconds(0.32);  // landed in slot 1
    ASSERT_TRUE(second);
    EXPECT_TRUE(Tray().chessList.empty());  // found as a pair at once
    // Counted from the second tap, 0.52 s have passed here and both items still exist; at 0.77 s
    // they are gone.
    Seconds(0.2);   // apart and together again
    EXPECT_TRUE(first && second);
    Seconds(0.25);  // shrunk away: the items are gone, their models stay until the board is cleared
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    // Each kind has two items, so a level with an amount of 10 starts with 20 and has 18 after one
    // pair.
    EXPECT_EQ(Board().allChess.size(), static_cast<std::size_t>(2 * Play().levelData.amount - 2));
}

TEST_F(TrayTest, AnItemOfAnotherKindSendsTheFirstBackToItsSpawnPoint) {
    Begin();
    std::vector<ChessItem*> pair = VisiblePair();
    ASSERT_FALSE(pair.empty());
    ChessItem& first = *pair[0];
    Tap(first);
    Seconds(0.35);
    ChessItem* other = VisibleOtherKind(first.id);
    ASSERT_TRUE(other);
    Tap(*other);
    EXPECT_EQ(first.statusType, ChessItem::StatusType::normal);
    ASSERT_EQ(Tray().chessList.size(), 1u);
    EXPECT_EQ(Tray().chessList[0].Get(), other);
    // The returned item is appended to the board list, not put back at its old index.
    EXPECT_EQ(Board().allChess.back().Get(), &first);
    Seconds(0.61);  // 0.1 s wait and 0.5 s on the way
    engine::Vec3 p = first.GetTransform().Position();
    EXPECT_NEAR(p.x, first.originPos.x, 0.05f);
    EXPECT_NEAR(p.z, first.originPos.z, 0.05f);
    EXPECT_TRUE(first.GetComponent<engine::Rigidbody>());
    EXPECT_EQ(first.GetObject().Layer(), ChessItem::kBoardLayer);
}

TEST_F(TrayTest, APickWhileTheOnlyTrayItemFliesIsRefused) {
    Begin();
    std::vector<ChessItem*> pair = VisiblePair();
    ASSERT_FALSE(pair.empty());
    Tap(*pair[0]);
    // The second tap only tests the refusal while the first item is still on its way, so this has
    // to hold first.
    ASSERT_TRUE(pair[0]->isMoving);
    Tap(*pair[1]);
    EXPECT_EQ(pair[1]->statusType, ChessItem::StatusType::normal);
    EXPECT_EQ(Tray().chessList.size(), 1u);
    // A refused item must not drop out of the board list, or it could never be picked later.
    EXPECT_NE(std::find(Board().allChess.begin(), Board().allChess.end(), pair[1]), Board().allChess.end());
}

TEST_F(TrayTest, ATapOnAnItemInTheTrayIsIgnored) {
    Begin();
    std::vector<ChessItem*> pair = VisiblePair();
    ASSERT_FALSE(pair.empty());
    Tap(*pair[0]);
    Seconds(0.35);
    Tap(*pair[0]);
    EXPECT_EQ(Tray().chessList.size(), 1u);
    EXPECT_EQ(pair[0]->statusType, ChessItem::StatusType::buffer);
}

TEST_F(TrayTest, InTheFirstTwoLevelsTheLastLandingPairWinsAtOnce) {
    for (int level : {1, 2}) {
        Begin(level);
        int amount = static_cast<int>(Board().allChess.size()) / 2;
        for (int kind = 0; kind < amount; ++kind) {
            std::vector<ChessItem*> pair = KindOnBoard(kind);
            ASSERT_EQ(pair.size(), 2u);
            // Handed over directly instead of tapped, so it does not matter whether the camera
            // sees the item.
            Play().AddChess(*pair[0]);
            Seconds(0.35);
            Play().AddChess(*pair[1]);
            // No such wait after the last pair: the win has to be seen 0.34 s after its second
            // item, while that pair is still clearing.
            if (kind + 1 < amount) Seconds(1.2);  // past the jaws
        }
        Seconds(0.34);
        EXPECT_FALSE(Play().isPlaying) << level;
        EXPECT_EQ(Manager().maxLevelID, level + 1);
        EXPECT_FLOAT_EQ(GamePlayUI::leaveTime, Timer().GetLeaveTime());  // the HUD took the win
        // The last pair's clear animation is still running.
        EXPECT_EQ(FindObjectsOfTypeCount(), 2) << level;
        world.reset();
    }
}

}  // namespace
}  // namespace game::testing

/*
 * Drives item picking with pointer events and checks the highlight, the picker's target and the
 * tray. A press highlights the item under the finger, a move hands the highlight on or ends it,
 * and the lift decides what is taken. World points are projected through the play camera to get
 * finger positions, so a test names an item or a floor point rather than pixels. Floor taps get
 * their own cases: beside one item the tap picks it, between two close ones it picks neither.
 */
#include <gtest/gtest.h>

#include "engine/input/pointer_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/core/ray_cast.h"
#include "game/data/level_data_manager.h"
#include "tests/game/scene/game_fixture.h"

namespace game::testing {
namespace {

using Kind = engine::PointerEvent::Kind;

class TouchPickingTest : public GameFixture {
protected:
    // Settling comes last because a finger position is computed once per event; an item still
    // falling could have left that point before the event is handled.
    void Begin(int level) {
        Launch(level);
        StartLevel();
        Settle();
    }
    // Pushing only queues the event; the frame after it lets the game handle it, so callers can
    // check the outcome at once. The same pointer id in each call makes Down, Move and Up one
    // drag.
    void Pointer(Kind kind, engine::Vec2 at) {
        engine::PointerInput::Push({kind, 0, at});
        Frames(1);
    }
    engine::Vec2 OnScreen(engine::Vec3 point) {
        engine::Vec3 p = Game().playCamera->WorldToScreenPoint(point);
        return {p.x, p.y};
    }
    // The ray has no layer mask, so an item in front of the floor point is hit first and gives
    // false. Layer 8 is the floor's.
    bool FirstHitIsFloor(engine::Vec3 floorPoint) {
        auto hit = engine::Physics::Raycast(Game().playCamera->ScreenPointToRay(OnScreen(floorPoint)));
        return hit && hit->collider->GetObject().Layer() == 8;
    }
    // Two guided-level items of different kinds, both in sight.
    std::pair<ChessItem*, ChessItem*> TwoKinds() {
        // The board must not be empty. With a single kind on it the second pointer is null, which
        // callers assert against before use.
        ChessItem* a = Board().allChess.front().Get();
        for (const auto& item : Board().allChess)
            if (item->id != a->id) return {a, item.Get()};
        return {a, nullptr};
    }
};

TEST_F(TouchPickingTest, PressSlideAndLiftPicksTheItemUnderTheFingerNotTheFirst) {
    Begin(1);
    auto [first, second] = TwoKinds();
    ASSERT_TRUE(second);
    Pointer(Kind::Down, ScreenPointOf(*first));
    EXPECT_TRUE(first->isTouch);
    EXPECT_EQ(Game().picker->targetChess.Get(), first);
    Seconds(0.5);
    EXPECT_NEAR(first->GetTransform().LocalScale().x, 1.5f, 1e-3f);  // grown within 0.5 s

    Pointer(Kind::Move, ScreenPointOf(*second));
    EXPECT_FALSE(first->isTouch);
    EXPECT_TRUE(second->isTouch);
    Pointer(Kind::Up, ScreenPointOf(*second));
    EXPECT_EQ(second->statusType, ChessItem::StatusType::buffer);
    EXPECT_EQ(first->statusType, ChessItem::StatusType::normal);
    EXPECT_FALSE(second->isTouch);  // the end of the drag ends the highlight
    EXPECT_FALSE(Game().picker->targetChess);
    ASSERT_EQ(Tray().chessList.size(), 1u);
    EXPECT_EQ(Tray().chessList.front().Get(), second);
}

TEST_F(TouchPickingTest, ADragOntoBareFloorEndsTheHighlightAndLiftingThereTakesNothing) {
    Begin(1);
    ChessItem& item = *Board().allChess.front();
    engine::Vec3 bare{2.2f, 0, -2.3f};  // beside the board, inside the walls
    ASSERT_TRUE(FirstHitIsFloor(bare));
    Pointer(Kind::Down, ScreenPointOf(item));
    ASSERT_TRUE(item.isTouch);
    Pointer(Kind::Move, OnScreen(bare));
    EXPECT_FALSE(item.isTouch);
    Pointer(Kind::Up, OnScreen(bare));
    EXPECT_TRUE(Tray().chessList.empty());
    EXPECT_EQ(Board().allChess.size(), 6u);
}

TEST_F(TouchPickingTest, DraggingWhereTheRayMeetsNothingKeepsTheHighlightAndLiftingTakesNothing) {
    Begin(1);
    ChessItem& item = *Board().allChess.front();
    Pointer(Kind::Down, ScreenPointOf(item));
    ASSERT_TRUE(item.isTouch);
    // The camera turned to the sky: no ray meets anything.
    engine::Transform& camera = Game().playCamera->GetTransform();
    engine::Vec3 euler = camera.EulerAngles();
    camera.SetEulerAngles({-90, 0, 0});
    // A ray that meets nothing leaves the target as it was, unlike a floor hit, which drops it.
    Pointer(Kind::Move, {100, 100});
    EXPECT_TRUE(item.isTouch);
    EXPECT_EQ(Game().picker->targetChess.Get(), &item);
    Pointer(Kind::Up, {100, 100});
    // Turned back only after the lift's frame, so the lift too is handled with a ray that misses.
    camera.SetEulerAngles(euler);
    EXPECT_FALSE(item.isTouch);
    EXPECT_TRUE(Tray().chessList.empty());
}

TEST_F(TouchPickingTest, AFloorTapBesideALoneItemPicksIt) {
    Launch(1);
    // Index 0 is level 1. The amount is changed after Launch and before StartLevel, so the board
    // is laid out with it.
    LevelDataManager::Instance().models[0].amount = 18;  // the guided board's items at their own size
    StartLevel();
    Settle();
    ChessItem& item = *Board().allChess.back();
    auto bounds = item.GetComponent<engine::Collider>()->GetBounds();
    engine::Vec3 beside = item.GetTransform().Position();
    // Goes 0.08 past the side facing away from x = 0: an item spanning 0.4 to 0.6 is tapped at
    // 0.68, one spanning -0.6 to -0.4 at -0.68.
    beside.x = beside.x > 0 ? bounds.Max().x + 0.08f : bounds.Min().x - 0.08f;
    beside.y = 0;
    ASSERT_TRUE(FirstHitIsFloor(beside));
    Pointer(Kind::Down, OnScreen(beside));
    Pointer(Kind::Up, OnScreen(beside));
    EXPECT_EQ(item.statusType, ChessItem::StatusType::buffer);
}

TEST_F(TouchPickingTest, AFloorTapBetweenTwoCloseItemsPicksNeither) {
    // The guided board's items at their own size (a row of a full board's
    // pairs), which the nudging below is measured for.
    Launch(1);
    LevelDataManager::Instance().models[0].amount = 18;
    StartLevel();
    Settle();
    auto [a, b] = TwoKinds();
    ASSERT_TRUE(b);
    // Right under the camera, where its ray is vertical, the two items side
    // by side, each nudged in until it is within 0.04 of the floor point
    // between them while the point itself stays bare.
    engine::Vec3 gap{0, 0, -0.5f};
    for (auto [item, side] : {std::pair{a, -1.0f}, std::pair{b, 1.0f}}) {
        // Kinematic, so that gravity and contacts do not shift the item during the frames of the
        // search.
        item->GetComponent<engine::Rigidbody>()->SetKinematic(true);
        engine::Vec3 p = item->GetTransform().Position();
        auto bounds = item->GetComponent<engine::Collider>()->GetBounds();
        // The reach runs from the item's position to its face towards the gap; the lift is its
        // height above its lowest point, which stands it on y = 0.
        float reach = side < 0 ? bounds.Max().x - p.x : p.x - bounds.Min().x;
        float lift = p.y - bounds.Min().y;
        bool near = false;
        // The face starts 0.05 from the gap and closes in by 0.005 a step. With a reach of 0.2, d
        // falls from 0.25 towards -0.1.
        for (float d = reach + 0.05f; d > reach - 0.3f && !near; d -= 0.005f) {
            item->GetTransform().SetPosition({gap.x + side * d, lift, gap.z});
            Frames(1);
            // The item now covers the point, so the search has gone too far; near is still false
            // and the assertion below ends the test.
            if (!FirstHitIsFloor(gap)) break;
            for (engine::Collider* c : engine::Physics::OverlapSphere(gap, 0.04f, 1u << 9))
                near = near || &c->GetObject() == &item->GetObject();
        }
        ASSERT_TRUE(near) << item->GetObject().Name();
    }
    ASSERT_TRUE(FirstHitIsFloor(gap));
    Pointer(Kind::Down, OnScreen(gap));
    Pointer(Kind::Up, OnScreen(gap));
    EXPECT_TRUE(Tray().chessList.empty());
}

TEST_F(TouchPickingTest, WhileTapsAreOffHighlightsStillFollowTheFinger) {
    Begin(1);
    ChessItem& item = *Board().allChess.front();
    // From here to DoAfterMagent a lift takes nothing. The tap at the end shows that the same item
    // can be picked once taps are on again.
    Play().DoBeforeMagent();
    Pointer(Kind::Down, ScreenPointOf(item));
    EXPECT_TRUE(item.isTouch);
    Pointer(Kind::Up, ScreenPointOf(item));
    EXPECT_EQ(item.statusType, ChessItem::StatusType::normal);
    EXPECT_TRUE(Tray().chessList.empty());
    Play().DoAfterMagent();
    Tap(item);
    EXPECT_EQ(item.statusType, ChessItem::StatusType::buffer);
}

}  // namespace
}  // namespace game::testing

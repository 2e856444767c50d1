#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/input/pointer_input.h"
#include "engine/log/log_capture.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/data/coins_manager.h"
#include "game/ui/level_time_out.h"
#include "game/util/common_util.h"
#include "game/data/game_progress_manager.h"
#include "game/services/ad_manager.h"
#include "tests/game/scene/game_fixture.h"
#include "tests/game/scene/tracked_events.h"

namespace game::testing {
namespace {

class GamePlayTest : public GameFixture {
protected:
    // Leaves the level started and settled. The guided-level test makes the first two calls
    // itself, because it looks at the state straight after the start.
    void Begin(int level = 4) {
        Launch(level);
        StartLevel();
        Settle();
    }
};

TEST_F(GamePlayTest, ATimeOutAfterTheLastClearDoesNotFailTheLevel) {
    Begin(4);
    int amount = Play().levelData.amount;
    for (int kind = 0; kind + 1 < amount; ++kind) ClearKind(kind);
    ASSERT_TRUE(Play().isPlaying);
    ClearKind(amount - 1, 0.45);  // cleared; its stars are still flying
    EXPECT_TRUE(Play().willPlayEnd);
    Timer().leftTime = 1;
    Play().OnGameTimeOut();
    Seconds(2.0);
    EXPECT_EQ(Tracked("level_fail_time_up"), 0);
    EXPECT_EQ(Tracked("level_success level=4"), 1);
    EXPECT_EQ(Manager().maxLevelID, 5);
    EXPECT_EQ(settings.GetInt("Level-Index"), 5);
}

TEST_F(GamePlayTest, TimingOutAndContinuingAddsSixtySecondsToWhatIsLeft) {
    Begin(4);
    Timer().leftTime = 2;
    Seconds(2.5);
    EXPECT_FALSE(Play().isPlaying);
    EXPECT_EQ(Timer().leftTime, 0);
    EXPECT_EQ(Popups().currentScalePopList.size(), 1u);
    EXPECT_TRUE(OpenPopup("LevelTimeOut"));
    EXPECT_EQ(Tracked("level_fail_time_up level=4"), 1);
    Seconds(3);
    EXPECT_EQ(Popups().currentScalePopList.size(), 1u);  // once
    std::size_t board = Board().allChess.size();
    Play().GameAddLeftTime();
    EXPECT_TRUE(Play().isPlaying);
    EXPECT_EQ(Timer().leftTime, 60);
    EXPECT_EQ(Board().allChess.size(), board);  // the same board
    Timer().leftTime = 5;
    Play().GameAddLeftTime();
    EXPECT_EQ(Timer().leftTime, 65);
    Timer().leftTime = -3;
    Play().AddPlayTime(10);
    EXPECT_EQ(Timer().leftTime, 10);
}

// Time runs out under a finger resting on an item; the finger lifts over the
// popup, and the continue gives the item back its resting size.
TEST_F(GamePlayTest, ContinuingAfterATimeOutEndsTheHighlightOfTheItemUnderTheFinger) {
    Begin(4);
    ChessItem* held = nullptr;
    for (const auto& item : Board().allChess) {
        auto hit = engine::Physics::Raycast(Game().playCamera->ScreenPointToRay(ScreenPointOf(*item)));
        if (hit && &hit->collider->GetObject() == &item->GetObject()) held = item.Get();
    }
    ASSERT_TRUE(held);
    CommonUtil::NoteCurrentDatetime(LevelTimeOut::dailyKey);  // not the day's first: the coin continue
    CoinsManager::Instance().currentCoins = LevelTimeOut::kContinuePrice;
    const engine::Vec2 finger = ScreenPointOf(*held);
    engine::PointerInput::Push({engine::PointerEvent::Kind::Down, 1, finger});
    Timer().leftTime = 1;
    Seconds(1.2);
    ASSERT_TRUE(held->isTouch);
    ASSERT_NEAR(held->GetTransform().LocalScale().x, held->bigScale.x, 1e-3f);
    engine::SceneObject* timeOut = OpenPopup("LevelTimeOut");
    ASSERT_TRUE(timeOut);
    engine::PointerInput::Push({engine::PointerEvent::Kind::Up, 1, finger});
    Seconds(0.5);
    TapWidget(*timeOut->GetComponent<LevelTimeOut>()->coinsButton);
    ASSERT_TRUE(Play().isPlaying);
    EXPECT_FALSE(held->isTouch);
    Seconds(0.6);
    EXPECT_EQ(held->GetTransform().LocalScale(), held->originScale);
}

TEST_F(GamePlayTest, PicksAreRefusedWhileTheJawsMove) {
    Begin(4);
    ClearKind(0, 0.5);  // landed at 0.3, jaws from 0.46
    EXPECT_TRUE(Play().isJaggedAnima);
    ChessItem& next = *Board().allChess.front();
    Play().AddChess(next);
    // A refused pick leaves the item untouched, so the same item can be picked once the jaws have
    // stopped.
    EXPECT_EQ(next.statusType, ChessItem::StatusType::normal);
    Seconds(0.6);
    EXPECT_FALSE(Play().isJaggedAnima);
    Play().AddChess(next);
    EXPECT_EQ(next.statusType, ChessItem::StatusType::buffer);
}

TEST_F(GamePlayTest, OnlyTheFirstClearOfALevelMarksTheAdClock) {
    Begin(4);
    EXPECT_FALSE(settings.HasKey("last_ad_time"));
    ClearKind(0);
    const std::string marked = settings.GetString("last_ad_time");
    EXPECT_FALSE(marked.empty());
    ClearKind(1);  // more than a second later: a second mark would show
    EXPECT_EQ(settings.GetString("last_ad_time"), marked);
    EXPECT_EQ(Timer().comboRate, 3);  // two quick clears
}

TEST_F(GamePlayTest, TheResetPropThrowsTheBoardUpThenTradesPlaces) {
    Begin(4);
    ChessItem& inTray = *Board().allChess.front();
    Play().AddChess(inTray);
    // Long enough for the item to land in its slot, so the position noted next is its resting
    // place.
    Seconds(0.35);
    engine::Vec3 trayPos = inTray.GetTransform().Position();
    Play().ChangePositionWithBoom();
    Frames(2);
    int rising = 0;
    // Counts items thrown upwards faster than 3, passing over any that have no body. More than
    // half is enough, as not every item has to rise.
    for (const auto& item : Board().allChess)
        if (item->rigid && item->rigid->Velocity().y > 3) ++rising;
    EXPECT_GT(rising, static_cast<int>(Board().allChess.size()) / 2);
    Seconds(0.5);  // the shuffle has started: colliders off while gliding
    for (const auto& item : Board().allChess) EXPECT_FALSE(item->GetComponent<engine::Collider>()->Enabled());
    Seconds(1.1);
    for (const auto& item : Board().allChess) EXPECT_TRUE(item->GetComponent<engine::Collider>()->Enabled());
    // The item in the tray takes no part in the trade and must be exactly where it was.
    EXPECT_EQ(inTray.GetTransform().Position(), trayPos);
}

// Every draw of the throw is a whole speed: sideways from -6 to 5, upwards
// from 14 to 19.
TEST_F(GamePlayTest, TheResetThrowDrawsWholeSpeedsInItsRanges) {
    Begin(4);
    engine::Vec3 least{100, 100, 100}, most{-100, -100, -100};
    for (int throwCount = 0; throwCount < 20; ++throwCount) {
        for (const auto& item : Board().allChess) item->rigid->SetVelocity({0, 0, 0});
        Play().ExplodTheItems();
        for (const auto& item : Board().allChess) {
            engine::Vec3 v = item->rigid->Velocity();
            for (float c : {v.x, v.y, v.z}) EXPECT_EQ(c, std::round(c));
            least = {std::min(least.x, v.x), std::min(least.y, v.y), std::min(least.z, v.z)};
            most = {std::max(most.x, v.x), std::max(most.y, v.y), std::max(most.z, v.z)};
        }
    }
    EXPECT_EQ(least.x, -6);
    EXPECT_EQ(most.x, 5);
    EXPECT_EQ(least.y, 14);
    EXPECT_EQ(most.y, 19);
    EXPECT_EQ(least.z, -6);
    EXPECT_EQ(most.z, 5);
}

// Taken to the tray while gliding, then sent back by an item of another
// kind: it lands solid and a tap picks it again.
TEST_F(GamePlayTest, AnItemTakenDuringTheResetGlideComesBackSolidAndPickable) {
    Begin(4);
    Play().ChangePositionWithBoom();
    Seconds(0.7);  // gliding, colliders off
    ChessItem& taken = *Board().allChess.front();
    ASSERT_FALSE(taken.GetComponent<engine::Collider>()->Enabled());
    Play().AddChess(taken);
    Seconds(0.35);
    ChessItem* other = nullptr;
    for (const auto& item : Board().allChess)
        if (item->id != taken.id) other = item.Get();
    ASSERT_TRUE(other);
    Play().AddChess(*other);  // sends the first one back
    ASSERT_EQ(taken.statusType, ChessItem::StatusType::normal);
    Seconds(3.0);
    EXPECT_TRUE(taken.GetComponent<engine::Collider>()->Enabled());
    EXPECT_GT(taken.GetTransform().Position().y, 0.0f);  // on the floor, not through it
    Tray().RecallOneChess();  // the other one back too: an empty tray for the tap
    Seconds(1.0);
    ASSERT_EQ(Tray().Count(), 0);
    Tap(taken);
    EXPECT_EQ(taken.statusType, ChessItem::StatusType::buffer);
}

TEST_F(GamePlayTest, TheGuidedLevelShowsTheHandUntilTwoItemsHaveGone) {
    Launch(1);
    StartLevel();
    const engine::SceneObject& hand = *Play().gamePlayUI->helpHead;
    EXPECT_FALSE(hand.ActiveSelf());
    Seconds(0.6);
    EXPECT_TRUE(hand.ActiveSelf());
    Play().AddChess(*Board().allChess.back());
    EXPECT_TRUE(hand.ActiveSelf());
    // Lets the first item land, so that its kind can be read from the tray to find its partner on
    // the board.
    Seconds(0.35);
    Play().AddChess(*KindOnBoard(Tray().chessList[0]->id)[0]);
    EXPECT_FALSE(hand.ActiveSelf());
}

// The hand points at what completes the player's pick, not at the last item
// of the list; after a wrong pair it never points at the item flying back
// out of the tray; and it stays over its item while that moves.
TEST_F(GamePlayTest, TheHandFollowsThePlayersChoiceAndNeverPointsIntoTheTray) {
    Launch(1);
    StartLevel();
    Seconds(0.6);
    const engine::SceneObject& hand = *Play().gamePlayUI->helpHead;
    auto pointsAt = [&](const ChessItem& item) {
        const engine::Vec3 at = hand.GetTransform().Position();
        const engine::Vec2 item2d = ScreenPointOf(item);
        return std::abs(at.x - item2d.x) < 3 && std::abs(at.y - item2d.y) < 3;
    };
    ASSERT_TRUE(hand.ActiveSelf());
    EXPECT_TRUE(pointsAt(*Board().allChess.back()));
    EXPECT_EQ(Board().allChess.back()->id, 0);

    // The player picks a kind the hand did not show: it moves to that kind's partner.
    ChessItem& first = *KindOnBoard(1)[0];
    Play().AddChess(first);
    ASSERT_EQ(Play().helpTarget->id, 1);
    Seconds(0.4);
    ASSERT_TRUE(hand.ActiveSelf());
    EXPECT_TRUE(pointsAt(*KindOnBoard(1)[0]));

    // A wrong pair: the first one flies back; the hand shows the new one's partner.
    Play().AddChess(*KindOnBoard(2)[0]);
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        ASSERT_TRUE(Play().helpTarget);
        EXPECT_NE(Play().helpTarget.Get(), &first) << "frame " << frame;
        EXPECT_EQ(Play().helpTarget->id, 2);
        EXPECT_TRUE(pointsAt(*Play().helpTarget)) << "frame " << frame;
    }
    EXPECT_FALSE(pointsAt(first));
}

TEST_F(GamePlayTest, LeavingSavesAnUnfinishedLevelAndClearsAFinishedOne) {
    Begin(4);
    Manager().GameBack();
    // Kept as a copy, so the same file can be looked for again after the second GameBack.
    const std::filesystem::path saved = GameProgressManager::Instance().path;
    EXPECT_TRUE(std::filesystem::exists(saved));
    EXPECT_FALSE(Play().isPlaying);
    Frames(1);
    EXPECT_TRUE(Board().allChess.empty());
    Seconds(0.3);
    EXPECT_TRUE(Manager().homeUI->GetObject().ActiveInHierarchy());
    // Searches the whole scene and not just the board's list, so an item left behind elsewhere
    // would show up.
    EXPECT_TRUE(world->engine.GetScene().FindObjectsOfType<ChessItem>().empty());
    Manager().GameStart();
    Frames(1);
    // Finishes the resumed level, so this time leaving has to remove the saved file.
    Play().OnGameOver(true);
    Manager().GameBack();
    EXPECT_FALSE(std::filesystem::exists(saved));
}

TEST_F(GamePlayTest, PassingBooksTheNextLevelAndReportsIt) {
    Begin(5);
    engine::LogCapture log;
    Play().OnGameOver(true);
    Play().OnGameOver(true);  // a level ends once
    EXPECT_EQ(Manager().maxLevelID, 6);
    EXPECT_EQ(Manager().currentLevelID, 5);
    EXPECT_EQ(settings.GetInt("Level-Index"), 6);
    int reports = 0;
    for (const auto& entry : log.Entries()) reports += entry.text == "[Null]:Reporting score: 6";
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(GameManager::EachLevelUnlockChessProgress(Manager().currentLevelID), 34);
    Manager().GameNext();
    EXPECT_EQ(Manager().currentLevelID, 6);
    EXPECT_EQ(Play().levelData, LevelDataManager::Instance().models[5]);
}

TEST_F(GamePlayTest, UnlockProgressAndModelLookups) {
    Launch(1);
    struct Case {
        // The levels sit on both sides of each change in points: 2 and 3, 5 and 6, 10 and 11.
        int level, points;
    } cases[] = {{0, 10}, {1, 50}, {2, 50}, {3, 34}, {5, 34}, {6, 20}, {10, 20}, {11, 10}};
    for (const Case& c : cases) EXPECT_EQ(GameManager::EachLevelUnlockChessProgress(c.level), c.points) << c.level;
    const std::string& name = Manager().chessModels[7]->Name();
    // A clone's name has to find the model it was made from, while an unknown name gives -1.
    EXPECT_EQ(Manager().GetModelIndex(name + "(Clone)"), 7);
    EXPECT_EQ(Manager().GetModelIndex("noSuchModel"), -1);
}

TEST_F(GamePlayTest, AFirstLaunchStartsAtLevelOneAndOnlyALaterFocusAsksForAnAd) {
    world = std::make_unique<HeadlessGame>();
    EXPECT_EQ(Manager().maxLevelID, 1);
    world->engine.SetAppFocused(true);
    EXPECT_FALSE(Manager().isAndroidFirst);
    world->engine.SetAppFocused(true);
    // The launch is counted; a return within minutes is none.
    EXPECT_EQ(settings.GetInt("All_OPEN_TIMES"), 2);
}

}  // namespace
}  // namespace game::testing

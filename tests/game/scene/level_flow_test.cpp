/*
 * Plays whole levels by tapping items on the screen, from the start at home to the win and the
 * level it unlocks. The helpers find pairs that the camera can really see and tap them with
 * pauses, so picking, physics, tray and clearing run together. One test clears the small first
 * level; the other lets the clock run out, buys more time and then finishes.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/data/coins_manager.h"
#include "game/services/audio_manager.h"
#include "game/ui/level_time_out.h"
#include "game/util/common_util.h"
#include "tests/game/scene/game_fixture.h"
#include "tests/game/scene/tracked_events.h"

namespace game::testing {
namespace {

class LevelFlowTest : public GameFixture {
protected:
    // Casts a ray from the camera through the item's screen point and asks whether the first thing
    // hit is the item itself, so one covered by another counts as hidden.
    bool Visible(const ChessItem& item) {
        auto hit = engine::Physics::Raycast(Game().playCamera->ScreenPointToRay(ScreenPointOf(item)));
        return hit && &hit->collider->GetObject() == &item.GetObject();
    }
    // Taps one pair it can see whole, as a player would; false if none is in sight.
    bool TapAVisiblePair() {
        // Kinds without exactly two items on the board are skipped. The function returns right
        // after its taps, because they can change the list being walked.
        for (const auto& candidate : Board().allChess) {
            std::vector<ChessItem*> pair = KindOnBoard(candidate->id);
            if (pair.size() != 2 || !Visible(*pair[0]) || !Visible(*pair[1])) continue;
            Tap(*pair[0]);
            Seconds(0.4);
            Tap(*pair[1]);
            Seconds(1.2);
            return true;
        }
        Seconds(0.5);  // wait for the board to move
        return false;
    }
};

TEST_F(LevelFlowTest, GuidedFirstLevelIsWonByTappingItsThreePairs) {
    Launch(1);
    StartLevel();
    Settle();
    ASSERT_EQ(Board().allChess.size(), 6u);
    for (int kind : {0, 1, 2}) {
        std::vector<ChessItem*> pair = KindOnBoard(kind);
        ASSERT_EQ(pair.size(), 2u);
        Tap(*pair[0]);
        Seconds(0.4);
        Tap(*pair[1]);
        Seconds(1.5);
    }
    EXPECT_FALSE(Play().isPlaying);
    EXPECT_EQ(Manager().maxLevelID, 2);
    EXPECT_EQ(settings.GetInt("Level-Index"), 2);
    // The match is by prefix, so "level=1" would also count level 10; here just level 1 is played.
    EXPECT_EQ(Tracked("level_success level=1"), 1);
}

TEST_F(LevelFlowTest, ALevelTimesOutIsContinuedWithAMinuteAndWonByTaps) {
    int clears = 0;
    // Counts the clearing sound, which is heard once per pair, so the total at the end must equal
    // the level's amount.
    int id = AudioManager::OnEffectPlayed.Add([&](const std::string& name, float, float) { clears += name == "clearChess"; });
    Launch(4);
    StartLevel();
    Settle();
    int amount = Play().levelData.amount;
    ASSERT_TRUE(TapAVisiblePair());
    // The day's video continue is taken, so the popup offers coins.
    CommonUtil::NoteCurrentDatetime(LevelTimeOut::dailyKey);
    // Exactly the price, the smallest sum that can pay for the continue.
    CoinsManager::Instance().currentCoins = LevelTimeOut::kContinuePrice;
    Timer().leftTime = 2;
    Seconds(2.5);
    ASSERT_FALSE(Play().isPlaying);
    engine::SceneObject* timeOut = OpenPopup("LevelTimeOut");
    ASSERT_TRUE(timeOut);
    // Taps do nothing while the time-out popup is up.
    std::size_t board = Board().allChess.size();
    Tap(*Board().allChess.front());
    Seconds(0.5);
    TapWidget(*timeOut->GetComponent<LevelTimeOut>()->coinsButton);
    EXPECT_EQ(Timer().leftTime, 60);
    Seconds(0.3);
    // A try without a visible pair costs half a second of game time. Running out of time ends the
    // loop as well, so the level number checked below is what proves the win.
    for (int tries = 0; tries < 200 && Play().isPlaying; ++tries) TapAVisiblePair();
    Seconds(2.0);
    AudioManager::OnEffectPlayed.Remove(id);
    EXPECT_LE(Board().allChess.size(), board);
    EXPECT_EQ(Manager().maxLevelID, 5);
    EXPECT_EQ(Tracked("level_success level=4"), 1);
    EXPECT_EQ(clears, amount);
    EXPECT_GT(GamePlayUI::leaveTime, 0);  // won with time left, which the HUD turned into stars
}

}  // namespace
}  // namespace game::testing

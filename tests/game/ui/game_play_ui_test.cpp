#include <cmath>

#include "engine/input/key_input.h"
#include "engine/ui/shadow.h"
#include "game/art/palette.h"
#include "game/ui/base_change_hard.h"
#include "game/ui/level_fail.h"
#include "game/data/coins_manager.h"
#include "tests/game/ui/hud_fixture.h"

namespace game::testing {
namespace {

class GamePlayUITest : public HudFixture {
protected:
    void Begin(int level) {
        Launch(level);
        StartLevel();
        Settle();
    }
    struct Levels {
        int normal, hard;
    };
    // A new run of the game on the table's first hard level.
    Levels LaunchHardLevel() {
        Launch(1);
        Levels levels{LevelWhereHardIs(false), LevelWhereHardIs(true)};
        EXPECT_GT(levels.hard, 0);
        world.reset();
        Launch(levels.hard);
        return levels;
    }
};

TEST_F(GamePlayUITest, TheTitleNamesTheLevelOrSaysHardLevelInItsColour) {
    const int normal = LaunchHardLevel().normal;
    StartLevel();
    const std::string& title = Hud().levelText->text;
    EXPECT_EQ(title, "  <color=#F55443>HARD LEVEL</color>");
    auto* outline = Hud().levelText->GetObject().GetComponent<engine::Shadow>();
    ASSERT_NE(outline, nullptr);
    EXPECT_NEAR(outline->effectColor.r * 255, 66, 0.5);
    EXPECT_NEAR(outline->effectColor.b * 255, 11, 0.5);
    // The next level, a normal one, has its number and the usual outline.
    Manager().maxLevelID = normal;
    Manager().GameNext();
    Frames(1);
    EXPECT_EQ(Hud().levelText->text, "   Level " + std::to_string(normal));
    EXPECT_GT(outline->effectColor.b * 255, 20);
}

// Played from the home screen's play button: the hard level's title and the
// pause popup's text in their dark colours, then home through the pause
// popup and on to a normal level, whose title and popup have their usual
// outline again.
TEST_F(GamePlayUITest, HardLevelColoursComeAndGoWithTheLevelPlayedByTaps) {
    const int normal = LaunchHardLevel().normal;
    const engine::Color hardTitle{66 / 255.0f, 40 / 255.0f, 11 / 255.0f, 1};
    struct Look {
        std::string title;
        engine::Color titleOutline, pauseOutline;
        bool hardBanner;
    };
    auto tapPlayAndLook = [&] {
        TapWidget(Manager().homeUI->playButton->GetObject());
        Seconds(0.5);
        EXPECT_TRUE(Play().isPlaying);
        TapWidget(Hud().head->GetTransform().Find("Row/Pause")->GetObject());
        Seconds(0.3);
        engine::SceneObject* pause = OpenPopup("GamePause");
        EXPECT_TRUE(pause);
        auto& restyle = *pause->GetComponent<ChangeHard_LevelPause>();
        Look look{Hud().levelText->text, Hud().levelText->GetObject().GetComponent<engine::Shadow>()->effectColor,
                  restyle.text->GetObject().GetComponent<engine::Outline>()->effectColor,
                  restyle.hardTitleGo->ActiveSelf()};
        EXPECT_EQ(Hud().levelText->GetObject().GetComponents<engine::Shadow>().size(), 1u);
        const engine::Color hardOutLineColor = restyle.hardOutLineColor;  // read while the popup exists
        TapWidget(pause->GetComponent<LevelPause>()->homeButton->GetObject());
        Seconds(0.5);
        return std::pair{look, hardOutLineColor};
    };
    auto [hardLook, hardOutline] = tapPlayAndLook();
    EXPECT_EQ(hardLook.title, "  <color=#F55443>HARD LEVEL</color>");
    EXPECT_EQ(hardLook.titleOutline, hardTitle);
    EXPECT_EQ(hardLook.pauseOutline, hardOutline);
    EXPECT_TRUE(hardLook.hardBanner);

    Manager().maxLevelID = normal;  // the profile moves on while at home
    auto [normalLook, unused] = tapPlayAndLook();
    EXPECT_EQ(normalLook.title, "   Level " + std::to_string(normal));
    EXPECT_EQ(normalLook.titleOutline, art::palette::kOutline);
    EXPECT_EQ(normalLook.pauseOutline, art::palette::kOutline);
    EXPECT_FALSE(normalLook.hardBanner);
}

// A combo of x4 pays three stars; they leave 0.128 s apart and the counter
// counts up by all three when the first one lands, 1 s after the clear.
TEST_F(GamePlayUITest, ComboStarsFlyToTheCounterAndCountWhenTheFirstLands) {
    Begin(5);
    ClearWithStars(0, 3);
    EXPECT_EQ(FlyingStars(), 1);
    Seconds(0.128);
    EXPECT_EQ(FlyingStars(), 2);
    Seconds(0.128);
    EXPECT_EQ(FlyingStars(), 3);
    EXPECT_EQ(Hud().starCount, 0);
    EXPECT_EQ(ShownStars(), 0);
    Seconds(1.0 - 0.256 + 0.05);  // the first has landed
    EXPECT_EQ(FlyingStars(), 2);
    EXPECT_EQ(Hud().starCount, 3);
    Seconds(0.5);
    EXPECT_EQ(FlyingStars(), 0);
    EXPECT_EQ(ShownStars(), 3);
}

TEST_F(GamePlayUITest, TheStarIntervalShrinksWithTheRewardDownToSixteenStars) {
    EXPECT_FLOAT_EQ(GamePlayUI::StarInterval(1), 0.2f);
    EXPECT_FLOAT_EQ(GamePlayUI::StarInterval(2), 0.16f);
    EXPECT_NEAR(GamePlayUI::StarInterval(3), 0.128f, 1e-6);
    EXPECT_FLOAT_EQ(GamePlayUI::StarInterval(40), GamePlayUI::StarInterval(16));
}

// The last pair cleared at x3: the level is won when its second star lands.
TEST_F(GamePlayUITest, TheLastPairsLastStarEndsTheLevel) {
    Begin(5);
    ClearAllButLastPair();
    Seconds(1.2);
    const int before = Hud().starCount;
    ClearWithStars(Play().levelData.amount - 1, 2);
    EXPECT_EQ(Hud().lastAnimID, Hud().animID - 1);
    Seconds(1.05);  // the first star is in, the second 0.16 s behind it
    EXPECT_TRUE(Play().isPlaying);
    EXPECT_EQ(Hud().starCount, before + 2);
    Seconds(0.2);
    EXPECT_FALSE(Play().isPlaying);
}

// Won on level 5 with 95 s left: four time stars leave the clock, each
// taking 30 s off it, and the counter ends four up; then the pass sound and
// the particles.
TEST_F(GamePlayUITest, TheTimeLeftAtAWinTurnsIntoStars) {
    Begin(5);
    ClearAllButLastPair();
    const int before = Hud().starCount;
    Timer().leftTime = 95;
    Timer().isTimePause = true;
    ClearWithStars(Play().levelData.amount - 1, 1);
    for (int frame = 0; frame < 120 && Play().isPlaying; ++frame) Frames(1);
    ASSERT_FALSE(Play().isPlaying);  // the pair's star has landed
    EXPECT_FLOAT_EQ(GamePlayUI::leaveTime, 95);
    EXPECT_EQ(Hud().totalStar, before + 1 + 4);
    EXPECT_EQ(Timer().leftTime, 65);  // the first has left
    EXPECT_EQ(Timer().timeText->text, "1:05");
    Seconds(0.5);
    EXPECT_EQ(Timer().leftTime, 0);
    EXPECT_EQ(Timer().timeText->text, "0:00");
    EXPECT_EQ(FlyingStars(), 0);
    EXPECT_TRUE(Hud().playParticle->pars.front()->IsAlive());
    Seconds(1.0);
    EXPECT_EQ(ShownStars(), before + 1 + 4);
    Seconds(1.5);
    EXPECT_FALSE(Hud().playParticle->pars.front()->IsAlive());  // the burst is over
}

// A win with the clock at 0 has no time stars but still ends with the pass
// sound and the particles.
TEST_F(GamePlayUITest, AWinWithNoTimeLeftStillEndsTheLevel) {
    Begin(5);
    ClearAllButLastPair();
    Timer().leftTime = 0;
    Timer().isTimePause = true;
    ClearWithStars(Play().levelData.amount - 1, 1);
    for (int frame = 0; frame < 120 && Play().isPlaying; ++frame) Frames(1);
    ASSERT_FALSE(Play().isPlaying);
    Seconds(0.1);
    EXPECT_EQ(FlyingStars(), 0);
    EXPECT_GT(Hud().playParticle->pars.front()->ParticleCount(), 0);
}

// With the piggy bank full its animation opens for five more wins, each
// counted; after that the win goes straight to the level-passed popup.
TEST_F(GamePlayUITest, AFullPiggyBankIsShownFiveTimesThenSkipped) {
    struct Case {
        int bank;
        int shownBefore;
        int stored;
    };
    for (Case c : {Case{599, 0, 0}, Case{600, 0, 1}, Case{600, 4, 5}, Case{600, 5, 5}}) {
        world.reset();
        Begin(5);
        settings.SetInt("IsOpenPiggyAnimCount", c.shownBefore);
        CoinsManager::Instance().piggyBankCount = c.bank;
        Hud().GoToNextLevel();
        Seconds(1.1);
        EXPECT_EQ(settings.GetInt("IsOpenPiggyAnimCount"), c.stored) << c.shownBefore;
    }
}

TEST_F(GamePlayUITest, APropPairCreditsItsComboStarsAtOnce) {
    Begin(5);
    ChessItem* item = Board().allChess.front().Get();
    std::vector<ChessItem*> pair = KindOnBoard(item->id);
    Timer().comboRate = 2;
    Play().Break(pair[0]->GetTransform().Position(), PropType::AddTime);
    EXPECT_EQ(Hud().starCount, 2);
    EXPECT_EQ(ShownStars(), 2);
    EXPECT_EQ(FlyingStars(), 0);
}

// The guided first level points at an item with a pulsing hand until two
// items have left the board.
TEST_F(GamePlayUITest, TheHelpHandPulsesOverTheItemItPointsAt) {
    Launch(1);
    StartLevel();
    engine::SceneObject& hand = *Hud().helpHead;
    EXPECT_FALSE(hand.ActiveSelf());
    Seconds(0.6);
    ASSERT_TRUE(hand.ActiveSelf());
    ChessItem& target = *Board().allChess.back();
    engine::Vec3 screen = Game().playCamera->WorldToScreenPoint(target.GetTransform().Position());
    engine::Vec3 handAt = hand.GetTransform().Position();
    // Placed 0.5 s in, over the item as it then was: it may have settled a
    // few pixels further since.
    EXPECT_NEAR(handAt.x, screen.x, 4);
    EXPECT_NEAR(handAt.y, screen.y, 4);
    float smallest = 1, largest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        Frames(1);
        smallest = std::min(smallest, hand.GetTransform().LocalScale().x);
        largest = std::max(largest, hand.GetTransform().LocalScale().x);
    }
    EXPECT_NEAR(smallest, 0.7f, 0.02f);
    EXPECT_NEAR(largest, 0.85f, 0.02f);
    Play().AddChess(target);
    EXPECT_TRUE(hand.ActiveSelf());  // on the next item
    Seconds(0.35);
    Play().AddChess(*KindOnBoard(Tray().chessList[0]->id)[0]);
    EXPECT_FALSE(hand.ActiveSelf());
}

// From level 2 on the tray lies on the floor under the tray's place in the
// HUD, between the board and the booster bar.
TEST_F(GamePlayUITest, TheTraySitsUnderItsPlaceInTheHud) {
    Begin(4);
    engine::Transform& tray = Play().bufferObj->GetTransform();
    EXPECT_FLOAT_EQ(tray.Position().y, 0.01f);
    auto corners = Hud().bufferUI->WorldCorners();
    engine::Vec3 shown = Game().playCamera->WorldToScreenPoint(tray.Position());
    EXPECT_NEAR(shown.y, (corners[0].y + corners[2].y) * 0.5f, 1.5);  // on its grid
    auto bar = static_cast<engine::RectTransform&>(Hud().currentBtnList->GetTransform()).WorldCorners();
    EXPECT_GT(corners[0].y, bar[1].y);
}

// R on the keyboard starts the level again: a full board, no stars.
TEST_F(GamePlayUITest, TheRKeyRestartsTheLevel) {
    Begin(5);
    const std::size_t full = Board().allChess.size();
    ClearWithStars(0, 1);
    Seconds(1.2);
    ASSERT_EQ(Board().allChess.size(), full - 2);
    ASSERT_EQ(Hud().starCount, 1);
    engine::KeyInput::Push(engine::Key::R);
    Frames(1);
    EXPECT_EQ(Board().allChess.size(), full);
    EXPECT_EQ(Hud().starCount, 0);
    EXPECT_EQ(Hud().starText->text, "0");
}

}  // namespace
}  // namespace game::testing

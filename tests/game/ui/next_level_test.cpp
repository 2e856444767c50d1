// The next-level screens and the model-unlock progress popup, driven the way
// the level flow opens them.
#include <string>
#include <vector>

#include "engine/log/log_capture.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/model_unlock_bar.h"
#include "game/ui/show_slider.h"
#include "tests/game/ui/next_level_fixture.h"

namespace game::testing {
namespace {

using NextLevelTest = NextLevelFixture;

// Opens both forms of the next-level screen and the ShowSlider popup through Popups(), steps game
// time, and compares bars, labels and buttons with what is stored. The two forms and the popup
// share the setting "lastValues", the fill the unlock bar starts from. It is set after Launch
// here, since it is read when a screen opens, while the chest settings are set before the launch.
// Level rows and star counts are changed between launch and opening. This helper finds the bar in
// whichever form is open.
engine::Image* UnlockBarOf(engine::SceneObject& popup) {
    if (auto* second = popup.GetComponent<NextLevel_New>()) return second->slider.Get();
    return popup.GetComponent<NextLevel>()->slider.Get();
}

// Runs each form through a rise (0.4 to 0.6) and then a drop (0.6 to 0.1). A drop can't be
// progress within one group, so the bar restarts from 0 instead of running backwards.
TEST_F(NextLevelTest, TheUnlockBarGoesOnFromWhereItStoodAndStartsOverForANewGroup) {
    Launch(4);
    for (bool second : {true, false}) {
        SCOPED_TRACE(second ? "second form" : "first form");
        GlobalConfig::GetGameConfig().show_new_next_level = second;
        const char* name = second ? "NextLevel_new" : "NextLevel";
        settings.SetFloat("lastValues", 0.4f);
        Popups().ShowLevelNext(0.6f);
        ASSERT_TRUE(OpenPopup(name));
        engine::Image& bar = *UnlockBarOf(*OpenPopup(name));
        EXPECT_FLOAT_EQ(bar.fillAmount, 0.4f);
        // The new fill is stored as soon as the screen opens, while the bar still stands at 0.4,
        // so closing early would not lose it.
        EXPECT_FLOAT_EQ(settings.GetFloat("lastValues"), 0.6f);
        Seconds(0.6);
        EXPECT_GT(bar.fillAmount, 0.4f);
        EXPECT_LT(bar.fillAmount, 0.6f);
        Seconds(0.65);
        EXPECT_FLOAT_EQ(bar.fillAmount, 0.6f);
        CloseScreen();

        Popups().ShowLevelNext(0.1f);  // below the last fill: a new group began
        // Looked up again because the first screen was closed; the old reference belongs to that
        // popup.
        engine::Image& next = *UnlockBarOf(*OpenPopup(name));
        EXPECT_FLOAT_EQ(next.fillAmount, 0.0f);
        Seconds(1.25);
        EXPECT_FLOAT_EQ(next.fillAmount, 0.1f);
        EXPECT_FLOAT_EQ(settings.GetFloat("lastValues"), 0.1f);
        CloseScreen();
    }
}

TEST_F(NextLevelTest, AFullBarIsNeverRemembered) {
    Launch(4);
    struct Case {
        float stored;
        float read;
    };
    // A stored fill of 1 or more reads as 0: a full bar means the group is finished, and the next
    // one starts empty.
    for (Case c : std::vector<Case>{{0.3f, 0.3f}, {1.0f, 0.0f}, {1.5f, 0.0f}}) {
        settings.SetFloat("lastValues", c.stored);
        EXPECT_FLOAT_EQ(ModelUnlockBar::lastValues(), c.read) << c.stored;
    }
    settings.DeleteKey("lastValues");
    EXPECT_FLOAT_EQ(ModelUnlockBar::lastValues(), 0.0f);
    NextLevel_New* screen = ShowSecond(1.0f);
    ASSERT_TRUE(screen);
    // The default of -1 tells a stored 0 from a missing key, so this proves that 0 was written.
    EXPECT_FLOAT_EQ(settings.GetFloat("lastValues", -1), 0.0f);
}

TEST_F(NextLevelTest, ThePercentLabelShowsTheFillRoundedToWholePercents) {
    Launch(4);
    struct Case {
        float value;
        const char* label;
    };
    // 0.456 is the row that tells rounding from cutting off: 45.6 becomes 46, not 45.
    for (Case c : std::vector<Case>{{0.0f, "0%"}, {0.1f, "10%"}, {0.456f, "46%"}, {1.0f, "100%"}}) {
        NextLevel_New* screen = ShowSecond(c.value);
        ASSERT_TRUE(screen);
        Seconds(1.3);
        EXPECT_EQ(screen->progressText->text, c.label) << c.value;
        CloseScreen();
    }
}

TEST_F(NextLevelTest, TheProgressPopupFillsUpOnceFadedInThenStartsTheGroupOverAndGoesOn) {
    Launch(4);
    settings.SetFloat("lastValues", 0.8f);
    engine::LogCapture log;
    int followed = 0;
    Popups().ShowShowSlider([&] { ++followed; });
    engine::SceneObject* popup = OpenPopup("ShowSlider");
    ASSERT_TRUE(popup);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "modelLastValue:0.8"));
    engine::Image& bar = *popup->GetComponent<ShowSlider>()->progressSlider;
    const auto& group = *popup->GetComponent<engine::CanvasGroup>();
    // The limit of 120 frames keeps a popup that never fades in from hanging the test. The fill is
    // checked before each step, so the bar may move from the frame in which alpha passes the
    // threshold.
    for (int frame = 0; frame < 120 && group.alpha <= ShowSlider::kShownAlpha; ++frame) {
        EXPECT_FLOAT_EQ(bar.fillAmount, 0.8f) << "moved before the popup was shown, frame " << frame;
        Frames(1);
    }
    Seconds(0.5);
    EXPECT_GT(bar.fillAmount, 0.8f);
    EXPECT_LT(bar.fillAmount, 1.0f);
    EXPECT_EQ(followed, 0);
    // Unlike the next-level screens, the popup leaves the stored fill alone until its bar is full.
    EXPECT_FLOAT_EQ(settings.GetFloat("lastValues"), 0.8f);
    Seconds(0.6);
    EXPECT_EQ(followed, 1);
    EXPECT_FLOAT_EQ(bar.fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(settings.GetFloat("lastValues", -1), 0.0f);
    Seconds(0.5);
    EXPECT_FALSE(OpenPopup("ShowSlider"));
}

TEST_F(NextLevelTest, FirstFormWithAChestReadyHasNoHomeButtonAndNextGoesHome) {
    struct Case {
        int level;
        bool chestReady;
    };
    // Level 5 comes up with a chest ready and level 4 without one.
    for (Case c : std::vector<Case>{{5, true}, {4, false}}) {
        SCOPED_TRACE(c.level);
        Relaunch(c.level);
        StartLevel();
        Seconds(0.5);
        NextLevel* screen = ShowFirst(0.2f);
        ASSERT_TRUE(screen);
        Seconds(0.5);
        EXPECT_EQ(static_cast<bool>(screen->homeButton), !c.chestReady);
        TapWidget(screen->nextButton->GetObject());
        Seconds(0.5);
        // With a chest ready, next leads to the home screen; otherwise home stays hidden and the
        // player goes on.
        EXPECT_EQ(Manager().homeUI->GetObject().ActiveSelf(), c.chestReady);
        EXPECT_FALSE(OpenPopup("NextLevel"));
    }
}

TEST_F(NextLevelTest, TheRedBarGoesOnFromItsStoredFillUnlessThatIsPastItsEnd) {
    struct Case {
        int maxLevel;
        int threshold;
        float from;
        float to;
        const char* label;
    };
    // The end fills fit a bar that spans the five levels before the threshold: (9 - 5) / 5 = 0.8
    // and (11 - 10) / 5 = 0.2. The stored 0.6 lies below 0.8, so the first bar goes on from it; it
    // lies past 0.2, so the second starts at 0.
    for (Case c : std::vector<Case>{{9, 10, 0.6f, 0.8f, "9/10"}, {11, 15, 0.0f, 0.2f, "11/15"}}) {
        SCOPED_TRACE(c.label);
        settings.SetInt("CanPick-Level", c.threshold);
        // Set again for each row, because closing the screen overwrites it with that row's end
        // fill.
        settings.SetFloat("CanPick-Level-Last-Progress", 0.6f);
        Relaunch(c.maxLevel);
        NextLevel_New* screen = ShowSecond(0.3f);
        ASSERT_TRUE(screen);
        EXPECT_FLOAT_EQ(screen->redProgress->fillAmount, c.from);
        Seconds(1.3);
        EXPECT_FLOAT_EQ(screen->redProgress->fillAmount, c.to);
        EXPECT_EQ(screen->redProgressText->text, c.label);
        EXPECT_FALSE(screen->redLightEffect->GetObject().ActiveSelf());
        CloseScreen();
        EXPECT_FLOAT_EQ(settings.GetFloat("CanPick-Level-Last-Progress"), c.to);  // stored on closing
    }
}

// The win's stars tick up with the star chest's bar, from the count shown
// last time to the new one.
TEST_F(NextLevelTest, TheStarCountTicksUpWithItsBar) {
    settings.SetInt("CanPick-Star-Last", 100);
    Launch(3);
    GameUserData::instance().data.starCount = 320;
    NextLevel_New* screen = ShowSecond(0.0f);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->purpleProgressText->text, "100/500");
    Seconds(NextLevel_New::kBarSeconds * 0.5);
    // stoi stops at the slash, so "210/500" gives 210.
    const int midway = std::stoi(screen->purpleProgressText->text);
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 320);
    Seconds(NextLevel_New::kBarSeconds);
    EXPECT_EQ(screen->purpleProgressText->text, "320/500");
    EXPECT_FLOAT_EQ(screen->purpleProgress->fillAmount, 320.0f / 500);
}

TEST_F(NextLevelTest, AReadyStarChestShowsAFullBarShakesAndItsLightTurns) {
    settings.SetInt("CanPick-Star", 1000);
    Launch(3);
    GameUserData::instance().data.starCount = 1000;
    NextLevel_New* screen = ShowSecond(0.3f);
    ASSERT_TRUE(screen);
    // A ready chest shows a finished group of 500, not the player's total of 1000 stars.
    EXPECT_EQ(screen->purpleProgressText->text, "500/500");
    EXPECT_FLOAT_EQ(screen->purpleProgress->fillAmount, 1.0f);
    engine::Image& light = *screen->purpleLightEffect;
    EXPECT_TRUE(light.GetObject().ActiveSelf());
    // Keeps the largest turn over 30 frames, since a single frame could catch the shake as it
    // passes through its rest position.
    float shake = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        shake = std::max(shake, TurnOf(screen->purpleButton->GetTransform()));
    }
    EXPECT_GT(shake, 1.0f);
    EXPECT_LT(shake, 5.0f * 1.8f);
    EXPECT_GT(TurnOf(light.GetTransform()), 10.0f);
    EXPECT_FLOAT_EQ(screen->purpleProgress->fillAmount, 1.0f);

    // The red chest is not ready: still, and a press does nothing.
    EXPECT_FALSE(screen->redLightEffect->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(TurnOf(screen->redButton->GetTransform()), 0.0f);
    TapWidget(screen->redButton->GetObject());
    Seconds(0.3);
    EXPECT_FALSE(OpenPopup("OpenTreasureInGame"));
}

TEST_F(NextLevelTest, TheDefeatLineComparesTheTimeLeftWithTheLevelsSpareTime) {
    Launch(3);  // level 2 was just passed; level 3 is next
    struct Case {
        float left;
        int time;
        int amount;
        int percent;
    };
    // The percents fit time left / (time - 1.5 * amount): 30 / (120 - 60) gives 50. A full 60 / 60
    // stops at 99, and 1.5 / 60 = 2.5% shows as 2. With no time left, or no spare time (50 - 60,
    // 60 - 60), the result is 3.
    const std::vector<Case> cases{
        {30, 120, 40, 50}, {0, 120, 40, 3}, {30, 50, 40, 3}, {60, 120, 40, 99}, {0, 60, 40, 3}, {1.5f, 120, 40, 2},
    };
    for (Case c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + " s of " + std::to_string(c.time) + ", " + std::to_string(c.amount));
        auto& rows = LevelDataManager::Instance().models;
        // The time comes from the row of the level just passed, the amount from the row of the
        // next one; rows count from 0.
        rows[1].time = c.time;
        rows[2].amount = c.amount;
        GamePlayUI::leaveTime = c.left;
        NextLevel_New* screen = ShowSecond(0.3f);
        ASSERT_TRUE(screen);
        Frames(1);
        EXPECT_EQ(screen->GetDefeatPlayer(), c.percent);
        EXPECT_EQ(screen->defeatPlayerText->text, "You exceed " + std::to_string(c.percent) + "% of players!");
        CloseScreen();
    }
}

TEST_F(NextLevelTest, PastTheLevelTableTheDefeatLineKeepsItsTemplateText) {
    Launch(1);
    const int rows = static_cast<int>(LevelDataManager::Instance().models.size());
    // The first launch serves to count the rows. At rows + 2 even the level just passed, rows + 1,
    // has no row, so there is nothing to compute a percent from.
    Relaunch(rows + 2);
    NextLevel_New* screen = ShowSecond(0.3f);
    ASSERT_TRUE(screen);
    Frames(1);
    EXPECT_EQ(screen->defeatPlayerText->text, "Well done!");
}

}  // namespace
}  // namespace game::testing

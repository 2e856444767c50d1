/*
 * Opens the popups that end or interrupt a level on a level in play, taps their buttons and checks
 * stars, coins, clock, board, tracked events and what shows next. A test starts with Begin, then
 * reaches a popup through Open, through TapPause or by letting the level time out, and steps game
 * time by hand with Seconds. Popups share one cover and one list of open popups, so several tests
 * end by checking that both were left in the right state. Settings, user data and the level table
 * are changed directly to set up a case, so the order of those writes and the opening of a popup
 * matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/data/coins_manager.h"
#include "game/data/level_data_manager.h"
#include "game/ui/base_change_hard.h"
#include "game/ui/game_play_ui.h"
#include "game/ui/level_fail.h"
#include "game/ui/level_pass.h"
#include "game/ui/level_time_out.h"
#include "game/util/common_util.h"
#include "tests/game/scene/game_fixture.h"
#include "tests/game/scene/tracked_events.h"

namespace game::testing {
namespace {

// The popups that end a level, opened on a level being played.
class LevelResultsTest : public GameFixture {
protected:
    // The default of 4 is relied on further down: the failed popup's events are looked up by names
    // that end in level=4.
    void Begin(int level = 4) {
        Launch(level);
        StartLevel();
        Settle();
    }
    // Takes the show method as a member pointer, so one helper serves popups of different types.
    // It spends 0.3 s before returning, and that counts in the tests' timings: Seconds(0.7) after
    // Open means 1 s since opening.
    template <class T>
    T& Open(void (PopUpManager::*show)(), const char* name) {
        (Popups().*show)();
        Seconds(0.3);
        engine::SceneObject* popup = OpenPopup(name);
        EXPECT_TRUE(popup) << name;
        return *popup->GetComponent<T>();
    }
    LevelPass& OpenPass(int stars) {
        // Set before the popup opens, because both its label and the stars it pays out are checked
        // against this count.
        Play().gamePlayUI->starCount = stars;
        return Open<LevelPass>(&PopUpManager::ShowLevelSuccess, "LevelSuccess");
    }
    LevelTimeOut& OpenTimeOut() { return Open<LevelTimeOut>(&PopUpManager::ShowLevelTimeOut, "LevelTimeOut"); }
    int Stars() { return GameUserData::instance().data.starCount; }
    // The HUD's pause button, tapped.
    LevelPause& TapPause() {
        // Taps the real button instead of calling ShowGamePause, so that the game_click_pause
        // event is part of what is tested.
        TapWidget(Play().gamePlayUI->head->GetTransform().Find("Row/Pause")->GetObject());
        Seconds(0.3);
        engine::SceneObject* popup = OpenPopup("GamePause");
        EXPECT_TRUE(popup);
        return *popup->GetComponent<LevelPause>();
    }
    // Both halves are needed: the home screen has to be showing and the level has to have stopped.
    bool AtHome() { return Manager().homeUI->GetObject().ActiveInHierarchy() && !Play().isPlaying; }
    // Only the existence of this file is checked; it tells whether an unfinished level was kept
    // for later.
    std::filesystem::path SavedLevel() const { return folder / "data" / "GamePreviousSessionData.dat"; }
    bool Saved() const { return std::filesystem::exists(SavedLevel()); }
};

// The label is the stored count plus 3, held at 9: a count of 5 gives x8, 6 gives x9 and 40 still
// gives x9. The count itself has no such limit, as a claim at 40 must store 41.
TEST_F(LevelResultsTest, TheVideoMultiplierGrowsWithEveryClaimFromThreeToNine) {
    Begin();
    struct Case {
        bool stored;
        int count;
        const char* shown;
    } cases[] = {{false, 0, "x3"}, {true, 1, "x4"}, {true, 5, "x8"}, {true, 6, "x9"}, {true, 40, "x9"}};
    for (const Case& c : cases) {
        // The first case removes the key instead of storing 0, to show that a missing count reads
        // as 0 and that the first claim then stores 1.
        if (c.stored)
            settings.SetInt("NO_AD_COUNT", c.count);
        else
            settings.DeleteKey("NO_AD_COUNT");
        LevelPass& pass = OpenPass(7);
        EXPECT_EQ(pass.adMultCount->text, c.shown) << c.count;
        EXPECT_EQ(pass.starCountText->text, "7");
        EXPECT_FALSE(pass.targetTransform->Parent()->GetObject().ActiveSelf());
        // The total carries over from case to case, so each claim is measured against the total
        // just before it.
        const int before = Stars();
        TapWidget(pass.claimButton->GetObject());
        EXPECT_EQ(Stars(), before + 7);
        EXPECT_EQ(settings.GetInt("NO_AD_COUNT"), c.count + 1);
        Seconds(0.5);
        EXPECT_FALSE(OpenPopup("LevelSuccess"));
        // Closes all four possible followers without asking which one opened, then waits, so the
        // next case does not start under a leftover screen.
        Popups().CloseLevelNext();  // what followed the claim
        Popups().CloseShowSlider();
        Popups().CloseMedalModels();
        Popups().CloseUnLockMedal();
        Seconds(0.6);
    }
}

// Uses a win with no stars, so the claim must lead on and be reported even when it pays nothing.
TEST_F(LevelResultsTest, AClaimTakesOnePressAndLeadsToTheNextLevelScreen) {
    Begin();
    LevelPass& pass = OpenPass(0);
    TapWidget(pass.claimButton->GetObject());
    // Checked straight after the tap, with no wait: the lock has to come with the press itself, or
    // a quick second tap could claim again.
    EXPECT_FALSE(pass.claimButton->interactable);
    EXPECT_EQ(Stars(), 0);
    Seconds(0.3);
    EXPECT_TRUE(OpenPopup("NextLevel_new"));  // the second form by default
    EXPECT_EQ(Tracked("level_reward_claim"), 1);
}

// A failed attempt must cost the player nothing: the 7 stars stay unclaimed, the popup stays open
// and the button can be pressed again.
TEST_F(LevelResultsTest, WatchingWithNoVideoReadyToastsAndCreditsNothing) {
    Begin();
    LevelPass& pass = OpenPass(7);
    TapWidget(pass.watchADButton->GetObject());
    EXPECT_EQ(Stars(), 0);
    EXPECT_TRUE(OpenPopup("LevelSuccess"));
    // An ASSERT, since the next line indexes the first toast and must not run on an empty list.
    ASSERT_EQ(Popups().toastManager->toasts.size(), 1u);
    EXPECT_EQ(Popups().toastManager->toasts[0]->GetComponentInChildren<engine::Text>()->text, "Loading ads...");
    EXPECT_TRUE(pass.watchADButton->interactable);
}

TEST_F(LevelResultsTest, TheDaysFirstTimeOutOffersTheVideoAndLaterOnesCoins) {
    Begin();
    LevelTimeOut& first = OpenTimeOut();
    EXPECT_TRUE(first.adButton->ActiveSelf());
    EXPECT_FALSE(first.coinsButton->ActiveSelf());
    // This makes 1.3 s since opening, well past the moment adBottom appears in the coin form
    // below, so finding it hidden here is not a matter of looking too early.
    Seconds(1);
    EXPECT_FALSE(first.adBottom->ActiveSelf());
    Popups().CloseLevelTimeOut();
    Seconds(0.5);

    // The stored date is what switches the popup from the video button to the coins button, so it
    // has to be written before the second opening.
    CommonUtil::NoteCurrentDatetime("TimeOutDailyKey");  // what a rewarded continue stores
    LevelTimeOut& later = OpenTimeOut();
    EXPECT_FALSE(later.adButton->ActiveSelf());
    EXPECT_TRUE(later.coinsButton->ActiveSelf());
    EXPECT_FALSE(later.adBottom->ActiveSelf());
    // Open has already used up 0.3 s, so the check above falls just before adBottom turns on and
    // this short step carries past it.
    Seconds(0.1);  // 0.3 s after opening
    EXPECT_TRUE(later.adBottom->ActiveSelf());
    EXPECT_EQ(later.adTimes, 10);
}

// Tests both sides of the price: 99 coins open the shop over the popup and spend nothing, while
// 100 coins are all spent and play resumes.
TEST_F(LevelResultsTest, TheCoinContinueNeedsAHundredCoins) {
    Begin();
    CommonUtil::NoteCurrentDatetime("TimeOutDailyKey");
    // Goes through the level's own time-out instead of opening the popup directly, since the test
    // also checks that play has stopped and later resumes.
    Play().OnGameTimeOut();
    Seconds(0.3);
    LevelTimeOut& popup = *OpenPopup("LevelTimeOut")->GetComponent<LevelTimeOut>();
    CoinsManager& coins = CoinsManager::Instance();
    coins.currentCoins = 99;
    TapWidget(*popup.coinsButton);
    EXPECT_EQ(coins.currentCoins, 99);
    EXPECT_TRUE(OpenPopup("Shop"));
    EXPECT_TRUE(OpenPopup("LevelTimeOut"));
    EXPECT_FALSE(Play().isPlaying);
    Popups().CloseShop();
    Seconds(0.3);
    coins.currentCoins = 100;
    const int left = Timer().leftTime;
    TapWidget(*popup.coinsButton);
    EXPECT_EQ(coins.currentCoins, 0);
    // Refilled so that a second charge would show: if the press during the fade counted, the coins
    // would drop to 0 again and the clock would gain 120 instead of 60.
    coins.currentCoins = 100;
    TapWidget(*popup.coinsButton);  // again while it fades out
    EXPECT_EQ(coins.currentCoins, 100);
    EXPECT_TRUE(Play().isPlaying);
    EXPECT_EQ(Timer().leftTime, left + 60);
    Seconds(0.5);
    EXPECT_FALSE(OpenPopup("LevelTimeOut"));
    EXPECT_FALSE(Popups().cover->ActiveSelf());
}

// Three presses with three results: at 1 s nothing happens, at about 3 s the bubble shows the
// stars at stake, and the next press gives up the level.
TEST_F(LevelResultsTest, TheCloseIsLockedThreeSecondsThenShowsTheBubbleThenFails) {
    Begin();
    Play().gamePlayUI->starCount = 5;
    LevelTimeOut& popup = OpenTimeOut();
    engine::SceneObject& close = popup.closeBtnImg->GetObject();
    Seconds(0.7);  // 1 s after opening
    TapWidget(close);
    EXPECT_FALSE(popup.cloudGo->ActiveSelf());
    // Together with the 0.3 s in Open and the 0.7 s above this makes 3.1 s, just past the lock.
    Seconds(2.1);  // 3 s
    TapWidget(close);
    EXPECT_TRUE(popup.cloudGo->ActiveSelf());
    EXPECT_EQ(popup.cloudText->text, "5");
    // The first accepted press only warns, so the time-out popup has to be still open here.
    EXPECT_TRUE(OpenPopup("LevelTimeOut"));
    Seconds(0.3);
    EXPECT_FLOAT_EQ(popup.cloudGo->GetComponent<engine::CanvasGroup>()->alpha, 1);
    TapWidget(close);
    Seconds(0.5);
    EXPECT_FALSE(OpenPopup("LevelTimeOut"));
    engine::SceneObject* failed = OpenPopup("LevelFailed");
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->GetComponent<LevelFail>()->starText->text, "5");
    // One popup closes as the other opens, and both use the same cover. It must end at its full
    // alpha, not partly faded by the popup that left.
    EXPECT_TRUE(Popups().cover->ActiveSelf());
    EXPECT_FLOAT_EQ(Popups().cover->GetComponent<engine::Image>()->color.a, Popups().coverOriginAlpha);
    TapWidget(failed->GetComponent<LevelFail>()->restartButton->GetObject());
    Seconds(0.5);
    EXPECT_TRUE(Play().isPlaying);
    EXPECT_TRUE(Popups().currentPopList.empty());
}

// The pause button, then each of the popup's three buttons, with a pair
// already cleared so that a restart shows.
TEST_F(LevelResultsTest, ThePausePopupClosesRestartsOrGoesHomeAndReportsEachPress) {
    enum class Way { Close, Restart, Home };
    struct Case {
        Way way;
        const char* event;
    } cases[] = {{Way::Close, "pause_click_close"}, {Way::Restart, "pause_click_restart"}, {Way::Home, "pause_click_home"}};
    for (const Case& c : cases) {
        // The old world goes first, then its saved level and its tracked events, so the file
        // checks and the counts of one below belong to this pass alone.
        world.reset();
        std::filesystem::remove(SavedLevel());
        ForgetTracked();
        Begin();
        // Counted before the pair is cleared: closing the popup must leave two pieces fewer, while
        // a restart must bring back the full number.
        const std::size_t full = Board().allChess.size();
        ClearKind(0);
        LevelPause& pause = TapPause();
        EXPECT_EQ(Tracked("game_click_pause"), 1) << c.event;
        const int left = Timer().leftTime;
        Seconds(2.0);
        EXPECT_EQ(Timer().leftTime, left) << c.event;  // the clock stands still
        const engine::Ref<engine::Button> button = c.way == Way::Close     ? pause.closeButton
                                                   : c.way == Way::Restart ? pause.restartButton
                                                                           : pause.homeButton;
        TapWidget(button->GetObject());
        Seconds(0.5);
        EXPECT_EQ(Tracked(c.event), 1) << c.event;
        // Every button sends its own event and this general one, each exactly once per press.
        EXPECT_EQ(Tracked("pause_click"), 1) << c.event;
        EXPECT_FALSE(OpenPopup("GamePause")) << c.event;
        EXPECT_FALSE(Popups().cover->ActiveSelf()) << c.event;
        switch (c.way) {
            case Way::Close:
                EXPECT_TRUE(Play().isPlaying);
                EXPECT_EQ(Board().allChess.size(), full - 2);
                // The clock is read in whole seconds, so the wait is longer than one second to be
                // sure that a tick falls inside it.
                Seconds(1.1);
                EXPECT_LT(Timer().leftTime, left);  // and runs again
                break;
            case Way::Restart:
                EXPECT_TRUE(Play().isPlaying);
                EXPECT_EQ(Board().allChess.size(), full);
                EXPECT_GE(Timer().leftTime, Play().levelData.time - 1);  // half a second on a fresh clock
                EXPECT_FALSE(Saved());
                break;
            case Way::Home:
                EXPECT_TRUE(AtHome());
                EXPECT_TRUE(Saved());  // the unfinished level waits there
                break;
        }
    }
}

// The failed popup reached the player's way: time out, close twice.
TEST_F(LevelResultsTest, TheFailedPopupGoesHomeOrRestartsAndReportsEach) {
    for (bool home : {true, false}) {
        world.reset();
        ForgetTracked();
        Begin();
        // Leaves one second and lets it run out, so the popup is opened by the clock and not by
        // the test.
        Timer().leftTime = 1;
        Seconds(1.2);
        LevelTimeOut& timeOut = *OpenPopup("LevelTimeOut")->GetComponent<LevelTimeOut>();
        Seconds(3.0);  // the close button has faded in
        TapWidget(timeOut.closeBtnImg->GetObject());
        // The first tap brings up the bubble and only the second closes the popup and leads to the
        // failed one.
        TapWidget(timeOut.closeBtnImg->GetObject());
        Seconds(0.5);
        engine::SceneObject* failed = OpenPopup("LevelFailed");
        ASSERT_TRUE(failed) << home;
        LevelFail& popup = *failed->GetComponent<LevelFail>();
        TapWidget((home ? popup.homeButton : popup.restartButton)->GetObject());
        Seconds(0.5);
        // The two events exclude each other: going home makes the failure final, while a restart
        // reports only the restart.
        EXPECT_EQ(Tracked("level_final_fail level=4"), home ? 1 : 0) << home;
        EXPECT_EQ(Tracked("level_fail_restart level=4"), home ? 0 : 1) << home;
        EXPECT_TRUE(Popups().currentPopList.empty()) << home;
        EXPECT_FALSE(Popups().cover->ActiveSelf()) << home;
        EXPECT_EQ(AtHome(), home);
        EXPECT_EQ(Play().isPlaying, !home);
        EXPECT_FALSE(Saved()) << home;  // a failed level is not kept
    }
}

TEST_F(LevelResultsTest, HardLevelsRestyleThePauseFailedAndTimeOutPopupsOnly) {
    Begin();
    // Set after the level has begun, so the test passes only if the popups look at the flag when
    // they are shown, not when the level starts.
    for (LevelModel& row : LevelDataManager::Instance().models) row.hard = true;
    struct Case {
        void (PopUpManager::*show)();
        void (PopUpManager::*close)();
        const char* name;
        bool restyled;
    } cases[] = {{&PopUpManager::ShowGamePause, &PopUpManager::CloseGamePause, "GamePause", true},
                 {&PopUpManager::ShowLevelFailed, &PopUpManager::CloseLevelFailed, "LevelFailed", true},
                 {&PopUpManager::ShowLevelTimeOut, &PopUpManager::CloseLevelTimeOut, "LevelTimeOut", true},
                 {&PopUpManager::ShowLevelSuccess, &PopUpManager::CloseLevelSuccess, "LevelSuccess", false}};
    for (const Case& c : cases) {
        (Popups().*c.show)();
        Seconds(0.3);
        engine::SceneObject* popup = OpenPopup(c.name);
        ASSERT_TRUE(popup) << c.name;
        auto* restyle = popup->GetComponent<BaseChangeHard>();
        // The win popup must not carry the restyling component at all, which is stronger than
        // carrying it unused.
        EXPECT_EQ(restyle != nullptr, c.restyled) << c.name;
        if (restyle) {
            EXPECT_TRUE(restyle->hardTitleGo->ActiveSelf()) << c.name;
            for (const ChangedToHardImages& change : restyle->needChangeList)
                EXPECT_EQ(change.image->sprite, change.sprite) << c.name;
        }
        engine::Transform* title = popup->GetTransform().Find("Panel/HardTitle");
        // A missing title and a hidden one both count as not restyled, so the same check fits the
        // win popup.
        EXPECT_EQ(title && title->GetObject().ActiveSelf(), c.restyled) << c.name;
        (Popups().*c.close)();
        Seconds(0.5);
    }
    // The pause popup was shown in its hard form earlier, so opening it again with the flag off
    // proves that the hard title does not stick.
    for (LevelModel& row : LevelDataManager::Instance().models) row.hard = false;
    Popups().ShowGamePause();
    Seconds(0.3);
    EXPECT_FALSE(OpenPopup("GamePause")->GetComponent<BaseChangeHard>()->hardTitleGo->ActiveSelf());
}

}  // namespace
}  // namespace game::testing

// Every screen and popup at the shapes players have: a small phone, a tall
// phone with a notch and a tablet. Nothing runs off the screen or under the
// notch, and no two widgets of one screen lie on each other unless one is
// inside the other or is marked as meant to sit over it.
#include <functional>

#include "engine/ui/safe_area.h"
#include "game/data/coins_manager.h"
#include "game/data/global_config.h"
#include "game/util/common_util.h"
#include "tests/game/ui/game_drawing.h"
#include "tests/game/ui/home_fixture.h"
#include "tests/game/ui/layout_check.h"

namespace game::testing {
namespace {

// Runs the game once for each entry of kScreenShapes and has LayoutFaults measure what is drawn.
// SetUp fixes the shape and the stored numbers before a test launches, the test brings up a screen
// and waits for it to come to rest, and ExpectTidy reports what sticks out or overlaps. Size and
// notch are static state shared with other tests, so TearDown puts them back. A new popup is
// covered by adding a row to the table in EveryPopup.
class Layout : public HomeFixture, public ::testing::WithParamInterface<ScreenShape> {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        engine::Screen::SetSize(GetParam().width, GetParam().height);
        engine::SafeArea::SimulateNotch(GetParam().notch);
        // Large numbers where numbers show: the widest labels a player meets.
        settings.SetInt(CoinsManager::LOCALKEY_COINS, 88888);
        settings.SetInt(CoinsManager::LOCALKEY_PIGGYBANK_COINS, 640);
        settings.SetInt("CanPick-Level", 10);
        SaveStars(1480);
    }
    // The game is torn down first, then the small phone's size without a notch is restored for
    // whichever test runs next.
    void TearDown() override {
        HomeFixture::TearDown();
        engine::SafeArea::SimulateNotch(0);
        engine::Screen::SetSize(kSmallPhone.width, kSmallPhone.height);
    }
    // Measures the current moment only, so call it once animations have ended. It joins all faults
    // into one message and uses EXPECT, so one untidy popup does not keep the later ones from
    // being checked.
    void ExpectTidy(const std::string& what) {
        std::vector<std::string> faults = LayoutFaults(world->engine.GetScene());
        std::string list;
        for (const std::string& fault : faults) list += "\n  " + fault;
        EXPECT_TRUE(faults.empty()) << what << ":" << list;
    }
};

TEST_P(Layout, HomeScreenAndLevelScreen) {
    Launch(57);
    Seconds(2.5);
    ExpectTidy("home screen");
    StartLevel();
    Settle();
    Play().gamePlayUI->ChangeStarText(188, 0);  // three digits
    Timer().comboRate = 12;
    // Setting comboRate alone does not redraw the combo, so it is refreshed by hand. The same goes
    // for the clock below.
    Timer().RefreshCombo();
    // 754 seconds are 12 minutes and 34 seconds, two digits in both parts.
    Timer().leftTime = 754;
    Timer().ProgressTime(754);
    Seconds(2.5);
    ExpectTidy("level screen");
}

// One row of the popup table. All rows share one running game, so close must also undo any setting
// that open changed.
struct PopupCase {
    const char* name;
    std::function<void(PopUpManager&)> open;
    std::function<void(PopUpManager&)> close;
    double seconds = 1.0;  // until it has settled on the screen
};

// The game is launched once and the rows run in order, each starting from what the previous one
// left behind.
TEST_P(Layout, EveryPopup) {
    Launch(57);
    StartLevel();
    Settle();
    const std::vector<PopupCase> popups = {
        {"settings", [](PopUpManager& p) { p.ShowSettings(); }, [](PopUpManager& p) { p.CloseSettings(); }},
        {"pause", [](PopUpManager& p) { p.ShowGamePause(); }, [](PopUpManager& p) { p.CloseGamePause(); }},
        {"level passed", [](PopUpManager& p) { p.ShowLevelSuccess(); }, [](PopUpManager& p) { p.CloseLevelSuccess(); }},
        {"level failed", [](PopUpManager& p) { p.ShowLevelFailed(); }, [](PopUpManager& p) { p.CloseLevelFailed(); }},
        {"time-out, video continue", [](PopUpManager& p) { p.ShowLevelTimeOut(); },
         [](PopUpManager& p) { p.CloseLevelTimeOut(); }, 3.5},
        {"time-out, coin continue",
         [](PopUpManager& p) {
             // Marks today's video continue as used, so the popup offers coins. The mark stays for
             // the rest of the test, which is why the video row has to come before this one.
             CommonUtil::NoteCurrentDatetime("TimeOutDailyKey");
             p.ShowLevelTimeOut();
         },
         [](PopUpManager& p) { p.CloseLevelTimeOut(); }, 3.5},
        {"buy a booster", [](PopUpManager& p) { p.ShowBuyProp(BuyProp::BuyHintType::freeze); },
         [](PopUpManager& p) { p.CloseBuyProp(); }},
        {"level chest", [](PopUpManager& p) { p.ShowReward(); }, [](PopUpManager& p) { p.CloseReward(); }},
        {"star chest", [](PopUpManager& p) { p.ShowPurpleReward(); }, [](PopUpManager& p) { p.CloseReward(); }},
        {"shop", [](PopUpManager& p) { p.ShowShop(); }, [](PopUpManager& p) { p.CloseShop(); }},
        {"level cleared",
         [](PopUpManager& p) {
             // The flag lives in the global config and chooses between two forms of the next-level
             // screen. It is switched off for this row only.
             GlobalConfig::GetGameConfig().show_new_next_level = false;
             p.ShowUnLockMedal();
         },
         [](PopUpManager& p) {
             // Closed while the flag still has the value the popup was opened with, then the flag
             // goes back to true for the following rows.
             p.CloseUnLockMedal();
             GlobalConfig::GetGameConfig().show_new_next_level = true;
         }},
        {"new models", [](PopUpManager& p) { p.ShowMedalModels(GameUserData::instance().NextUnlockChess()); },
         [](PopUpManager& p) { p.CloseMedalModels(); }},
        {"unlock progress", [](PopUpManager& p) { p.ShowShowSlider(nullptr); },
         [](PopUpManager& p) { p.CloseShowSlider(); }, 0.6},
        {"next level, first form",
         [](PopUpManager& p) {
             // The first form needs the flag off. The row after this one makes the same call with
             // the flag on and gets the second form.
             GlobalConfig::GetGameConfig().show_new_next_level = false;
             p.ShowLevelNext(0.4f);
         },
         [](PopUpManager& p) {
             p.CloseLevelNext();
             GlobalConfig::GetGameConfig().show_new_next_level = true;
         },
         1.5},
        {"next level, second form", [](PopUpManager& p) { p.ShowLevelNext(0.4f); },
         [](PopUpManager& p) { p.CloseLevelNext(); }, 1.5},
        {"chest on the next-level screen", [](PopUpManager& p) { p.OpenTreasureOnGame(true); },
         [](PopUpManager& p) { p.CloseTreasureOnGame(); }, 0.8},
        {"piggy bank", [](PopUpManager& p) { p.OpenPiggy_Anim(50); }, [](PopUpManager& p) { p.ClosePiggy_Anim(); }},
        {"rating", [](PopUpManager& p) { p.OpenTakeScore(false); }, [](PopUpManager& p) { p.CloseTakeStore(); }},
        {"coin-level tip", [](PopUpManager& p) { p.OpenCollectCoinLevelTip(); },
         [](PopUpManager& p) { p.CloseCollectCoinLevelTip(); }},
        {"before an interstitial", [](PopUpManager& p) { p.OpenLoadingAD(); },
         [](PopUpManager& p) { p.CloseLoadingAD(); }},
        {"toast", [](PopUpManager& p) { p.ShowToast("Loading ads..."); }, [](PopUpManager&) {}, 0.4},
    };
    for (const PopupCase& popup : popups) {
        popup.open(Popups());
        // Measured too early, a popup still scaling or sliding in would be judged at a size or
        // place it does not keep.
        Seconds(popup.seconds);
        ExpectTidy(popup.name);
        popup.close(Popups());
        // Gives the closed popup time to leave, otherwise its faults would be listed under the
        // next row's name.
        Seconds(2.5);
    }
}

// Every TEST_P above runs once per shape, and ShapeName puts the shape into the test's name, so a
// failure tells which screen it was.
INSTANTIATE_TEST_SUITE_P(Shapes, Layout, ::testing::ValuesIn(kScreenShapes), ShapeName);

}  // namespace
}  // namespace game::testing

// The home screen driven through the real game: its chest slots, the chest
// fly-in, the piggy indicator, the buttons, and the clean-up on coming home.
#include <string>

#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/safe_area.h"
#include "game/data/coins_manager.h"
#include "game/ui/treasure_reward.h"
#include "tests/game/ui/home_fixture.h"
#include "tests/game/scene/tracked_events.h"

namespace game::testing {
namespace {

// The icons of the fly-ins: level-pass icons to the red chest, stars to the purple one.
constexpr const char* kRedFlyIn = "LevelPassTemplate";
constexpr const char* kPurpleFlyIn = "StarTemplate";
constexpr double kFlyInDone = 2.2;   // the four icons land and the fly-in ends within this
constexpr double kAllInFlight = 0.5;  // and have all set off by this

class HomeScreenTest : public HomeFixture {
protected:
    engine::Scene& Scene() { return world->engine.GetScene(); }
    // Icons of that template on the screen now.
    int InFlight(const std::string& prefab) {
        int n = 0;
        for (engine::Image* image : Scene().FindObjectsOfType<engine::Image>())
            n += image->GetObject().Name() == prefab + "(Clone)";
        return n;
    }
    // The picture a chest's slot shows while the chest is not ready.
    static engine::Image& SlotImage(engine::Button& chest) {
        return *chest.GetTransform().Parent()->GetObject().GetComponent<engine::Image>();
    }
    // The chest's look: ready (button shown, slot picture hidden) or not.
    static void ExpectReady(engine::Button& chest, bool ready) {
        EXPECT_EQ(chest.GetObject().ActiveInHierarchy(), ready);
        EXPECT_EQ(SlotImage(chest).Enabled(), !ready);
    }
    // Whether the transform's scale moves over a short while.
    bool Breathes(engine::Transform& t) {
        const float before = t.LocalScale().x;
        Seconds(0.5);
        return t.LocalScale().x != before;
    }
    // Out to a level and straight back home, as the pause popup's home button does.
    void ToLevelAndBack() {
        StartLevel();
        Seconds(0.5);
        Manager().GameBack();
        Seconds(0.5);
    }
};

TEST_F(HomeScreenTest, LevelChestSlotShowsProgressTowardsItsThreshold) {
    struct Case {
        int maxLevel, canPick;
        const char* label;
        float fill;
        bool ready;
    };
    for (const Case& c : {Case{7, 10, "7/10", 0.4f, false}, Case{3, 5, "3/5", 0.6f, false},
                          Case{10, 10, "10/10", 1.0f, true}, Case{12, 10, "12/10", 1.0f, true}}) {
        SCOPED_TRACE(c.label);
        ForgetTracked();
        settings.SetInt("CanPick-Level", c.canPick);
        settings.SetInt("isFirstCanOpenLevelTreasure", 0);
        Relaunch(c.maxLevel);
        EXPECT_EQ(Home().levelText->text, "Level " + std::to_string(c.maxLevel));
        EXPECT_EQ(Home().levelChestText->text, c.label);
        EXPECT_FLOAT_EQ(Home().levelProgress->fillAmount, c.fill);
        EXPECT_EQ(Home().levelProgress->type, engine::Image::Type::Filled);
        EXPECT_EQ(InFlight(kRedFlyIn) > 0, c.ready);
        // Until the icons have landed the chest keeps its closed look.
        ExpectReady(*Home().redTreasureButton, false);
        Seconds(kFlyInDone);
        ExpectReady(*Home().redTreasureButton, c.ready);
        EXPECT_EQ(settings.GetInt("isFirstCanOpenLevelTreasure"), c.ready ? 1 : 0);
        if (c.ready) {
            EXPECT_TRUE(Breathes(Home().redTreasureButton->GetTransform()));
        }
        EXPECT_EQ(InFlight(kPurpleFlyIn), 0);
    }
}

TEST_F(HomeScreenTest, StarChestSlotCountsStarsPastTheLastChest) {
    struct Case {
        int stars, canPick;
        const char* label;
        float fill;
        bool ready;
    };
    for (const Case& c : {Case{620, 1000, "120/500", 0.24f, false}, Case{499, 500, "499/500", 0.998f, false},
                          Case{537, 500, "37/500", 0.074f, true}}) {
        SCOPED_TRACE(c.label);
        ForgetTracked();
        settings.SetInt("CanPick-Star", c.canPick);
        settings.SetInt("isFirstCanOpenStarTreasure", 0);
        SaveStars(c.stars);
        Relaunch(2);
        EXPECT_EQ(Home().starChestText->text, c.label);
        EXPECT_FLOAT_EQ(Home().starProgress->fillAmount, c.fill);
        EXPECT_EQ(InFlight(kPurpleFlyIn) > 0, c.ready);
        Seconds(kFlyInDone);
        ExpectReady(*Home().purpleTreasureButton, c.ready);
        EXPECT_EQ(settings.GetInt("isFirstCanOpenStarTreasure"), c.ready ? 1 : 0);
    }
}

TEST_F(HomeScreenTest, ChestReadiedInALevelFliesInOnceOnTheWayHome) {
    settings.SetInt("CanPick-Level", 10);
    Launch(9);
    Seconds(0.5);
    StartLevel();
    Seconds(0.5);
    Manager().GamePass();
    Seconds(kFlyInDone);
    // Not while the player is away: on the return.
    EXPECT_EQ(InFlight(kRedFlyIn), 0);
    Manager().GameBack();
    Seconds(kAllInFlight);
    EXPECT_EQ(InFlight(kRedFlyIn), 4);
    Seconds(kFlyInDone);
    EXPECT_EQ(Home().levelChestText->text, "10/10");
    ExpectReady(*Home().redTreasureButton, true);

    // Later returns only set it breathing again, in step with the play button.
    ToLevelAndBack();
    ToLevelAndBack();
    EXPECT_EQ(InFlight(kRedFlyIn), 0);
    ExpectReady(*Home().redTreasureButton, true);
    EXPECT_TRUE(Home().Red.IsPlaying());
    EXPECT_EQ(Home().redTreasureButton->GetTransform().LocalScale().x,
              Home().playButtonAnimTransform->LocalScale().x);
    EXPECT_TRUE(Breathes(Home().redTreasureButton->GetTransform()));
}

// A chest claimed away from home (on the next-level screen) with the next one
// ready at once: the return home plays the new chest's fly-in once, not
// once for the redraw and again for the call kept from while away.
TEST_F(HomeScreenTest, ChestClaimedAwayWithTheNextReadyFliesInOnce) {
    settings.SetInt("CanPick-Level", 5);
    settings.SetInt("isFirstCanOpenLevelTreasure", 1);
    Launch(12);
    StartLevel();
    Seconds(0.5);
    Home().OpenLevelTreasure();
    ASSERT_TRUE(Home().CanPickLevelTreasure());
    Manager().GameBack();
    Seconds(kAllInFlight);
    EXPECT_EQ(InFlight(kRedFlyIn), 4);  // one fly-in, not two
    Seconds(kFlyInDone);
    ExpectReady(*Home().redTreasureButton, true);
}

TEST_F(HomeScreenTest, ClaimingTheReadyRedChestConsumesItAndArmsTheNextFlyIn) {
    settings.SetInt("CanPick-Level", 10);
    Launch(10);
    Seconds(kFlyInDone);
    ASSERT_EQ(settings.GetInt("isFirstCanOpenLevelTreasure"), 1);

    TapWidget(Home().redTreasureButton->GetObject());
    engine::SceneObject* popup = OpenPopup("TreasureReward");
    ASSERT_TRUE(popup);
    EXPECT_EQ(Tracked("open_level_chest count=2"), 1);
    // In the chest popup: open, then claim.
    engine::SceneObject& open = popup->GetComponentInChildren<TreasureReward>()->openButton->GetObject();
    Seconds(0.6);
    TapWidget(open);
    Seconds(0.6);
    TapWidget(open);
    EXPECT_EQ(InFlight("CoinTemplate"), 1);  // the coins fly home, the first set off
    EXPECT_EQ(settings.GetInt("isFirstCanOpenLevelTreasure"), 0);
    EXPECT_EQ(settings.GetInt("CanPick-Level"), 15);
    ExpectReady(*Home().redTreasureButton, false);
    EXPECT_EQ(Home().levelChestText->text, "10/15");
    EXPECT_FLOAT_EQ(Home().levelProgress->fillAmount, 0);
}

TEST_F(HomeScreenTest, ChestsThatAreNotReadyIgnoreTaps) {
    settings.SetInt("CanPick-Level", 10);
    Launch(7);
    Seconds(0.5);
    for (engine::Button* chest : {Home().redTreasureButton.Get(), Home().purpleTreasureButton.Get()}) {
        TapWidget(chest->GetObject());
        Seconds(0.5);
    }
    EXPECT_TRUE(Popups().currentPopList.empty());
    EXPECT_EQ(Tracked("open_"), 0);
    // Even when pressed some other way than by a tap.
    Home().OnRedTreasureClick();
    Home().OnPurpleTreasureClick();
    EXPECT_TRUE(Popups().currentPopList.empty());
    EXPECT_EQ(Tracked("open_"), 0);
}

TEST_F(HomeScreenTest, ComingHomeClearsEveryItemAndEveryObjectMarkedForIt) {
    Launch(3);
    StartLevel();
    Settle();
    ASSERT_FALSE(Board().allChess.empty());
    // An item that has left the board (as one flying to the tray) and two
    // effects of the level, one marked to go.
    engine::Ref<ChessItem> stray = Board().allChess.front().Get();
    stray->GetTransform().Parent()->SetParent(nullptr);
    engine::SceneObject& marked = Scene().CreateObject("Sparkle");
    marked.SetTag("DestoryOnGoHome");
    engine::SceneObject& kept = Scene().CreateObject("Keeper");
    engine::Ref<engine::Transform> markedRef = &marked.GetTransform();
    engine::Ref<engine::Transform> keptRef = &kept.GetTransform();

    Manager().GameBack();
    Seconds(0.5);
    EXPECT_FALSE(stray);
    EXPECT_TRUE(Scene().FindObjectsOfType<ChessItem>().empty());
    EXPECT_FALSE(markedRef);
    EXPECT_TRUE(keptRef);
}

TEST_F(HomeScreenTest, PiggyIndicatorShowsFullFromTheBanksCapacity) {
    for (int bank : {0, 599, 600, 900}) {
        SCOPED_TRACE(bank);
        settings.SetInt(CoinsManager::LOCALKEY_PIGGYBANK_COINS, bank);
        Relaunch(2);
        const bool full = bank >= 600;
        const engine::Vec2 size = Home().piggyImage->GetRectTransform()->SizeDelta();
        EXPECT_EQ(Home().piggyImage->sprite, full ? Home().PiggyFullSprite : Home().PiggyCommonSprite);
        EXPECT_EQ(Home().piggyFull->ActiveInHierarchy(), full);
        EXPECT_EQ(Home().piggyImage->GetRectTransform()->SizeDelta(), size);
    }
    // Redrawn when the screen comes back, from the bank as it is then.
    CoinsManager::Instance().AddAndClearPiggyBank();
    ToLevelAndBack();
    EXPECT_EQ(Home().piggyImage->sprite, Home().PiggyCommonSprite);
    EXPECT_FALSE(Home().piggyFull->ActiveInHierarchy());
}

TEST_F(HomeScreenTest, TopBarKeepsBelowANotch) {
    const int width = engine::Screen::Width(), height = engine::Screen::Height();
    engine::Screen::SetSize(1080, 1920);
    engine::SafeArea::SimulateNotch(90);
    Launch(2);
    Frames(1);
    const float safeTop = engine::Screen::SafeArea().height;
    for (engine::Transform* widget : {Home().coinsMoveTarget.Get(), &Home().settingButton->GetTransform()}) {
        auto corners = static_cast<engine::RectTransform&>(*widget).WorldCorners();
        EXPECT_LE(corners[1].y, safeTop) << widget->GetObject().Name();
        EXPECT_GT(corners[1].y, safeTop - 150) << widget->GetObject().Name();
    }
    engine::SafeArea::SimulateNotch(0);
    engine::Screen::SetSize(width, height);
}

TEST_F(HomeScreenTest, CoinCounterFollowsTheBalance) {
    settings.SetInt(CoinsManager::LOCALKEY_COINS, 250);
    Launch(2);
    EXPECT_EQ(Home().coinText->text, "250");
    CoinsManager::Instance().AddCoins(30);
    EXPECT_EQ(Home().coinText->text, "280");
}

TEST_F(HomeScreenTest, PlayButtonFadesHomeOutAndStartsTheLevel) {
    Launch(4);
    engine::SceneObject& home = Home().GetObject();
    TapWidget(Home().playButton->GetObject());
    EXPECT_TRUE(Play().isPlaying);
    EXPECT_EQ(Manager().currentLevelID, 4);
    EXPECT_EQ(Tracked("home_click_play"), 1);
    Seconds(0.5);
    EXPECT_FALSE(home.ActiveInHierarchy());
    EXPECT_FLOAT_EQ(home.GetComponent<engine::CanvasGroup>()->alpha, 0);
}

TEST_F(HomeScreenTest, CornerButtonsOpenTheirScreens) {
    struct Case {
        const char* name;
        engine::Button* (*button)(HomeUI&);
        const char* event;
        const char* opened;
    };
    for (const Case& c : {Case{"settings", [](HomeUI& h) { return h.settingButton.Get(); }, "home_click_settings",
                               "Settings"},
                          Case{"shop", [](HomeUI& h) { return h.shopButton.Get(); }, "home_click_shop", "Shop"},
                          Case{"leaderboard", [](HomeUI& h) { return h.leaderBoardButton.Get(); },
                               "home_click_leaderboard", "Leaderboard"}}) {
        SCOPED_TRACE(c.name);
        Relaunch(2);
        TapWidget(c.button(Home())->GetObject());
        EXPECT_EQ(Tracked(c.event), 1);
        EXPECT_TRUE(OpenPopup(c.opened));
        EXPECT_FALSE(Play().isPlaying);
    }
}

}  // namespace
}  // namespace game::testing

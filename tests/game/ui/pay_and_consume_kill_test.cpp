// Every exchange of the game (a chest consumed for its coins and boosters,
// coins for boosters or for more time, the piggy bank for coins) is killed
// right after each of its persistence points; the next launch must find it
// not done at all or done exactly once. Only the player may come out
// ahead: a continue whose time is saved before its coins are taken.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/store/file_io.h"
#include "engine/store/persistence_point.h"
#include "game/data/coins_manager.h"
#include "game/data/game_progress_manager.h"
#include "game/ui/home_ui.h"
#include "game/services/ad_manager.h"
#include "game/ui/level_time_out.h"
#include "game/ui/shop_panel.h"
#include "game/ui/treasure_reward.h"
#include "game/util/common_util.h"
#include "tests/support/scripted_ad_network.h"
#include "tests/game/ui/booster_fixture.h"

namespace game::testing {
namespace {

// What an exchange moves.
struct Holdings {
    int coins = 0, totalCoins = 0, piggy = 0, tips = 0, freezes = 0, stars = 0, canPickLevel = 0, canPickStar = 0;
    int savedSeconds = -1;  // the saved level's clock, -1 with none
    std::string giftDue;     // the shop's next gift
    int videosLeft = 0;      // the shop's videos left today

    auto Tie() const {
        return std::tie(coins, totalCoins, piggy, tips, freezes, stars, canPickLevel, canPickStar, savedSeconds, giftDue,
                        videosLeft);
    }
    bool operator==(const Holdings& other) const { return Tie() == other.Tie(); }
    std::string Text() const {
        return "coins " + std::to_string(coins) + "/" + std::to_string(totalCoins) + ", piggy " + std::to_string(piggy) +
               ", boosters " + std::to_string(tips) + "/" + std::to_string(freezes) + ", stars " +
               std::to_string(stars) + ", chests at " + std::to_string(canPickLevel) + " and " +
               std::to_string(canPickStar) + ", saved clock " + std::to_string(savedSeconds) + ", gift due " + giftDue +
               ", videos left " + std::to_string(videosLeft);
    }
};

long g_killAfter = 0;

void KillAtThePoint(long count) {
    if (count == g_killAfter) ::kill(::getpid(), SIGKILL);
}

class PayAndConsumeKillTest : public BoosterFixture {
protected:
    using Step = std::function<void()>;

    // A player on this level with the values of stored_, the game on a store
    // in its data folder as a run of the game has it.
    void LaunchOnDisk(int level) {
        OpenDisk();
        disk_->SetInt("Level-Index", level);
        for (const auto& [key, value] : stored_) disk_->SetInt(key, value);
        LaunchGame();
    }
    // The next run of the game on what the last one left.
    void RelaunchOnDisk() {
        OpenDisk();
        LaunchGame();
    }
    void OpenDisk() {
        world.reset();
        disk_.reset();
        disk_ = std::make_unique<engine::SettingsStore>(engine::DataFolder::Current());
        engine::SettingsStore::SetCurrent(disk_.get());
    }
    // With an ad network the test fills and finishes by hand.
    void LaunchGame() {
        GameUserData::instance().isInit = false;
        AppInfo::Discard();  // a new run builds its identity, which starts the ad SDK
        BaseAdManager::Discard();
        auto network = std::make_unique<testing_support::ScriptedAdNetwork>();
        ads_ = network.get();
        world = std::make_unique<HeadlessGame>(std::move(network));
        Frames(1);
    }
    void TearDown() override {
        world.reset();
        disk_.reset();
        BoosterFixture::TearDown();
    }

    // In a child process from a fresh folder: `prepare`, then `act` with a
    // kill right after its n-th persistence point (never for 0). Whether it
    // was killed.
    bool Run(long killAfter, const Step& prepare, const Step& act) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const pid_t child = ::fork();
        if (child == 0) {
            prepare();
            if (act) {
                g_killAfter = engine::PersistencePointCount() + killAfter;
                if (killAfter > 0) engine::ObservePersistencePoints(KillAtThePoint);
                act();
                Seconds(3.0);  // what follows the exchange on the screen
            }
            world.reset();
            disk_.reset();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) || WTERMSIG(status) == SIGKILL) << status;
        return WIFSIGNALED(status);
    }

    // The next launch, and what it holds.
    Holdings Relaunched() {
        RelaunchOnDisk();
        Holdings h;
        CoinsManager& coins = CoinsManager::Instance();
        h.coins = coins.currentCoins;
        h.totalCoins = coins.totalCoins;
        h.piggy = coins.piggyBankCount;
        h.tips = Counts().autoTipCount;
        h.freezes = Counts().freezeCount;
        h.stars = Counts().starCount;
        h.canPickLevel = Manager().homeUI->canPickLevel;
        h.canPickStar = Manager().homeUI->canPickStar;
        const std::optional<std::string> saved = engine::ReadFile(folder / "data" / "GamePreviousSessionData.dat");
        if (saved) h.savedSeconds = nlohmann::json::parse(*saved, nullptr, false).value("leftTime", -2);
        h.giftDue = disk_->GetString(ShopPanelModel::kCanPickFreeCoinTimeKey);
        h.videosLeft = disk_->GetInt(ShopPanelModel::kTodayCanPickCoinsCountKey, -1);
        world.reset();
        disk_.reset();
        engine::SettingsStore::SetCurrent(&settings);
        return h;
    }
    // Kills `act` after each of its points in turn; every launch after must
    // hold one of `allowed`, given the state before and after `act`.
    void ExpectAllOrNothing(const Step& prepare, const Step& act,
                            const std::function<std::vector<Holdings>(const Holdings&, const Holdings&)>& allowed) {
        Run(0, prepare, {});
        const Holdings before = Relaunched();
        ASSERT_FALSE(Run(0, prepare, act));
        const Holdings after = Relaunched();
        ASSERT_FALSE(before == after) << "the exchange changes something: " << before.Text();
        const std::vector<Holdings> states = allowed(before, after);
        int points = 0;
        for (long n = 1; n < 40 && Run(n, prepare, act); ++n) {
            ++points;
            const Holdings found = Relaunched();
            bool known = false;
            for (const Holdings& state : states) known = known || state == found;
            EXPECT_TRUE(known) << "killed after point " << n << ": " << found.Text() << "\n  before " << before.Text()
                               << "\n  after  " << after.Text();
        }
        EXPECT_GT(points, 0);
    }
    static std::vector<Holdings> BeforeOrAfter(const Holdings& before, const Holdings& after) { return {before, after}; }

    // The chest's popup from the home screen, opened and waiting for the claim.
    void OpenHomeChest(bool purple) {
        Seconds(3.0);  // the ready chest's fly-in
        HomeUI& home = *Manager().homeUI;
        TapWidget((purple ? home.purpleTreasureButton : home.redTreasureButton)->GetObject());
        Seconds(0.6);
        TapWidget(ChestPopup().openButton->GetObject());
        Seconds(0.6);
    }
    TreasureReward& ChestPopup() { return *OpenPopup("TreasureReward")->GetComponentInChildren<TreasureReward>(); }

    std::vector<std::pair<std::string, int>> stored_;  // set in the store before each launch
    std::unique_ptr<engine::SettingsStore> disk_;
    testing_support::ScriptedAdNetwork* ads_ = nullptr;  // the last launch's
};

TEST_F(PayAndConsumeKillTest, AHomeChestIsClaimedAgainOrPaidExactlyOnce) {
    for (const bool purple : {false, true}) {
        SCOPED_TRACE(purple ? "purple" : "red");
        stored_ = {{"LOCALKEY_COINS", 40}};
        ExpectAllOrNothing(
            [this, purple] {
                LaunchOnDisk(purple ? 3 : 6);
                if (purple) {  // stars enough, as the last run left them
                    GameUserData::instance().data.starCount = 520;
                    GameUserData::instance().SaveToLocal();
                    RelaunchOnDisk();
                }
                OpenHomeChest(purple);
            },
            [this] { TapWidget(ChestPopup().openButton->GetObject()); }, BeforeOrAfter);
    }
}

TEST_F(PayAndConsumeKillTest, ABoosterPurchaseIsPaidAndGivenTogether) {
    stored_ = {{"LOCALKEY_COINS", 200}};
    ExpectAllOrNothing(
        [this] {
            LaunchOnDisk(4);
            StartLevel();
            Settle();
            Counts().autoTipCount = 0;
            TapTip();
            Seconds(0.5);
        },
        [this] { TapWidget(Offer()->buyButton->GetObject()); }, BeforeOrAfter);
}

TEST_F(PayAndConsumeKillTest, ThePiggyBankIsPaidAndEmptiedTogether) {
    stored_ = {{"LOCALKEY_COINS", 40}, {"LOCALKEY_PIGGYBANK_COINS", 600}};
    ExpectAllOrNothing([this] { LaunchOnDisk(5); },
                       [] { CoinsManager::Instance().AddAndClearPiggyBank(); }, BeforeOrAfter);
}

TEST_F(PayAndConsumeKillTest, TheShopsGiftAndVideosArePaidAndBookedTogether) {
    for (const bool video : {false, true}) {
        SCOPED_TRACE(video ? "video" : "gift");
        stored_ = {{"LOCALKEY_COINS", 40}};
        ExpectAllOrNothing(
            [this] {
                LaunchOnDisk(5);
                world->driver.RunUntil([] { return !OpenGamePanel::IsShowing(); }, kMostLoadingFrames);
                ads_->Fill(engine::AdFormat::Rewarded);
                TapWidget(Manager().homeUI->shopButton->GetObject());
                Seconds(0.6);
            },
            [this, video] {
                ShopPanel& shop = *OpenPopup("Shop")->GetComponent<ShopPanel>();
                TapWidget((video ? shop.ADSCoin : shop.FreeCoinButton)->GetObject());
                if (!video) return;
                ads_->Finish(engine::AdFormat::Rewarded, 1);  // watched to its end
                Frames(1);
            },
            BeforeOrAfter);
    }
}

// The bank's share of a won level is recorded with the win: it is in the
// bank after the next launch whenever the win is.
TEST_F(PayAndConsumeKillTest, AWonLevelsPiggyBankCoinsAreNeverLost) {
    stored_ = {{"LOCALKEY_PIGGYBANK_COINS", 100}};
    ExpectAllOrNothing(
        [this] {
            LaunchOnDisk(5);
            StartLevel();
            Settle();
            for (int kind = 0; kind + 1 < Play().levelData.amount; ++kind) ClearKind(kind);
        },
        [this] {
            ClearKind(Play().levelData.amount - 1, 0);
            for (int frame = 0; frame < 400 && !OpenPopup("Piggy_Anim"); ++frame) Frames(1);
            EXPECT_TRUE(OpenPopup("Piggy_Anim"));
        },
        [](const Holdings& before, const Holdings& after) {
            EXPECT_EQ(after.piggy, before.piggy + 50);
            return BeforeOrAfter(before, after);
        });
}

// What is bought comes first: a kill between the two leaves the extra time
// saved and the coins not yet taken, never the coins gone without the time.
TEST_F(PayAndConsumeKillTest, ACoinContinueNeverTakesTheCoinsWithoutTheTime) {
    stored_ = {{"LOCALKEY_COINS", 300}};
    ExpectAllOrNothing(
        [this] {
            LaunchOnDisk(6);
            CommonUtil::NoteCurrentDatetime(LevelTimeOut::dailyKey);  // today's video continue is used
            StartLevel();
            Settle();
            Timer().leftTime = 1;
            Seconds(2.5);  // out of time: the popup offers the coin continue
        },
        [this] {
            TapWidget(*OpenPopup("LevelTimeOut")->GetComponent<LevelTimeOut>()->coinsButton);
        },
        [](const Holdings& before, const Holdings& after) {
            EXPECT_GE(after.savedSeconds, 59) << "the minute bought is saved with the payment";
            Holdings timeSavedCoinsKept = after;
            timeSavedCoinsKept.coins = before.coins;
            timeSavedCoinsKept.totalCoins = before.totalCoins;
            return std::vector<Holdings>{before, after, timeSavedCoinsKept};
        });
}

}  // namespace
}  // namespace game::testing

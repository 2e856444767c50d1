// A fresh player's first thirty levels, played by the bot through the real
// screens, with the settings store and the profile on disk.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay_bot.h"
#include "engine/input/pointer_input.h"
#include "engine/random/game_random.h"
#include "engine/store/data_folder.h"
#include "engine/store/settings_store.h"
#include "game/data/game_user_data.h"
#include "game/scene/headless_game.h"
#include "game/ui/home_ui.h"

namespace {

constexpr int kLevels = 30;

class BotRun : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("pm_bot_run_" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        engine::DataFolder::SetCurrent(folder);
        OpenStore();
        engine::SeedGameRandom(1);
        engine::PointerInput::Drain();
        game::GameUserData::instance().isInit = false;
    }
    void TearDown() override {
        world.reset();
        engine::SettingsStore::SetCurrent(nullptr);
        store.reset();
        engine::DataFolder::SetCurrent({});
        std::filesystem::remove_all(folder);
    }
    // The store as a new run of the game finds it on disk.
    void OpenStore() {
        engine::SettingsStore::SetCurrent(nullptr);
        store.reset();
        store = std::make_unique<engine::SettingsStore>(engine::DataFolder::Current());
        engine::SettingsStore::SetCurrent(store.get());
    }

    std::filesystem::path folder;
    std::unique_ptr<engine::SettingsStore> store;
    std::unique_ptr<game::HeadlessGame> world;
};

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

TEST_F(BotRun, ThirtyLevelsPassEveryUnlockGroupAndTakeEveryChest) {
    world = std::make_unique<game::HeadlessGame>();
    world->driver.RunFrames(1);
    app::AutoplayBot bot(*world, 1.0);

    std::vector<int> unlockedAfter, redChestAfter;
    int purpleChests = 0, chestTips = 0, chestFreezes = 0;
    for (int level = 1; level <= kLevels; ++level) {
        app::BotLevelResult result = bot.PlayLevel();
        ASSERT_TRUE(result.won) << result.Line();
        ASSERT_EQ(result.level, level) << result.Line();
        for (const std::string& event : result.events) {
            if (StartsWith(event, "models ")) unlockedAfter.push_back(level);
            if (StartsWith(event, "red chest")) redChestAfter.push_back(level);
            if (StartsWith(event, "purple chest")) ++purpleChests;
            if (event.find("+1 tip") != std::string::npos) chestTips += 1;
            if (event.find("+2 tips") != std::string::npos) chestTips += 2;
            if (event.find("+1 freeze") != std::string::npos) chestFreezes += 1;
            if (event.find("+2 freezes") != std::string::npos) chestFreezes += 2;
        }
    }
    EXPECT_EQ(unlockedAfter, (std::vector<int>{2, 5, 10, 20, 30}));
    // Ready once the fifth, tenth... level is unlocked: after winning the one before.
    EXPECT_EQ(redChestAfter, (std::vector<int>{4, 9, 14, 19, 24, 29}));
    EXPECT_GT(purpleChests, 0) << "thirty levels earn well over 500 stars";

    // Home, where the screen shows what the player has.
    world->game.manager->GameBack();
    world->driver.RunSeconds(3.0);
    game::HomeUI& home = *world->game.manager->homeUI;
    const std::string coinsShown = home.coinText->text;
    const std::string levelChestShown = home.levelChestText->text;
    const std::string starChestShown = home.starChestText->text;
    EXPECT_EQ(levelChestShown, std::to_string(kLevels + 1) + "/35");
    EXPECT_FALSE(home.CanPickLevelTreasure());

    // A new run of the game reads the same from disk.
    world.reset();
    OpenStore();
    EXPECT_EQ(store->GetInt("Level-Index"), kLevels + 1);
    EXPECT_EQ(store->GetInt("CanPick-Level"), 5 + 5 * static_cast<int>(redChestAfter.size()));
    EXPECT_EQ(store->GetInt("CanPick-Star"), 500 + 500 * purpleChests);
    EXPECT_EQ(std::to_string(store->GetInt("LOCALKEY_COINS")), coinsShown);
    // From level 3 on every win fills the piggy bank by 50 up to its 600,
    // and a full bank is shown for five more wins.
    EXPECT_EQ(store->GetInt("LOCALKEY_PIGGYBANK_COINS"), 600);
    EXPECT_EQ(store->GetInt("IsOpenPiggyAnimCount"), 5);
    game::GameUserData& user = game::GameUserData::instance();
    user.isInit = false;
    user.Init();
    EXPECT_EQ(user.data.unlockChess, 199 + 8 * static_cast<int>(unlockedAfter.size()));
    EXPECT_EQ(user.data.unlockChessProgress, 0);
    EXPECT_EQ(std::to_string(user.data.starCount % 500) + "/500", starChestShown);
    // The bot uses no boosters: every one beyond the first six came from a chest.
    EXPECT_EQ(user.data.autoTipCount, 6 + chestTips);
    EXPECT_EQ(user.data.freezeCount, 6 + chestFreezes);
}

}  // namespace

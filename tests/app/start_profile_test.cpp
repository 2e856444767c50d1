// A bot started at a level holds what a player reaching it holds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "app/autoplay_bot.h"
#include "app/start_profile.h"
#include "engine/input/pointer_input.h"
#include "engine/random/game_random.h"
#include "engine/store/data_folder.h"
#include "engine/store/settings_store.h"
#include "game/content/model_table.h"
#include "game/data/coins_manager.h"
#include "game/data/game_user_data.h"
#include "game/data/level_table_design.h"
#include "game/scene/headless_game.h"
#include "game/ui/home_ui.h"

namespace {

// Built on the first call and kept until the program ends, so the reference stays valid. The row
// of a level is at index level - 1.
const std::vector<game::LevelModel>& Rows() {
    static const auto rows = game::DesignLevelTable(game::LevelTableStyle::BuiltIn);
    return rows;
}

TEST(StartProfile, UnlocksAndChestsFollowTheGamesRules) {
    struct Case {
        int level, models;
        int unlocked, progress, levelChests;
    };
    // The thirty-level bot run unlocks after levels 2, 5, 10, 20 and 30 and
    // opens a red chest every five levels.
    for (const Case& c : {Case{1, 400, 199, 0, 0}, Case{2, 400, 199, 50, 0}, Case{3, 400, 207, 0, 0},
                          Case{6, 400, 215, 0, 1}, Case{31, 400, 239, 0, 6}, Case{35, 400, 239, 40, 7},
                          Case{1000, 215, 215, 0, 200}}) {  // no unlock beyond the table
        app::ReachedProfile p = app::ProfileReaching(c.level, c.models, Rows());
        // Each unlock adds eight models: 199 at the start, 207 after level 2, 215 after level 5
        // and 239 after level 30. The number of models caps it, which is why level 1000 with 215
        // models stays at 215.
        EXPECT_EQ(p.unlockChess, c.unlocked) << "level " << c.level;
        // Progress is the percentage of the way to the next unlock. At level 2 one of the two
        // levels needed is done, so 50; at level 35 four of the ten that follow level 30 are done,
        // so 40.
        EXPECT_EQ(p.unlockChessProgress, c.progress) << "level " << c.level;
        // Chests are counted from the level reached, not from the levels passed: level 35 gives 35
        // / 5 = 7, although only 34 levels lie behind the player.
        EXPECT_EQ(p.levelChests, c.levelChests) << "level " << c.level;
        // Whole division: stars short of a full chest do not count.
        EXPECT_EQ(p.starChests, p.stars / game::HomeUI::kStarsPerChest);
        EXPECT_EQ(p.recalls, 6);
    }
    app::ReachedProfile fresh = app::ProfileReaching(1, 400, Rows());
    EXPECT_EQ(fresh.tips, 6);
    EXPECT_EQ(fresh.freezes, 6);
    EXPECT_EQ(fresh.coins, 0);
    app::ReachedProfile later = app::ProfileReaching(120, 400, Rows());
    EXPECT_GT(later.tips, fresh.tips);  // chests gave some
    EXPECT_GT(later.coins, 0);
}

class StartedBot : public ::testing::Test {
protected:
    // The folder has to be current before the store is opened on it, and the store current before
    // a test builds the game. The fixed seed makes the run repeatable, and draining the input
    // drops pointer events an earlier test left behind.
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("pm_start_profile_" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        engine::DataFolder::SetCurrent(folder);
        store = std::make_unique<engine::SettingsStore>(engine::DataFolder::Current());
        engine::SettingsStore::SetCurrent(store.get());
        engine::SeedGameRandom(2);
        engine::PointerInput::Drain();
    }
    // Takes things down in the reverse order of use. The game goes first, while the store is still
    // there for it; then the global pointer is cleared before the store it points to is freed, and
    // the folder is deleted last.
    void TearDown() override {
        world.reset();
        engine::SettingsStore::SetCurrent(nullptr);
        store.reset();
        game::GameUserData::instance().isInit = false;
        engine::DataFolder::SetCurrent({});
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::unique_ptr<engine::SettingsStore> store;
    // Stays null until the test has written the profile, since the game picks the stored profile
    // up when it starts.
    std::unique_ptr<game::HeadlessGame> world;
};

TEST_F(StartedBot, PlaysTheLevelWithTheProfileWrittenForIt) {
    constexpr int kLevel = 42;
    app::ReachedProfile profile =
        app::ProfileReaching(kLevel, static_cast<int>(game::content::ModelTable().size()), Rows());
    app::WriteReachedProfile(profile);
    world = std::make_unique<game::HeadlessGame>();
    world->driver.RunFrames(1);
    EXPECT_EQ(world->game.manager->maxLevelID, kLevel);
    // A reference to the live data, so these comparisons must come before the bot plays and spends
    // or earns anything.
    const game::UserData& user = game::GameUserData::instance().data;
    EXPECT_EQ(user.unlockChess, profile.unlockChess);
    EXPECT_EQ(user.autoTipCount, profile.tips);
    EXPECT_EQ(user.freezeCount, profile.freezes);
    EXPECT_EQ(game::CoinsManager::Instance().currentCoins, profile.coins);
    // The chests already opened are not offered again.
    EXPECT_FALSE(world->game.manager->homeUI->CanPickLevelTreasure());

    app::AutoplayBot bot(*world, app::AveragePlayer(), 2);
    app::BotLevelResult result = bot.PlayLevel();
    EXPECT_EQ(result.level, kLevel);
    EXPECT_EQ(result.amount, Rows()[kLevel - 1].amount);
    EXPECT_TRUE(result.won) << result.Line();
    EXPECT_EQ(result.pairsCleared, result.amount);
    // The amount counts pairs and each pair takes two taps, so 2 * amount is the least possible;
    // wrong taps only add to it.
    EXPECT_GE(result.taps, 2 * result.amount);
    // A win moves the player on by one level, so the level played must be compared before this,
    // through the result.
    EXPECT_EQ(world->game.manager->maxLevelID, kLevel + 1);
}

}  // namespace

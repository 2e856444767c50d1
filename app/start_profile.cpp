#include "app/start_profile.h"

#include <algorithm>

#include "engine/store/data_folder.h"
#include "engine/store/file_io.h"
#include "engine/store/settings_store.h"
#include "game/core/game_manager.h"
#include "game/data/coins_manager.h"
#include "game/data/game_user_data.h"
#include "game/ui/home_ui.h"
#include "game/ui/show_medal_models.h"
#include "game/ui/treasure_reward.h"
#include "game/util/game_config_key.h"

namespace app {

namespace {

// Measured with the modelled average player over a played run of the
// built-in table (docs/curve): what a level earns and spends on average.
constexpr double kStarsPerPair = 5.7;
constexpr double kTipsUsedPerLevel = 0.01;
constexpr double kFreezesUsedPerLevel = 0.06;
// A chest holds two boosters, one of each or two of one, equally likely:
// one tip and one freeze on average; its coins are uniform in a range.
constexpr double kChestCoins = (game::TreasureReward::kLeastGold + game::TreasureReward::kMostGold) / 2.0;
constexpr int kFirstBoosters = 6;

}  // namespace

ReachedProfile ProfileReaching(int level, int modelCount, const std::vector<game::LevelModel>& rows) {
    ReachedProfile p;
    p.level = std::max(level, 1);
    p.unlockChess = game::UserData{}.unlockChess;
    double stars = 0;
    for (int passed = 1; passed < p.level; ++passed) {
        if (p.unlockChess < modelCount) {
            p.unlockChessProgress += game::GameManager::EachLevelUnlockChessProgress(passed);
            if (p.unlockChessProgress >= 100) {
                p.unlockChess += game::ShowMedalModels::kGroupSize;
                p.unlockChessProgress = 0;
            }
        }
        if (!rows.empty()) stars += kStarsPerPair * rows[static_cast<std::size_t>(passed - 1) % rows.size()].amount;
    }
    // Every chest is opened as soon as it is ready, as the bot does.
    p.levelChests = p.level / game::HomeUI::kLevelsPerChest;
    p.stars = static_cast<int>(stars);
    p.starChests = p.stars / game::HomeUI::kStarsPerChest;
    const int chests = p.levelChests + p.starChests;
    const int played = p.level - 1;
    p.tips = std::max(0, kFirstBoosters + chests - static_cast<int>(kTipsUsedPerLevel * played));
    p.freezes = std::max(0, kFirstBoosters + chests - static_cast<int>(kFreezesUsedPerLevel * played));
    p.recalls = kFirstBoosters;
    p.coins = static_cast<int>(kChestCoins * chests);
    return p;
}

void WriteReachedProfile(const ReachedProfile& p) {
    engine::SettingsStore& store = engine::SettingsStore::Current();
    store.SetInt(game::GameManager::kLevelIndexKey, p.level);
    store.SetInt(game::HomeUI::levelKey, game::HomeUI::kLevelsPerChest * (p.levelChests + 1));
    store.SetInt(game::HomeUI::starKey, game::HomeUI::kStarsPerChest * (p.starChests + 1));
    store.SetInt(game::HomeUI::firstLevelTreasureKey, 0);
    store.SetInt(game::HomeUI::firstStarTreasureKey, 0);
    store.SetInt(game::CoinsManager::LOCALKEY_COINS, p.coins);
    store.SetInt(game::CoinsManager::LOCALKEY_TOTAL_COINS, p.coins);
    engine::DataFolder& folder = engine::DataFolder::Current();
    if (auto saved = folder.Resolve(game::GameConfigKey::GameCachePath)) engine::RemoveFile(*saved);
    game::GameUserData& user = game::GameUserData::instance();
    user.isInit = false;
    user.Init();
    user.data.unlockChess = p.unlockChess;
    user.data.unlockChessProgress = p.unlockChessProgress;
    user.data.starCount = p.stars;
    user.data.autoTipCount = p.tips;
    user.data.freezeCount = p.freezes;
    user.data.recallCount = p.recalls;
    user.SaveToLocal();
}

}  // namespace app

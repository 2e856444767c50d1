#include "engine/store/settings_store.h"
#include "game/core/game_manager.h"
#include "game/data/game_user_data.h"
#include "game/ui/home_ui.h"
#include "game/util/saturating.h"

// The chest rules: a red chest every five levels, a purple one every 500
// stars. Thresholds only grow; a chest is consumed by its claim.
namespace game {

bool HomeUI::CanPickLevelTreasure() const { return GameManager::Instance().maxLevelID >= canPickLevel; }

bool HomeUI::CanPickStarTreasure() const { return GameUserData::instance().data.starCount >= canPickStar; }

void HomeUI::OpenLevelTreasure() {
    engine::SettingsStore& store = engine::SettingsStore::Current();
    store.SetInt(firstLevelTreasureKey, 0);
    canPickLevel = SaturatingAdd(canPickLevel, kLevelsPerChest);
    store.SetInt(levelKey, canPickLevel);
    StopLevelTreasureShake();
    RefreshLevelBox();
}

void HomeUI::OpenStarTreasure() {
    engine::SettingsStore& store = engine::SettingsStore::Current();
    store.SetInt(firstStarTreasureKey, 0);
    GameUserData& user = GameUserData::instance();
    // Stars above the threshold are dropped: one purple chest at a time.
    user.data.starCount = canPickStar;
    user.SaveToLocal();
    canPickStar = SaturatingAdd(canPickStar, kStarsPerChest);
    store.SetInt(starKey, canPickStar);
    StopStarTreasureShake();
    RefreshStarBox();
}

}  // namespace game

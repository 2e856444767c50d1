/*
 * Starts each service once per run through Init, guarded by a flag, and leaves the attribution
 * launch step and the leaderboard sign-in to OnStart. AppInfo comes before event delivery, whose
 * setup takes its device hash and user agent, and the profile is read before a left-over reward is
 * credited.
 */
#include "game/ui/init_manager.h"

#include "engine/analytics/event_delivery.h"
#include "engine/log/log.h"
#include "engine/platform/social_sdk.h"
#include "game/data/game_user_data.h"
#include "game/data/global_config.h"
#include "game/data/level_data_manager.h"
#include "game/data/level_reward.h"
#include "game/services/app_info.h"
#include "game/services/attribution_manager.h"
#include "game/services/common_config.h"
#include "game/services/event_manager.h"
#include "game/services/leaderboard.h"
#include "game/util/game_config_key.h"

namespace game {

void InitManager::Init() {
    engine::Log::Info("Init On App Launch");
    if (isInited) return;
    // Set before the services start, so a call that comes back here from one of them returns at
    // once.
    isInited = true;
    if (!GameConfigKey::isLog) engine::Log::SetMinLevel(engine::LogLevel::Error);
    if (engine::SocialSdkIsInitialized())
        engine::SocialSdkActivateApp();
    else
        engine::InitSocialSdk([] { engine::SocialSdkActivateApp(); });
    AppInfo::Init();
    // Where the analytics and attribution services deliver: the game's server.
    const std::string api = GameConfigKey::kAPIURL();
    // An empty API address stays an empty server string; appending to it would leave the bare path
    // "/events".
    engine::EventDelivery::SetServer(api.empty() ? "" : api + "/events", AppInfo::instance().kDeviceMd5,
                                     AppInfo::instance().kUserAgent());
    GameUserData::instance().Init();  // reads the profile unless it has been read
    LevelReward::CreditLeftOver();    // a won level's reward the last run left unclaimed
    AttributionManager::Instance().Init();
    GlobalConfig::Instance().Init();
    LevelDataManager::Instance().Init();
    CommonConfig::Init();
    BaseEventManager::CheckAnalyticsEnable();
}

void InitManager::OnStart() {
    AttributionManager::Instance().OnAppLaunch(true);
    Leaderboard::Instance().Init();
}

}  // namespace game

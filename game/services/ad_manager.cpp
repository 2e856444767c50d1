/*
 * Starts the ad SDK, answers whether an ad may show now, and turns ad events into analytics
 * events. Init registers a callback, and the ad units are set up from it once the SDK reports
 * ready. The interstitial questions end in one check of the player's highest level and a timestamp
 * in the settings store, which MarkLastAdTime writes and ResetLastAdTime deletes. Both
 * interstitial intervals are measured from that same timestamp.
 */
#include "game/services/ad_manager.h"

#include <map>

#include "engine/ads/ad_mediation.h"
#include "engine/store/settings_store.h"
#include "game/core/game_manager.h"
#include "game/core/game_play.h"
#include "game/data/global_config.h"
#include "game/services/banner_ad.h"
#include "game/services/event_manager.h"
#include "game/services/interstitial_ad.h"
#include "game/services/rewarded_ad.h"
#include "game/util/common_util.h"
#include "game/util/game_config_key.h"

namespace game {

namespace {

// Indexed by the enum's numeric value, so the order must match RewardedAdReward: LevelFail is 4
// and finds the fifth entry.
constexpr std::string_view kRewardNames[] = {"Unknown",  "LevelTimeOut", "LevelTimeOutBottom",
                                             "LevelReward", "LevelFail", "LuckySpin",
                                             "WatchAdToAddCoins", "AddZuma", "ZumaReward"};

// Reads an impression counter (absent means 1) and stores the next value.
int TakeCount(std::string_view key) {
    engine::SettingsStore& store = engine::SettingsStore::Current();
    const int count = store.GetInt(key, 1);
    // The first call for a key returns 1 and stores 2, the next returns 2 and stores 3.
    store.SetInt(key, count + 1);
    return count;
}

}  // namespace

std::string_view RewardedAdRewardName(RewardedAdReward reward) {
    // A negative value turns into a huge index here, so the single upper bound check sends it to
    // "Unknown" too.
    const auto index = static_cast<std::size_t>(reward);
    return index < std::size(kRewardNames) ? kRewardNames[index] : "Unknown";
}

void BaseAdManager::Init() {
    // With no mediation present the flag stays false, so a later call can still start the SDK.
    if (isInited || !engine::AdMediation::HasCurrent()) return;
    isInited = true;
    engine::AdMediation& sdk = engine::AdMediation::Current();
    // Registered before InitializeSdk so that the ready signal finds its handler however soon it
    // comes.
    sdk.SetSdkInitializedCallback([] { OnSdkInitialized(); });
    sdk.SetSdkKey(GameConfigKey::kAdSdkKey());
    sdk.InitializeSdk();
}

void BaseAdManager::OnSdkInitialized() {
    InterstitialAd::Instance().Init();
    RewardedAd::Instance().Init();
    if (GlobalConfig::GetGameConfig().show_banner_ad) BannerAd::Instance().Init();
}

bool BaseAdManager::ShouldShowInterstitialAd(std::int32_t time) {
    if (GameManager::Instance().maxLevelID < GlobalConfig::GetGameConfig().interstitial_ad_show_level) return false;
    // No recorded ad moment means there is nothing to wait for.
    if (!engine::SettingsStore::Current().HasKey(lastAdTimeKey)) return true;
    // Strictly more: with an interval of 60, exactly 60 elapsed still says no and 61 says yes.
    return NOVUCommonUtil::NowSubTime(NOVUCommonUtil::ReadLocalDate(lastAdTimeKey)) > time;
}

void BaseAdManager::MarkLastAdTime() { NOVUCommonUtil::NoteCurrentDatetime(lastAdTimeKey); }

void BaseAdManager::ResetLastAdTime() { engine::SettingsStore::Current().DeleteKey(lastAdTimeKey); }

void BaseAdManager::Log(const std::string& adUnitId, std::string_view eventName, std::int32_t errorCode) {
    EventParams parameters{{"network", GetNetworkName(adUnitId)}};
    if (errorCode != 0) parameters["code"] = errorCode;
    // Taking the count also advances the stored counter, so logging an impression event twice
    // counts it twice.
    if (eventName == "inter_ad_show") parameters["count"] = TakeCount(interCountKey);
    if (eventName == "banner_ad_show") parameters["count"] = TakeCount(bannerCountKey);
    BaseEventManager::Track(eventName, parameters);
}

std::string BaseAdManager::GetNetworkName(const std::string& adUnitId) {
    return engine::AdMediation::HasCurrent() ? engine::AdMediation::Current().NetworkName(adUnitId) : std::string();
}

bool AdManager::ShouldShowInterstitialAd() {
    // Picks the base class's one-argument overload, which the using-declaration keeps visible
    // beside this one.
    return ShouldShowInterstitialAd(GlobalConfig::GetGameConfig().interstitial_ad_interval);
}

bool AdManager::ShouldShowPauseInterstitialAd() {
    return ShouldShowInterstitialAd(GlobalConfig::GetGameConfig().interstitial_pause_ad_interval);
}

bool AdManager::ShouldShowBannerAd() {
    const GameConfigModel& config = GlobalConfig::GetGameConfig();
    if (!config.show_banner_ad) return false;
    return GameManager::Instance().maxLevelID >= config.banner_ad_show_level && !CommonUtil::IsPad() &&
           GamePlay::Instance().isPlaying;
}

}  // namespace game

/*
 * Loads and shows rewarded videos and pays for them. ShowAd stores the caller's completion and
 * reward kind in the singleton, and the reward callback later takes them from there, so one video
 * is in play at a time. A close or a failed display requests the next video at once, while a
 * failed load goes through RetryLoad.
 */
#include "game/services/rewarded_ad.h"

#include <utility>

#include "engine/store/settings_store.h"
#include "game/core/game_manager.h"
#include "game/services/ad_unit_support.h"
#include "game/services/event_manager.h"
#include "game/ui/pop_up_manager.h"
#include "game/util/ex_debug.h"
#include "game/util/game_config_key.h"

namespace game {

namespace {

constexpr engine::AdFormat kFormat = engine::AdFormat::Rewarded;

}  // namespace

void RewardedAd::Init() {
    Log("rewarded_ad_init");
    // The handlers take the same slots as the interstitial's, with the reward handler added as the
    // seventh.
    AdSdk().SetCallbacks(kFormat, {AdCallback(*this, &RewardedAd::OnRewardedAdLoadedEvent),
                                   AdCallback(*this, &RewardedAd::OnRewardedAdLoadFailedEvent),
                                   AdCallback(*this, &RewardedAd::OnRewardedAdDisplayedEvent),
                                   AdCallback(*this, &RewardedAd::OnRewardedAdFailedToDisplayEvent),
                                   AdCallback(*this, &RewardedAd::OnRewardedAdClickedEvent),
                                   AdCallback(*this, &RewardedAd::OnRewardedAdHiddenEvent),
                                   AdCallback(*this, &RewardedAd::OnRewardedAdReceivedRewardEvent)});
    LoadRewardedAd();
}

void RewardedAd::LoadRewardedAd() {
    Log("rewarded_ad_load");
    AdSdk().Load(kFormat, GameConfigKey::kRewardedAdUnitId());
}

bool RewardedAd::IsReady() {
    return engine::AdMediation::HasCurrent() && AdSdk().IsReady(kFormat, GameConfigKey::kRewardedAdUnitId());
}

void RewardedAd::ShowAd(OnRewarded completion, RewardedAdReward _reward) {
    // Checked before anything is stored, so a refused call leaves the pending completion and
    // reward kind as they were.
    if (!IsReady()) {
        if (PopUpManager* popups = GameManager::Instance().popUpManager.Get()) popups->ShowToast("Loading ads...");
        return;
    }
    RewardedAd& unit = Instance();
    unit.reward = _reward;
    // Replaces a completion left over from a video that ended without a reward, so that one is
    // never paid by this video. It is set before Show, because the callbacks read it.
    unit.onAdRewarded = std::move(completion);
    AdSdk().Show(kFormat, GameConfigKey::kRewardedAdUnitId());
}

void RewardedAd::OnRewardedAdLoadedEvent(const std::string& /*adUnitId*/) {
    Log("rewarded_ad_load_success");
    retryAttempt = 0;
}

void RewardedAd::OnRewardedAdLoadFailedEvent(const std::string& adUnitId, int errorCode) {
    Log("rewarded_ad_load_fail", errorCode);
    ExDebug::Debug("Rewarded ad failed to load: " + adUnitId + " code " + std::to_string(errorCode), Tags::Null);
    RetryLoad(*this, &RewardedAd::LoadRewardedAd);
}

void RewardedAd::OnRewardedAdDisplayedEvent(const std::string& /*adUnitId*/) { Log("rewarded_ad_show"); }

void RewardedAd::OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, int errorCode) {
    Log("rewarded_ad_show_fail", errorCode);
    ExDebug::Debug("Rewarded ad failed to display: " + adUnitId + " code " + std::to_string(errorCode), Tags::Null);
    LoadRewardedAd();
}

void RewardedAd::OnRewardedAdClickedEvent(const std::string& /*adUnitId*/) { Log("rewarded_ad_click"); }

void RewardedAd::OnRewardedAdHiddenEvent(const std::string& /*adUnitId*/) {
    Log("rewarded_ad_close");
    // The completion is left in place, so a reward reported after the close still pays, as long as
    // no newer video has replaced it.
    LoadRewardedAd();
}

// Counts and tracks the reward first, then pays. The stored completion is emptied before it runs,
// so it may itself call ShowAd and store a new one without that being wiped afterwards; an empty
// completion is skipped.
void RewardedAd::OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const engine::AdReward& /*adReward*/) {
    engine::SettingsStore& store = engine::SettingsStore::Current();
    // The store holds the number of the next reward: with no key yet, the first one is tracked as
    // 1 and 2 is stored.
    const int count = store.GetInt(countKey, 1);
    store.SetInt(countKey, count + 1);
    BaseEventManager::Track("ad_rewarded", {{"network", BaseAdManager::GetNetworkName(adUnitId)},
                                            {"reward", std::string(RewardedAdRewardName(reward))},
                                            {"count", std::to_string(count)}});
    // One payment per video shown, however often the network reports it.
    if (OnRewarded pay = std::exchange(onAdRewarded, nullptr)) pay();
    // Marked on the reward, not on the close, so a video closed without one does not move the last
    // ad time.
    BaseAdManager::MarkLastAdTime();
}

void RewardedAd::Log(std::string_view eventName, std::int32_t errorCode) {
    BaseAdManager::Log(GameConfigKey::kRewardedAdUnitId(), eventName, errorCode);
}

}  // namespace game

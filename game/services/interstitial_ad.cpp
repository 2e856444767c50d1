/*
 * Runs the interstitial as a loop driven by the ad SDK's callbacks: Init registers them and asks
 * for the first ad, and a close or a failed display asks for the next, while a failed load goes
 * through RetryLoad. The time scale is 0 from the display to the close, and displayed_ remembers
 * that this unit stopped it.
 */
#include "game/services/interstitial_ad.h"

#include <utility>

#include "engine/time/time_state.h"
#include "game/services/ad_manager.h"
#include "game/services/ad_unit_support.h"
#include "game/util/game_config_key.h"

namespace game {

namespace {

constexpr engine::AdFormat kFormat = engine::AdFormat::Interstitial;

}  // namespace

void InterstitialAd::Init() {
    Log("inter_ad_init");
    // Registered before the first load, so that its outcome finds a handler. The last slot, where
    // RewardedAd puts its reward handler, stays empty.
    AdSdk().SetCallbacks(kFormat, {AdCallback(*this, &InterstitialAd::OnInterstitialLoadedEvent),
                                   AdCallback(*this, &InterstitialAd::OnInterstitialLoadFailedEvent),
                                   AdCallback(*this, &InterstitialAd::OnInterstitialDisplayedEvent),
                                   AdCallback(*this, &InterstitialAd::OnInterstitialAdFailedToDisplayEvent),
                                   AdCallback(*this, &InterstitialAd::OnInterstitialClickedEvent),
                                   AdCallback(*this, &InterstitialAd::OnInterstitialHiddenEvent),
                                   {}});
    LoadInterstitial();
}

void InterstitialAd::LoadInterstitial() {
    Log("inter_ad_load");
    AdSdk().Load(kFormat, GameConfigKey::kInterstitialAdUnitId());
}

void InterstitialAd::ShowAd() {
    const std::string unit = GameConfigKey::kInterstitialAdUnitId();
    // HasCurrent is tested first, so that AdSdk is not asked when no mediation is in place.
    if (engine::AdMediation::HasCurrent() && AdSdk().IsReady(kFormat, unit)) AdSdk().Show(kFormat, unit);
}

void InterstitialAd::OnInterstitialLoadedEvent(const std::string& /*adUnitId*/) {
    Log("inter_ad_load_success");
    // A success ends the run of failures, so the growing retry delay starts over.
    retryAttempt = 0;
}

void InterstitialAd::OnInterstitialLoadFailedEvent(const std::string& /*adUnitId*/, int errorCode) {
    Log("inter_ad_load_fail", errorCode);
    RetryLoad(*this, &InterstitialAd::LoadInterstitial);
}

void InterstitialAd::OnInterstitialDisplayedEvent(const std::string& /*adUnitId*/) {
    Log("inter_ad_show");
    displayed_ = true;
    engine::GameTime().SetTimeScale(0);
}

// A display that fails before it shows leaves the time as it was; one that
// fails on screen must not leave the game stopped.
void InterstitialAd::OnInterstitialAdFailedToDisplayEvent(const std::string& /*adUnitId*/, int errorCode) {
    Log("inter_ad_show_fail", errorCode);
    // The exchange clears the mark as it reads it, so a repeated failure notice leaves the time
    // alone.
    if (std::exchange(displayed_, false)) engine::GameTime().SetTimeScale(1);
    LoadInterstitial();
}

void InterstitialAd::OnInterstitialClickedEvent(const std::string& /*adUnitId*/) { Log("inter_ad_click"); }

void InterstitialAd::OnInterstitialHiddenEvent(const std::string& adUnitId) {
    Log("inter_ad_load_close");
    displayed_ = false;
    engine::GameTime().SetTimeScale(1);
    BaseAdManager::MarkLastAdTime();
    LoadInterstitial();
    // Listeners come last: they run with the time moving again, the last ad time marked and the
    // next ad requested.
    OnAdHiddenEvent.Invoke(adUnitId);
}

void InterstitialAd::Log(std::string_view eventName, std::int32_t errorCode) {
    BaseAdManager::Log(GameConfigKey::kInterstitialAdUnitId(), eventName, errorCode);
}

}  // namespace game

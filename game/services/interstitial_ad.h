#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/util/multicast.h"
#include "game/util/singleton.h"

namespace game {

// The interstitial unit: keeps one ad loaded, reloading after use or a
// failure (with a growing delay). While an interstitial is on screen the
// game's time stands still.
class InterstitialAd : public Singleton<InterstitialAd> {
public:
    // The ad SDK's notice that an interstitial closed, with the ad unit id.
    static inline Multicast<const std::string&> OnAdHiddenEvent;

    std::int32_t retryAttempt = 0;

    void Init();
    void LoadInterstitial();
    // Shows the interstitial if one is ready; otherwise nothing.
    static void ShowAd();

    void OnInterstitialLoadedEvent(const std::string& adUnitId);
    void OnInterstitialLoadFailedEvent(const std::string& adUnitId, int errorCode);
    void OnInterstitialDisplayedEvent(const std::string& adUnitId);
    void OnInterstitialAdFailedToDisplayEvent(const std::string& adUnitId, int errorCode);
    void OnInterstitialClickedEvent(const std::string& adUnitId);
    void OnInterstitialHiddenEvent(const std::string& adUnitId);

    void Log(std::string_view eventName, std::int32_t errorCode = 0);

private:
    bool displayed_ = false;  // the game's time is stopped for it
};

}  // namespace game

#pragma once

#include <string>

#include "game/util/multicast.h"

namespace game {

// Stand-in for the ad pacing rules until ads exist: never an interstitial;
// marking the ad clock is recorded.
class BaseAdManager {
public:
    static bool ShouldShowInterstitialAd() { return false; }
    static bool ShouldShowPauseInterstitialAd() { return false; }
    static void MarkLastAdTime();
};
using AdManager = BaseAdManager;

// Stand-in for the interstitial ad unit: nothing is ever loaded.
class InterstitialAd {
public:
    static bool IsReady() { return false; }
    static void ShowAd();
    // The ad SDK's notice that an interstitial closed, with the ad unit id.
    static inline Multicast<const std::string&> OnAdHiddenEvent;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/util/multicast.h"

namespace game {

// Stand-in for the ad pacing rules until ads exist: never an interstitial;
// marking the ad clock is recorded.
class BaseAdManager {
public:
    static bool ShouldShowInterstitialAd() { return false; }
    static bool ShouldShowPauseInterstitialAd() { return false; }
    static bool ShouldShowBannerAd() { return false; }
    static void MarkLastAdTime();
    // Starts the ad mediation SDK (recorded until ads exist).
    static void Init();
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

// What a rewarded video is watched for.
enum class RewardedAdReward : std::int32_t {
    LevelTimeOut = 1,
    LevelTimeOutBottom = 2,
    LevelReward = 3,
    WatchAdToAddCoins = 6
};

// Stand-in for the rewarded ad unit: no video is ever ready, so the player
// is told to wait and the reward is never given. A test may load videos:
// each one is then watched to its end and granted.
class RewardedAd {
public:
    static inline int readyVideos = 0;
    static void ShowAd(std::function<void()> completion, RewardedAdReward reason);
};

// Stand-in for the banner: showing and hiding are recorded.
class BannerAd {
public:
    static void ShowAd();
    static void HiddenAd();
};

}  // namespace game

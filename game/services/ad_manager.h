#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// Why a rewarded video is shown; its name goes with the reward event.
enum class RewardedAdReward : std::int32_t {
    Unknown = 0,
    LevelTimeOut = 1,
    LevelTimeOutBottom = 2,
    LevelReward = 3,
    LevelFail = 4,
    LuckySpin = 5,
    WatchAdToAddCoins = 6,
    AddZuma = 7,
    ZumaReward = 8,
};
std::string_view RewardedAdRewardName(RewardedAdReward reward);

// The ad SDK's start, the clock that spaces interstitials apart, and ad
// events for analytics.
class BaseAdManager {
public:
    static inline bool isInited = false;
    static constexpr std::string_view interCountKey = "Inter_Count";
    static constexpr std::string_view bannerCountKey = "Banner_Count";
    static constexpr std::string_view lastAdTimeKey = "last_ad_time";

    // Starts the ad SDK once; when it is ready the ad units start.
    static void Init();
    // A new run of the game in this process (tests): the next Init starts the SDK again.
    static void Discard() { isInited = false; }
    // From the level on which interstitials may show, whether more than
    // `time` seconds have passed since the last ad moment.
    static bool ShouldShowInterstitialAd(std::int32_t time);
    static void MarkLastAdTime();
    static void ResetLastAdTime();
    // The event with "network", "code" when errorCode is not 0, and "count"
    // for the two impression events.
    static void Log(const std::string& adUnitId, std::string_view eventName, std::int32_t errorCode);
    static std::string GetNetworkName(const std::string& adUnitId);

private:
    static void OnSdkInitialized();
};

// The three questions the game asks about ads, paced by the remote configuration.
class AdManager : public BaseAdManager {
public:
    using BaseAdManager::ShouldShowInterstitialAd;
    // During play.
    static bool ShouldShowInterstitialAd();
    // When certain popups close and when the app comes back.
    static bool ShouldShowPauseInterstitialAd();
    static bool ShouldShowBannerAd();
};

}  // namespace game

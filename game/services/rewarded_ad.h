#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/ads/ad_types.h"
#include "game/services/ad_manager.h"
#include "game/util/multicast.h"
#include "game/util/singleton.h"

namespace game {

// The rewarded video unit: keeps one video loaded, reloading after use or a
// failure (with a growing delay), and pays the caller's completion when the
// viewer has earned the reward, once per video shown.
class RewardedAd : public Singleton<RewardedAd> {
public:
    using OnRewarded = std::function<void()>;
    static constexpr std::string_view countKey = "Reward_Count";
    static inline Multicast<bool> OnRewardStatusChange;

    std::int32_t retryAttempt = 0;
    RewardedAdReward reward = RewardedAdReward::Unknown;
    OnRewarded onAdRewarded;

    void Init();
    void LoadRewardedAd();
    static bool IsReady();
    // Shows a video if one is ready, else the toast "Loading ads..." (the
    // completion then never runs).
    static void ShowAd(OnRewarded completion, RewardedAdReward _reward);

    void OnRewardedAdLoadedEvent(const std::string& adUnitId);
    void OnRewardedAdLoadFailedEvent(const std::string& adUnitId, int errorCode);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, int errorCode);
    void OnRewardedAdClickedEvent(const std::string& adUnitId);
    void OnRewardedAdHiddenEvent(const std::string& adUnitId);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const engine::AdReward& adReward);

    void Log(std::string_view eventName, std::int32_t errorCode = 0);
};

}  // namespace game

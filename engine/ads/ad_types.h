#pragma once

#include <functional>
#include <string>

namespace engine {

// The kinds of ad unit a network serves.
enum class AdFormat { Interstitial, Rewarded, Banner, MediumRectangle };

// Where a banner or medium rectangle sits on the screen (inside the safe area).
enum class AdViewPosition { BottomCenter, Centered };

// What a rewarded ad says the viewer earned: a label and an amount.
struct AdReward {
    std::string label;
    int amount = 0;
};

// What a unit's ads report, each with the unit id. Codes are the network's own;
// 0 means none.
struct AdCallbacks {
    std::function<void(const std::string& unitId)> loaded;
    std::function<void(const std::string& unitId, int errorCode)> loadFailed;
    std::function<void(const std::string& unitId)> displayed;
    std::function<void(const std::string& unitId, int errorCode)> displayFailed;
    std::function<void(const std::string& unitId)> clicked;
    std::function<void(const std::string& unitId)> hidden;
    std::function<void(const std::string& unitId, const AdReward& reward)> rewardReceived;
};

// One happening of a unit, as a network reports it.
struct AdEvent {
    enum class Kind { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Hidden, RewardReceived };

    AdFormat format = AdFormat::Interstitial;
    Kind kind = Kind::Loaded;
    std::string unitId;
    int errorCode = 0;
    AdReward reward;
};

}  // namespace engine

#pragma once

#include <string>

#include "game/services/ad_view_unit.h"

namespace game {

// The banner at the bottom centre of the screen, inside the safe area. Its
// callers show and hide it: the level screen while a level plays, unless a
// popup over it hides it for a while.
class BannerAd : public AdViewSingleton<BannerAd> {
public:
    void Init() { InitWith(&BannerAd::OnBannerAdLoadedEvent, &BannerAd::OnBannerAdLoadFailedEvent,
                           &BannerAd::OnBannerAdClickedEvent); }

    void OnBannerAdLoadedEvent(const std::string& /*adUnitId*/) { Unit().Loaded(); }
    void OnBannerAdLoadFailedEvent(const std::string& /*adUnitId*/, int errorCode) { Unit().LoadFailed(errorCode); }
    void OnBannerAdClickedEvent(const std::string& /*adUnitId*/) { Unit().Clicked(); }

    static AdViewUnit Unit();
};

}  // namespace game

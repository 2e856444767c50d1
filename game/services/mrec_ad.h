#pragma once

#include <string>

#include "game/services/ad_view_unit.h"

namespace game {

// A medium rectangle centred on the screen, with the banner's shape. Its
// unit id is empty and nothing in the game starts or shows it.
class MrecAd : public AdViewSingleton<MrecAd> {
public:
    void Init() { InitWith(&MrecAd::OnMrecAdLoadedEvent, &MrecAd::OnMrecAdLoadFailedEvent, &MrecAd::OnMrecAdClickedEvent); }

    void OnMrecAdLoadedEvent(const std::string& /*adUnitId*/) { Unit().Loaded(); }
    void OnMrecAdLoadFailedEvent(const std::string& /*adUnitId*/, int errorCode) { Unit().LoadFailed(errorCode); }
    void OnMrecAdClickedEvent(const std::string& /*adUnitId*/) { Unit().Clicked(); }

    static AdViewUnit Unit();
};

}  // namespace game

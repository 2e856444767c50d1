/*
 * Drives one ad view through the mediation SDK and reports its life as events. The unit holds only
 * its description, so every method is const and the view is addressed by format and unit id.
 */
#include "game/services/ad_view_unit.h"

#include "engine/ads/ad_mediation.h"
#include "game/services/ad_manager.h"

namespace game {

void AdViewUnit::Init(engine::AdCallbacks callbacks) const {
    Log("init");
    engine::AdMediation& sdk = engine::AdMediation::Current();
    // Callbacks go in before the view exists, so its first load result has a receiver.
    sdk.SetCallbacks(format, std::move(callbacks));
    sdk.CreateView(format, unitId, position);
}

void AdViewUnit::Show() const {
    if (engine::AdMediation::HasCurrent()) engine::AdMediation::Current().ShowView(format, unitId);
}

void AdViewUnit::Hide() const {
    if (engine::AdMediation::HasCurrent()) engine::AdMediation::Current().HideView(format, unitId);
}

void AdViewUnit::Loaded() const {
    Log("show");
    Log("load_success");
}

void AdViewUnit::LoadFailed(int errorCode) const { Log("load_fail", errorCode); }

void AdViewUnit::Clicked() const { Log("click"); }

void AdViewUnit::Log(std::string_view event, std::int32_t errorCode) const {
    // Prefix "banner" and event "show" give "banner_ad_show", a name BaseAdManager::Log matches to
    // add a count.
    LogAdEvent(unitId, std::string(prefix) + "_ad_" + std::string(event), errorCode);
}

void LogAdEvent(const std::string& adUnitId, std::string_view eventName, std::int32_t errorCode) {
    BaseAdManager::Log(adUnitId, eventName, errorCode);
}

}  // namespace game

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ads/ad_types.h"
#include "game/services/ad_unit_support.h"
#include "game/util/singleton.h"

namespace game {

// What the banner and the medium rectangle share: a view of one unit, made
// at a place on the screen, shown and hidden by its callers, and its events
// ("<prefix>_ad_init", "_show", "_load_success", "_load_fail", "_click").
struct AdViewUnit {
    engine::AdFormat format;
    engine::AdViewPosition position;
    std::string unitId;
    std::string_view prefix;

    void Init(engine::AdCallbacks callbacks) const;
    void Show() const;
    void Hide() const;
    // Each fill or refresh: the impression, then the load.
    void Loaded() const;
    void LoadFailed(int errorCode) const;
    void Clicked() const;
    void Log(std::string_view event, std::int32_t errorCode = 0) const;
};

// The single-instance component of such a unit; T names its unit (Unit()).
template <class T>
class AdViewSingleton : public Singleton<T> {
public:
    static void ShowAd() { T::Unit().Show(); }
    static void HiddenAd() { T::Unit().Hide(); }
    void Log(std::string_view eventName, std::int32_t errorCode = 0);

protected:
    // Registers the unit's three callbacks and makes its view.
    void InitWith(void (T::*loaded)(const std::string&), void (T::*loadFailed)(const std::string&, int),
                  void (T::*clicked)(const std::string&)) {
        T& self = static_cast<T&>(*this);
        T::Unit().Init({AdCallback(self, loaded), AdCallback(self, loadFailed), {}, {}, AdCallback(self, clicked), {}, {}});
    }
};

void LogAdEvent(const std::string& adUnitId, std::string_view eventName, std::int32_t errorCode);

template <class T>
void AdViewSingleton<T>::Log(std::string_view eventName, std::int32_t errorCode) {
    LogAdEvent(T::Unit().unitId, eventName, errorCode);
}

}  // namespace game

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/util/event_params.h"

namespace game {

// The one funnel every screen reports through: an event goes at once to the
// attribution service, to the social network's SDK when it is initialised,
// and to the analytics service once that has been enabled.
class BaseEventManager {
public:
    // Events also go to the analytics service. Set only by CheckAnalyticsEnable.
    static inline bool analyticsEnable = false;

    static void Track(std::string_view eventName);
    // The form every other one ends in.
    static void Track(std::string_view eventName, const EventParams& eventParams);
    // Parameters as a JSON object text; anything that fails drops the event.
    static void Track(std::string_view eventName, std::string_view eventParamsString);
    // Parameters as key, value, key, value …; an odd count sends nothing.
    static void Track(std::string_view eventName, const std::vector<std::string>& paramList);

    // Asks the analytics service whether it can run; when it can, enables it.
    static void CheckAnalyticsEnable();
    // The analytics user properties (attribution status and media, ids).
    static void AnalyticsProperty();
    static void SetIdfa();
};

}  // namespace game

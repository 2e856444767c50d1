#pragma once

#include <string_view>

namespace game {

// Stand-in for the analytics funnel: events are recorded, not sent.
class EventManager {
public:
    // The event with the current level number.
    static void TrackWithLevel(std::string_view eventName);
    static void ApplicationPause();
    static void MarkLaunchEvent();
};

}  // namespace game

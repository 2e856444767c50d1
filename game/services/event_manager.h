#pragma once

#include <string_view>

namespace game {

// Stand-in for the analytics funnel: events are recorded, not sent.
class BaseEventManager {
public:
    // The event without parameters.
    static void Track(std::string_view eventName);
};

class EventManager : public BaseEventManager {
public:
    // The event with the current level number.
    static void TrackWithLevel(std::string_view eventName);
    static void ApplicationPause();
    static void MarkLaunchEvent();
};

}  // namespace game

#pragma once

#include <map>
#include <string>
#include <string_view>

namespace game {

// Stand-in for the analytics funnel: events are recorded, not sent.
class BaseEventManager {
public:
    // The event without parameters.
    static void Track(std::string_view eventName);
    static void Track(std::string_view eventName, const std::map<std::string, std::string>& parameters);
};

class EventManager : public BaseEventManager {
public:
    // The event with the current level number.
    static void TrackWithLevel(std::string_view eventName);
    static void ApplicationPause();
    static void MarkLaunchEvent();
};

}  // namespace game

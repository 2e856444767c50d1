#pragma once

#include <string_view>

#include "game/services/base_event_manager.h"

namespace game {

// The level-tagged form of the funnel and the retention milestones: opened
// twice or five times in a day, three times in the first five days, again
// after seven days; stayed ten, thirty or sixty minutes in a day. All kept
// in the settings store.
class EventManager : public BaseEventManager {
public:
    static constexpr std::string_view LastOpenTime = "LAST_OPEN_TIME";
    static constexpr std::string_view InstallTime = "INSTALL_TIME";
    static constexpr std::string_view TodayFirstOpenTime = "TODAY_FIRST_OPEN_TIME";
    static constexpr std::string_view TodayOpenTimes = "TODAY_OPEN_TIMES";
    static constexpr std::string_view AllOpenTimes = "All_OPEN_TIMES";
    static constexpr std::string_view TodayStayTime = "TODAY_STAY_TIME";
    static constexpr std::string_view SevenAlready = "SEVEN_ALREADY";
    static constexpr std::string_view TwoHourInDay = "TWO_HOUR_IN_DAY";
    static constexpr std::string_view OneHalfHourInDay = "ONE_HALF_HOUR_IN_DAY";
    static constexpr std::string_view OneHourInDay = "ONE_HOUR_IN_DAY";

    // The event with "level" = the level being played, as text.
    static void TrackWithLevel(std::string_view eventName);
    static void MarkInstallTime();
    // At every gain of focus, the launch included.
    static void MarkLaunchEvent();
    static void MarkLastOpenTime();
    // At every pause.
    static void ApplicationPause();
};

}  // namespace game

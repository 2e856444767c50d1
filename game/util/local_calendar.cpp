/*
 * Splits a moment into local week and year fields.
 */
#include "game/util/local_calendar.h"

#include <cmath>
#include <ctime>

namespace game {

LocalCalendar LocalCalendar::Of(const LocalDateTime& moment) {
    const auto t = static_cast<std::time_t>(std::floor(moment.unixTime));
    std::tm local{};
    localtime_r(&t, &local);
    // tm_yday counts from 0, so 1 January gives 1.
    return {local.tm_wday, local.tm_yday + 1, local.tm_hour, local.tm_min};
}

}  // namespace game

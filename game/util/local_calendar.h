#pragma once

#include "game/util/local_date_time.h"

namespace game {

// Where a moment falls in the local week and year.
struct LocalCalendar {
    int dayOfWeek = 0;  // 0 = Sunday … 6 = Saturday
    int dayOfYear = 1;  // 1-366
    int hour = 0;       // 0-23
    int minute = 0;     // 0-59

    static LocalCalendar Of(const LocalDateTime& moment);
};

}  // namespace game

#include "game/util/event_params.h"

#include <cstdio>
#include <cstdlib>

namespace game {

// The fewest digits that read back as the same number, in printf's %g form
// (the C locale: nothing here sets another). Written without
// floating-point to_chars, which the web build's library lacks.
EventValue::EventValue(double value) {
    char text[32];
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::strtod(text, nullptr) == value) break;
    }
    text_ = text;
}

}  // namespace game

#include "game/util/event_params.h"

#include <charconv>

namespace game {

// The shortest text that reads back as the same number.
EventValue::EventValue(double value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    text_ = std::string(text, written.ptr);
}

}  // namespace game

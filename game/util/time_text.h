#pragma once

#include <string>
#include <string_view>

namespace game {

// Pads an "h:m:s" text to two digits a field ("5:3:12" -> "05:03:12"). Uses
// the first three fields; a text with fewer comes back unchanged.
std::string PadTimeText(std::string_view text);

// The level clock: minutes, then seconds with two digits ("3:00", "2:08",
// "12:34"); below zero reads "0:00". Players read "2:8" as a fault.
std::string LevelClockText(int seconds);

}  // namespace game

#pragma once

#include <string>
#include <string_view>

namespace game {

// Pads an "h:m:s" text to two digits a field ("5:3:12" -> "05:03:12"). Uses
// the first three fields; a text with fewer comes back unchanged.
std::string PadTimeText(std::string_view text);

}  // namespace game

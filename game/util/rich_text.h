#pragma once

#include <string>

#include "engine/math/color.h"

namespace game {

// "<color=#RRGGBB>" + s + "</color>", upper-case hex, alpha dropped.
std::string ChangeColor(const std::string& s, engine::Color color);
// "<size=N>" + s + "</size>".
std::string ChangeSize(const std::string& s, int size);

}  // namespace game

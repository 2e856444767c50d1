#pragma once

#include <string>
#include <vector>

#include "engine/gfx/pixel_image.h"
#include "engine/math/color.h"

namespace app {

// One player's first attempts at a table: the clock left per level as a
// share of the level's time; a negative share marks a level lost on the
// first attempt.
struct CurveSeries {
    std::string label;
    engine::Color color;
    std::vector<double> clockLeft;  // index 0 is level 1
};

// One table: the share the design aims at per level, and the players.
struct CurvePanel {
    std::string title;
    std::vector<double> target;
    std::vector<CurveSeries> series;
};

// The panels one above the other, each with level (x) and clock left (y)
// axes, the target as a grey line, the players as dots and lost first
// attempts as crosses under the axis.
engine::PixelImage DrawCurvePanels(const std::vector<CurvePanel>& panels);

}  // namespace app

#pragma once

#include <vector>

#include "engine/math/vec.h"
#include "game/content/model_table.h"

namespace game::content {

// The six prop models, in the order props are registered: freeze (a
// snowflake), add time (an alarm clock), star (a gold star with a shine),
// reset (two chasing arrows), treasure (a chest), magnet (a horseshoe magnet).
std::vector<ModelRecipe> PropModels();

// The horseshoe's pole tips in its modelling space: the points the magnet
// pulls items to. The magnet is modelled upright, poles up.
inline constexpr engine::Vec3 kMagnetPoleTip{0.34f, 0.92f, 0};

}  // namespace game::content

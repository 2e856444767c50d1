#pragma once

#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/home_ui.h"

namespace game::scene_parts {

// Pieces of the home canvas.

// White bold text with a dark outline, the home screen's labels over the sky.
engine::Text& MakeHomeLabel(engine::Scene& scene, const char* name, engine::Transform& parent, int size,
                            engine::Vec2 at, engine::Vec2 box, const char* line, float outline = 3);
// The two chest cards side by side, centred on the parent's middle raised by `y`.
void BuildHomeChestSlots(engine::Scene& scene, engine::Transform& parent, float y, HomeUI& home);

}  // namespace game::scene_parts

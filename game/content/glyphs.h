#pragma once

#include "game/content/shape.h"

namespace game::content {

// A digit or capital letter as a thick rounded-pen slab: glyph about 1 high
// (y 0 to 1, x from 0), front towards -Z. Empty for other characters.
Shape GlyphShape(char c, float penWidth, float depth);

}  // namespace game::content

#pragma once

#include "engine/scene/component.h"

namespace game {

// Marks a picture meant to sit on (or under) the widgets around it, or to
// reach past the screen's edges, with what is inside it: a backdrop, a glow
// behind a chest, a tag pinned on a chest, a badge on a bar's end, a piece of
// a burst. Other visible widgets of one screen never overlap, unless one is
// inside the other, and stay on the screen.
class LayoutOverlay : public engine::Component {};

}  // namespace game

#pragma once

#include "engine/math/vec.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace game {

// Lays out a UI transform's rectangles from its canvas down, as the next
// draw would: a screen read before its first frame has them in place.
inline void LayOut(engine::Transform& t) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&t)) rect->SyncFromRoot();
}

// Where the transform is on the screen this frame.
inline engine::Vec3 LaidOutPosition(engine::Transform& t) {
    LayOut(t);
    return t.Position();
}

}  // namespace game

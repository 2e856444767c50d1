#pragma once

#include "engine/scene/scene.h"

namespace game::content {

// The two-slot tray under the board. Its "Content" child is the slot row's
// root: slot k sits kSlotSpacing × k along its x, so the root is half a
// spacing left of the tray's middle and the two slots straddle it. The jaw
// pieces "JawLeft" and "JawRight" rest at x ∓kJawX and snap out and back
// after a clear.
struct TraySize {
    static constexpr float kSlotSpacing = 0.55f;
    static constexpr float kJawX = 0.64f;
    static constexpr float kItemHeight = 0.32f;  // the items' centres above the tray
};

struct TrayTemplate {
    engine::SceneObject* root = nullptr;  // "Tray"
    engine::SceneObject* content = nullptr;
    engine::SceneObject* jawLeft = nullptr;
    engine::SceneObject* jawRight = nullptr;
};

TrayTemplate MakeTray(engine::Scene& scene);

}  // namespace game::content

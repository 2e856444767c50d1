#include "game/core/fix_head_layout.h"

#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

namespace game {

void FixHeadLayout::OnEnable() {
    if (space >= 0) return;
    space = static_cast<float>(engine::Screen::Height()) - engine::Screen::SafeArea().height;
    if (space <= 0) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform());
    if (!rect) return;
    // The pixel count goes on unchanged in canvas units.
    rect->SetInsetAndSizeFromParentEdge(engine::RectTransform::Edge::Top, 0, rect->Rect().height + space);
}

}  // namespace game

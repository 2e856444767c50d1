/*
 * Resets the stats each frame and, if a UI source is set, rebuilds its draw list without drawing
 * it.
 */
#include "engine/gfx/null_renderer.h"

namespace engine {

void NullRenderer::Render() {
    stats_ = {};
    if (!ui_) return;
    list_.Clear();
    ui_->BuildDrawList(list_);
}

}  // namespace engine

#pragma once

#include "engine/gfx/render_system.h"
#include "engine/render/ui_draw_list.h"

namespace engine {

// The renderer of the GL-free headless mode: no pixels, but the UI still
// builds its draw list each frame so the game runs the same code.
class NullRenderer final : public RenderSystem {
public:
    void Render() override;
    void SetUiSource(UiDrawSource* source) override { ui_ = source; }
    const RenderStats& Stats() const override { return stats_; }
    PixelImage ReadPixels() override { return {}; }

private:
    UiDrawSource* ui_ = nullptr;
    UiDrawList list_;
    RenderStats stats_;
};

}  // namespace engine

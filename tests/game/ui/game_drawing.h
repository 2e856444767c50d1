#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/ui/canvas_draw_source.h"
#include "game/scene/headless_game.h"
#include "tests/engine/gfx/render_test_support.h"

namespace game::testing {

// The real renderer drawing a headless game's canvases for as long as it
// lives, for golden screenshots.
class GameDrawing {
public:
    explicit GameDrawing(HeadlessGame& world) : world_(world) {
        engine::render_test::GlContext& context = engine::render_test::GlContext::Shared();
        if (!context.renderer) {
            error_ = context.error;
            return;
        }
        renderer_ = context.renderer.get();
        ui_ = std::make_unique<engine::CanvasDrawSource>(world.engine.GetScene());
        renderer_->SetUiSource(ui_.get());
        world.engine.AddSystem(*renderer_);
    }
    ~GameDrawing() {
        if (!renderer_) return;
        renderer_->SetUiSource(nullptr);
        world_.engine.RemoveSystem(*renderer_);
    }
    GameDrawing(const GameDrawing&) = delete;
    GameDrawing& operator=(const GameDrawing&) = delete;

    engine::Renderer* renderer() const { return renderer_; }
    const std::string& error() const { return error_; }

private:
    HeadlessGame& world_;
    engine::Renderer* renderer_ = nullptr;
    std::unique_ptr<engine::CanvasDrawSource> ui_;
    std::string error_;
};

}  // namespace game::testing

#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "engine/ui/canvas_draw_source.h"
#include "game/scene/headless_game.h"
#include "tests/engine/gfx/golden.h"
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

// A game fixture whose game is drawn at the size of the goldens, compared
// with the pictures in tests/game/ui/goldens.
template <class Base>
class Drawn : public Base {
protected:
    void TearDown() override {
        drawing_.reset();
        Base::TearDown();
    }
    ::testing::AssertionResult LaunchDrawn(int level) {
        return DrawnFrom([this, level] { this->Launch(level); });
    }
    // Drawn from whatever `launch` leaves (BuildWorld: the first frame, with
    // the loading screen up). The screen size comes first: the canvases lay
    // out for it when built.
    template <class Launcher>
    ::testing::AssertionResult DrawnFrom(Launcher launch) {
        engine::Screen::SetSize(540, 960);
        launch();
        drawing_ = std::make_unique<GameDrawing>(*this->world);
        if (!drawing_->renderer()) return ::testing::AssertionFailure() << "no GL renderer: " << drawing_->error();
        return ::testing::AssertionSuccess();
    }
    const engine::RenderStats& DrawnStats() const { return drawing_->renderer()->Stats(); }
    // The next frame against the golden of that name.
    ::testing::AssertionResult LooksLike(const std::string& golden) {
        this->Frames(1);
        return engine::render_test::MatchesGolden(drawing_->renderer()->ReadPixels(), golden, 2,
                                                  "tests/game/ui/goldens");
    }

private:
    std::unique_ptr<GameDrawing> drawing_;
};

}  // namespace game::testing

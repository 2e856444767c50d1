#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "engine/ui/canvas_draw_source.h"
#include "engine/ui/safe_area.h"
#include "game/scene/headless_game.h"
#include "tests/engine/gfx/golden.h"
#include "tests/engine/gfx/render_test_support.h"

namespace game::testing {

// A screen the game is drawn on: its size in pixels, a notch at its top, and
// the suffix its goldens carry (none for the 540 × 960 phone).
struct ScreenShape {
    const char* suffix;
    int width, height, notch;
};
inline constexpr ScreenShape kSmallPhone{"", 540, 960, 0};
inline constexpr ScreenShape kTallPhone{"_tall_phone", 1080, 2400, 96};
inline constexpr ScreenShape kTablet{"_tablet", 1536, 2048, 0};
inline constexpr ScreenShape kScreenShapes[] = {kSmallPhone, kTallPhone, kTablet};

inline void PrintTo(const ScreenShape& shape, std::ostream* os) {
    *os << shape.width << "x" << shape.height << (shape.notch ? " with a notch" : "");
}
inline std::string ShapeName(const ::testing::TestParamInfo<ScreenShape>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// The real renderer drawing a headless game's canvases for as long as it
// lives, for golden screenshots.
class GameDrawing {
public:
    GameDrawing(HeadlessGame& world, const ScreenShape& shape) : world_(world) {
        engine::render_test::GlContext& context = engine::render_test::GlContext::Sized(shape.width, shape.height);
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

// A game fixture whose game is drawn on a screen shape, compared with the
// pictures in tests/game/ui/goldens. The renderer joins for the frame that is
// compared only: what was drawn before (in this test or an earlier one of the
// process) must not change the picture.
template <class Base>
class Drawn : public Base {
protected:
    void TearDown() override {
        drawing_.reset();
        Base::TearDown();
        engine::SafeArea::SimulateNotch(0);
        engine::Screen::SetSize(kSmallPhone.width, kSmallPhone.height);
    }
    ::testing::AssertionResult LaunchDrawn(int level, const ScreenShape& shape = kSmallPhone) {
        return DrawnFrom([this, level] { this->Launch(level); }, shape);
    }
    // Drawn from whatever `launch` leaves (BuildWorld: the first frame, with
    // the loading screen up). The screen's shape comes first: the canvases
    // lay out for it when built.
    template <class Launcher>
    ::testing::AssertionResult DrawnFrom(Launcher launch, const ScreenShape& shape = kSmallPhone) {
        shape_ = shape;
        engine::render_test::GlContext& context = engine::render_test::GlContext::Sized(shape.width, shape.height);
        if (!context.renderer) return ::testing::AssertionFailure() << "no GL renderer: " << context.error;
        engine::Screen::SetSize(shape.width, shape.height);
        engine::SafeArea::SimulateNotch(shape.notch);
        launch();
        return ::testing::AssertionSuccess();
    }
    // Every frame from now on is drawn, for tests of what the renderer does
    // frame by frame rather than of one picture.
    ::testing::AssertionResult DrawEveryFrame() {
        drawing_ = std::make_unique<GameDrawing>(*this->world, shape_);
        if (!drawing_->renderer()) return ::testing::AssertionFailure() << "no GL renderer: " << drawing_->error();
        return ::testing::AssertionSuccess();
    }
    const engine::RenderStats& DrawnStats() const { return drawing_->renderer()->Stats(); }
    // The next frame against the golden of that name (and the shape's suffix).
    ::testing::AssertionResult LooksLike(const std::string& golden) {
        drawing_ = std::make_unique<GameDrawing>(*this->world, shape_);
        if (!drawing_->renderer()) return ::testing::AssertionFailure() << "no GL renderer: " << drawing_->error();
        this->Frames(1);
        return engine::render_test::MatchesGolden(drawing_->renderer()->ReadPixels(), golden + shape_.suffix, 2,
                                                  "tests/game/ui/goldens");
    }

private:
    ScreenShape shape_ = kSmallPhone;
    std::unique_ptr<GameDrawing> drawing_;
};

// The same, once per screen shape.
template <class Base>
class DrawnOnEveryShape : public Drawn<Base>, public ::testing::WithParamInterface<ScreenShape> {
protected:
    ::testing::AssertionResult LaunchDrawn(int level) { return Drawn<Base>::LaunchDrawn(level, this->GetParam()); }
};

}  // namespace game::testing

/*
 * Ties a test's own engine, clock and UI list to the one shared renderer: SetUp registers them,
 * RenderFrame runs a single frame and reads its pixels, and TearDown undoes the registration.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/loop/headless_driver.h"
#include "engine/time/clock.h"
#include "tests/engine/gfx/render_test_support.h"

namespace engine::render_test {

// A fresh engine and scene per test, drawn by the shared offscreen renderer.
class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlContext& context = GlContext::Shared();
        ASSERT_TRUE(context.renderer) << "no GL renderer: " << context.error;
        renderer_ = context.renderer.get();
        engine_.AddSystem(*renderer_);
        renderer_->SetUiSource(&ui_);
    }
    void TearDown() override {
        // SetUp may have stopped at its assertion, leaving nothing to undo.
        if (!renderer_) return;
        // The renderer outlives the fixture, so it must not keep a pointer to ui_.
        renderer_->SetUiSource(nullptr);
        engine_.RemoveSystem(*renderer_);
    }

    Scene& GetScene() { return engine_.GetScene(); }
    PixelImage RenderFrame() {
        driver_.RunFrames(1);
        return renderer_->ReadPixels();
    }
    const RenderStats& Stats() const { return renderer_->Stats(); }

    ManualClock clock_;
    // Takes clock_, and driver_ takes both, so the declaration order matters.
    Engine engine_{&clock_};
    HeadlessDriver driver_{engine_, clock_};
    FixedUi ui_;
    Renderer* renderer_ = nullptr;
};

}  // namespace engine::render_test

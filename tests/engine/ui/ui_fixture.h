#pragma once

#include <gtest/gtest.h>

#include "engine/input/pointer_input.h"
#include "engine/loop/engine.h"
#include "engine/loop/headless_driver.h"
#include "engine/render/screen.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area.h"

namespace engine::testing_ui {

// A running engine with a 540 x 960 screen and helpers to build UI trees.
class UiTest : public ::testing::Test {
protected:
    UiTest() {
        Screen::SetSize(540, 960);
        SafeArea::SimulateNotch(0);
        PointerInput::Drain();
    }
    ~UiTest() override {
        SafeArea::SimulateNotch(0);
        PointerInput::Drain();
        Screen::SetSize(540, 960);
    }

    Scene& GetScene() { return engine_.GetScene(); }

    // A canvas scaled from the 1080 x 1920 reference.
    RectTransform& MakeCanvas(const char* name, int sortingOrder = 0, float match = 0) {
        SceneObject& object = GetScene().CreateObjectOf<RectTransform>(name);
        object.AddComponent<Canvas>().sortingOrder = sortingOrder;
        object.AddComponent<CanvasScaler>().matchWidthOrHeight = match;
        return static_cast<RectTransform&>(object.GetTransform());
    }

    RectTransform& MakeRect(const char* name, Transform& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 position,
                            Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
        auto& rt = static_cast<RectTransform&>(GetScene().CreateObjectOf<RectTransform>(name, &parent).GetTransform());
        rt.SetAnchors(anchorMin, anchorMax);
        rt.SetPivot(pivot);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(position);
        return rt;
    }

    // A rectangle centred on a point of its parent.
    RectTransform& MakeBox(const char* name, Transform& parent, Vec2 position, Vec2 size) {
        return MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    }

    void RunFrames(int n) { driver_.RunFrames(n); }

    ManualClock clock_;
    Engine engine_{&clock_};
    HeadlessDriver driver_{engine_, clock_};
};

// Screen pixels of a canvas point under a canvas scaled by 0.5 on 540 x 960.
inline Vec2 HalfScale(Vec2 canvasPoint) { return canvasPoint * 0.5f; }

}  // namespace engine::testing_ui

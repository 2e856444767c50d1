#pragma once

#include "engine/math/rect.h"

namespace engine {

// The drawable surface in pixels, set by the window backend (or the headless
// runner). The safe area is the part not covered by notches, in screen pixels
// from the lower left.
class Screen {
public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    static Rect SafeArea() { return safeArea_; }
    static void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
        safeArea_ = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
    }
    static void SetSafeArea(Rect area) { safeArea_ = area; }

private:
    static inline int width_ = 540;
    static inline int height_ = 960;
    static inline Rect safeArea_{0, 0, 540, 960};
};

}  // namespace engine

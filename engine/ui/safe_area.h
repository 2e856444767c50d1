#pragma once

namespace engine {

// The safe area lives in engine::Screen (set by the window backend). For
// trying notched layouts on any screen, a simulated notch takes its height
// off the top of the screen; it is applied again after the screen's size
// changes (the UI calls Reapply every frame).
class SafeArea {
public:
    static void SimulateNotch(int pixels);
    static int SimulatedNotch() { return notch_; }
    static void Reapply();

private:
    static inline int notch_ = 0;
};

}  // namespace engine

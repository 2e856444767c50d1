/*
 * Takes a simulated notch off the screen's height and remembers it, so that Reapply can repeat the
 * cut for a new size.
 */
#include "engine/ui/safe_area.h"

#include <algorithm>

#include "engine/render/screen.h"

namespace engine {

namespace {

void ApplyNotch(int pixels) {
    float width = static_cast<float>(Screen::Width());
    float height = static_cast<float>(std::max(0, Screen::Height() - pixels));
    Screen::SetSafeArea({0, 0, width, height});
}

}  // namespace

void SafeArea::SimulateNotch(int pixels) {
    notch_ = std::max(0, pixels);
    ApplyNotch(notch_);
}

void SafeArea::Reapply() {
    // Without a notch the safe area set elsewhere is left alone.
    if (notch_ > 0) ApplyNotch(notch_);
}

}  // namespace engine

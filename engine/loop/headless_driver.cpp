/*
 * Advances the manual clock and then runs a frame of the same length, until the count or a quit
 * request ends it.
 */
#include "engine/loop/headless_driver.h"

#include <cmath>

namespace engine {

void HeadlessDriver::RunFrames(int count) {
    for (int i = 0; i < count && !engine_.QuitRequested(); ++i) {
        clock_.Advance(frame_);
        engine_.RunFrame(frame_);
    }
}

void HeadlessDriver::RunSeconds(double seconds) {
    // Rounds up to whole frames; the 1e-9 keeps a quotient such as 60.0000000001 at 60 instead of
    // 61.
    RunFrames(static_cast<int>(std::ceil(seconds / frame_ - 1e-9)));
}

}  // namespace engine

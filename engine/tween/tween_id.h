#pragma once

#include <cstdint>

namespace engine {

// How a tween repeats after each pass.
enum class LoopType {
    Restart,      // jump back to the start value
    Yoyo,         // play back and forth
    Incremental,  // carry on from the end by the same change
};

// How rotation tweens of transforms go from their start to their end angles.
enum class RotateMode {
    Fast,           // the shortest way round
    FastBeyond360,  // angle by angle, so (0, 0, 360) is a full turn
};

// Which pooled record a handle means: the slot and the serial number the
// record had when the handle was made. A reused slot gets a new serial, so an
// old handle stays inert.
struct TweenId {
    std::uint32_t index = 0;
    std::uint32_t serial = 0;  // 0: no tween
};

}  // namespace engine

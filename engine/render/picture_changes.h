#pragma once

#include <cstdint>

namespace engine {

// Cameras drawing into a texture keep their last picture while nothing their
// mesh instances show has changed. Whatever changes the picture by other
// means (live particles, an effect drawn by a pass of its own) calls this in
// every frame it does: each kept picture is drawn again at the next render.
inline std::uint64_t& PictureChangeCounter() {
    static std::uint64_t changes = 0;
    return changes;
}
inline void MarkPicturesChanged() { ++PictureChangeCounter(); }

}  // namespace engine

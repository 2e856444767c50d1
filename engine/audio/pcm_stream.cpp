/*
 * Copies already decoded samples out in whole frames, moving a cursor until none are left and Read
 * returns 0.
 */
#include "engine/audio/pcm_stream.h"

#include <algorithm>

namespace engine {

int MemoryPcmStream::Read(std::span<std::int16_t> out) {
    const auto channels = static_cast<std::size_t>(pcm_->channels);
    const std::size_t left = pcm_->samples.size() - next_;
    // Five free slots take only four stereo samples, so next_ stays on a frame boundary.
    const std::size_t count = std::min(left, out.size() / channels * channels);
    std::copy_n(pcm_->samples.begin() + static_cast<std::ptrdiff_t>(next_), count, out.begin());
    next_ += count;
    return static_cast<int>(count / channels);
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Decoded sound: 16-bit samples, interleaved by channel (1 = mono, 2 = stereo).
struct PcmData {
    int channels = 1;
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;

    std::int64_t FrameCount() const {
        return channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0;
    }
    double LengthSeconds() const {
        return sampleRate > 0 ? static_cast<double>(FrameCount()) / sampleRate : 0.0;
    }
};

}  // namespace engine

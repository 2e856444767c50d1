#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/pcm_data.h"

namespace engine {

// A canonical 44-byte-header PCM WAV file of 16-bit samples.
std::vector<std::uint8_t> WriteWav(const PcmData& pcm);

}  // namespace engine

#pragma once

#include <cstdint>
#include <span>

#include "engine/audio/decode_result.h"

namespace engine {

// RIFF/WAVE with PCM samples: 8-bit (unsigned) or 16-bit, mono or stereo.
// Anything else, or a file cut short, is an error that says what is wrong.
DecodeResult ReadWav(std::span<const std::uint8_t> bytes);

bool LooksLikeWav(std::span<const std::uint8_t> bytes);

}  // namespace engine

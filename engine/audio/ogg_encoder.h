#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/pcm_data.h"

namespace engine {


// Ogg Vorbis at a variable bit rate of the given quality (-0.1 … 1). The
// stream serial number is fixed, so the same samples give the same bytes.
// Empty on an encoder failure.
std::vector<std::uint8_t> EncodeOggVorbis(const PcmData& pcm, float quality);

}  // namespace engine

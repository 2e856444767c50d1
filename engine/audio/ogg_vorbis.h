#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/decode_result.h"
#include "engine/audio/pcm_stream.h"

namespace engine {

bool LooksLikeOgg(std::span<const std::uint8_t> bytes);

// The whole Ogg Vorbis file decoded to 16-bit samples (mono or stereo).
DecodeResult DecodeOggVorbis(std::span<const std::uint8_t> bytes);

// An Ogg Vorbis file in memory, decoded chunk by chunk. Nothing and an error
// text when the headers do not read as Vorbis with one or two channels.
struct OggStreamOpen {
    std::unique_ptr<PcmStream> stream;
    std::int64_t frameCount = 0;
    std::string error;
};
OggStreamOpen OpenOggVorbisStream(std::shared_ptr<const std::vector<std::uint8_t>> bytes, std::string name);

// Frames of Ogg Vorbis this process has decoded: the silent output must add none.
std::int64_t OggFramesDecoded();

}  // namespace engine

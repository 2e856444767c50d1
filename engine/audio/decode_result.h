#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/audio/pcm_data.h"

namespace engine {

// Samples, or why there are none.
struct DecodeResult {
    std::optional<PcmData> pcm;
    std::string error;

    static DecodeResult Fail(std::string why) { return {std::nullopt, std::move(why)}; }
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <string>

#include "engine/math/vec.h"

namespace game {

// One item of a saved, unfinished level.
struct CacheChessData {
    std::int32_t id = 0;
    std::string templateName;  // the model's template name, without "(Clone)"
    engine::Vec3 position;     // world position
    engine::Vec3 rotation;     // local Euler angles
    engine::Vec3 originPos;    // spawn point
    bool isBuffer = false;     // in the tray
    bool isPremanent = false;
};

}  // namespace game

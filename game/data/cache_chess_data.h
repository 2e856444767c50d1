#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "engine/math/vec.h"

namespace game {

// A 3D vector as the saved game stores it. It converts to and from the
// engine's vector both ways. Until given a value every part is NaN, so a
// saved vector that is missing or unreadable reads back as not finite.
struct V3 {
    float x = std::numeric_limits<float>::quiet_NaN();
    float y = std::numeric_limits<float>::quiet_NaN();
    float z = std::numeric_limits<float>::quiet_NaN();

    V3() = default;
    V3(engine::Vec3 v) : x(v.x), y(v.y), z(v.z) {}
    operator engine::Vec3() const { return {x, y, z}; }

    template <class Visit>
    void Fields(Visit& visit) {
        visit("x", x);
        visit("y", y);
        visit("z", z);
    }
};

// One item of a saved, unfinished level.
struct CacheChessData {
    std::int32_t id = 0;
    std::string templateName;  // the model's template name, without "(Clone)"
    V3 position;               // world position
    V3 rotation;               // local Euler angles
    V3 originPos;              // spawn point
    bool isBuffer = false;     // in the tray
    bool isPremanent = false;

    static V3 ToV3(engine::Vec3 v) { return V3(v); }
    engine::Vec3 GetPosition() const { return position; }
    engine::Vec3 GetRotate() const { return rotation; }
    engine::Vec3 GetOriginPos() const { return originPos; }

    template <class Visit>
    void Fields(Visit& visit) {
        visit("id", id);
        visit("templateName", templateName);
        visit("position", position);
        visit("rotation", rotation);
        visit("originPos", originPos);
        visit("isBuffer", isBuffer);
        visit("isPremanent", isPremanent);
    }
};

}  // namespace game

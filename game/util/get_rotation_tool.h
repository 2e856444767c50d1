#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vec.h"

namespace game {

// One row of the resting-rotation table.
struct ModelAngleInfo {
    std::string n;
    int x = 0, y = 0, z = 0;
};

// The resting rotation (Euler degrees) of every item model, read once from the
// built-in "rotationConfig" resource.
class GetRotationTool {
public:
    static GetRotationTool& Instance();
    static void InitTheDict();
    // Euler angles of the named model ("(Clone)" suffixes ignored); zero and an
    // error line for an unknown name.
    engine::Vec3 GetRotation(std::string_view name) const;

    // Reads one line of the table: four key:value pieces, name, x, y, z, with a
    // closing "}". Nothing for a line that is not of that shape.
    static std::optional<ModelAngleInfo> ParseLine(std::string_view line);

    static inline std::map<std::string, engine::Vec3, std::less<>> dict;
};

}  // namespace game

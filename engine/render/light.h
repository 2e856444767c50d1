#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

// A directional light shining along its transform's forward (+Z), with the
// scene's ambient term beside it.
class Light : public Component {
public:
    Color color = Color::White();
    float intensity = 1.0f;
    Color ambient{0.45f, 0.45f, 0.5f, 1.0f};
    bool castsContactShadows = true;
};

}  // namespace engine

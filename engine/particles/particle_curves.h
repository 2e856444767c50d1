#pragma once

#include <vector>

#include "engine/math/color.h"

namespace engine {

// A value over a particle's life: keys at fractions of the life (0 to 1, in
// order), straight lines between them, the end keys held beyond. No keys:
// one throughout.
struct ParticleCurve {
    struct Key {
        float at;
        float value;
    };
    std::vector<Key> keys;
    float Evaluate(float t) const;
};

// A colour over a particle's life, the same way; no keys: white. The colour
// multiplies the particle's start colour, alpha too, so a fade is a key of
// alpha 0 at the end.
struct ParticleGradient {
    struct Key {
        float at;
        Color color;
    };
    std::vector<Key> keys;
    Color Evaluate(float t) const;
};

}  // namespace engine

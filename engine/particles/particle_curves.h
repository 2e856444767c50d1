#pragma once

#include <vector>

#include "engine/math/color.h"

namespace engine {

// A value over a particle's life: keys at fractions of the life (0 to 1, in
// order), straight lines between them, the end keys held beyond. No keys:
// the value given as none (one for a size, white for a colour).
template <class T>
struct ParticleKeys {
    struct Key {
        float at;
        T value;
    };
    std::vector<Key> keys;
    T Evaluate(float t) const;
};

// A size factor over a particle's life; no keys: one throughout.
using ParticleCurve = ParticleKeys<float>;
// A colour over a particle's life; no keys: white. It multiplies the
// particle's start colour, alpha too, so a fade is a key of alpha 0 at the end.
using ParticleGradient = ParticleKeys<Color>;

}  // namespace engine

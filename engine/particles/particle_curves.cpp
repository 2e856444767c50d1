/*
 * Finds the first key at or past t and mixes it with the key before.
 */
#include "engine/particles/particle_curves.h"

#include "engine/math/angles.h"

namespace engine {

namespace {

float Mix(float a, float b, float f) { return Lerp(a, b, f); }
Color Mix(Color a, Color b, float f) { return Color::Lerp(a, b, f); }
float None(float) { return 1; }
Color None(Color) { return Color::White(); }

}  // namespace

template <class T>
T ParticleKeys<T>::Evaluate(float t) const {
    if (keys.empty()) return None(T{});
    if (t <= keys.front().at) return keys.front().value;
    // With keys 2 at 0 and 4 at 0.5, t 0.25 gives 3.
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].at) return Mix(keys[i - 1].value, keys[i].value, InverseLerp(keys[i - 1].at, keys[i].at, t));
    return keys.back().value;
}

// The template's body is visible only here, so each type used elsewhere needs its instantiation.
template struct ParticleKeys<float>;
template struct ParticleKeys<Color>;

}  // namespace engine

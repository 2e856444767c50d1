#include "engine/particles/particle_curves.h"

#include "engine/math/angles.h"

namespace engine {

namespace {

// Between the keys around t, by the given mix of two values.
template <class Key, class Value, class Get, class Mix>
Value Sample(const std::vector<Key>& keys, float t, Value none, Get get, Mix mix) {
    if (keys.empty()) return none;
    if (t <= keys.front().at) return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].at) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            return mix(get(a), get(b), InverseLerp(a.at, b.at, t));
        }
    return get(keys.back());
}

}  // namespace

float ParticleCurve::Evaluate(float t) const {
    return Sample(keys, t, 1.0f, [](const Key& k) { return k.value; }, [](float a, float b, float f) { return Lerp(a, b, f); });
}

Color ParticleGradient::Evaluate(float t) const {
    return Sample(keys, t, Color::White(), [](const Key& k) { return k.color; },
                  [](Color a, Color b, float f) { return Color::Lerp(a, b, f); });
}

}  // namespace engine

/*
 * Does the arithmetic on packed tween values: blend, offset and change. Quaternions are combined
 * as rotations, while the other kinds, Euler angles included, are handled slot by slot as plain
 * numbers.
 */
#include "engine/tween/tween_value.h"

#include <cmath>

namespace engine {

namespace {

using QuatTraits = TweenValueTraits<Quat>;

// Slerp that follows the arc past either end, for overshooting eases.
Quat SlerpUnclamped(Quat a, Quat b, float t) {
    // b and -b are the same rotation; the sign with a positive dot gives the shorter arc.
    if (Quat::Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    Quat delta = a.Inverse() * b;
    float s = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    // s is a divisor below, so nearly equal rotations take the plain lerp.
    if (s < 1e-6f) return Quat::Lerp(a, b, t);
    // The turn from a to b scaled by t: 90 degrees at t = 1.1 becomes 99, past b.
    float angle = 2.0f * std::atan2(s, delta.w) * t;
    float k = std::sin(angle / 2) / s;
    return (a * Quat{delta.x * k, delta.y * k, delta.z * k, std::cos(angle / 2)}).Normalized();
}

}  // namespace

TweenValue BlendTweenValue(ValueKind kind, const TweenValue& from, const TweenValue& to, float t) {
    // Returned as is, because the arithmetic below could miss the end by a rounding error.
    if (t == 1.0f) return to;
    if (t == 0.0f) return from;
    if (kind == ValueKind::Quat) {
        return QuatTraits::Pack(SlerpUnclamped(QuatTraits::Unpack(from), QuatTraits::Unpack(to), t));
    }
    TweenValue out;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = from[i] + (to[i] - from[i]) * t;
    return out;
}

TweenValue OffsetTweenValue(ValueKind kind, const TweenValue& base, const TweenValue& by) {
    if (kind == ValueKind::Quat) {
        return QuatTraits::Pack((QuatTraits::Unpack(base) * QuatTraits::Unpack(by)).Normalized());
    }
    TweenValue out;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = base[i] + by[i];
    return out;
}

TweenValue TweenValueChange(ValueKind kind, const TweenValue& from, const TweenValue& to) {
    if (kind == ValueKind::Quat) {
        // The inverse goes on the left to match OffsetTweenValue, which multiplies the change on
        // the right.
        return QuatTraits::Pack(QuatTraits::Unpack(from).Inverse() * QuatTraits::Unpack(to));
    }
    TweenValue out;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = to[i] - from[i];
    return out;
}

}  // namespace engine

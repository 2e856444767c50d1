#pragma once

#include <array>

#include "engine/math/color.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"

namespace engine {

// How a tween's four value slots are read and blended.
enum class ValueKind : unsigned char {
    Float,
    Vec2,
    Vec3,
    Color,
    Quat,   // slerp the short way
    Euler,  // degrees blended one by one, so a turn past 360 stays a full turn
};

using TweenValue = std::array<float, 4>;

// The value types a tween can drive and how they pack into four floats.
template <class T>
struct TweenValueTraits;

template <>
struct TweenValueTraits<float> {
    static constexpr ValueKind kKind = ValueKind::Float;
    static TweenValue Pack(float v) { return {v, 0, 0, 0}; }
    static float Unpack(const TweenValue& v) { return v[0]; }
};

template <>
struct TweenValueTraits<Vec2> {
    static constexpr ValueKind kKind = ValueKind::Vec2;
    static TweenValue Pack(Vec2 v) { return {v.x, v.y, 0, 0}; }
    static Vec2 Unpack(const TweenValue& v) { return {v[0], v[1]}; }
};

template <>
struct TweenValueTraits<Vec3> {
    static constexpr ValueKind kKind = ValueKind::Vec3;
    static TweenValue Pack(Vec3 v) { return {v.x, v.y, v.z, 0}; }
    static Vec3 Unpack(const TweenValue& v) { return {v[0], v[1], v[2]}; }
};

template <>
struct TweenValueTraits<Quat> {
    static constexpr ValueKind kKind = ValueKind::Quat;
    static TweenValue Pack(Quat q) { return {q.x, q.y, q.z, q.w}; }
    static Quat Unpack(const TweenValue& v) { return {v[0], v[1], v[2], v[3]}; }
};

template <>
struct TweenValueTraits<Color> {
    static constexpr ValueKind kKind = ValueKind::Color;
    static TweenValue Pack(Color c) { return {c.r, c.g, c.b, c.a}; }
    static Color Unpack(const TweenValue& v) { return {v[0], v[1], v[2], v[3]}; }
};

// The value at eased progress t; t may leave [0, 1] (overshooting eases).
// Exactly `to` at t == 1 and `from` at t == 0.
TweenValue BlendTweenValue(ValueKind kind, const TweenValue& from, const TweenValue& to, float t);
// `base` moved by `by`: added, or for rotations turned by it.
TweenValue OffsetTweenValue(ValueKind kind, const TweenValue& base, const TweenValue& by);
// The change from `from` to `to`, such that OffsetTweenValue(from, change) == to.
TweenValue TweenValueChange(ValueKind kind, const TweenValue& from, const TweenValue& to);

}  // namespace engine

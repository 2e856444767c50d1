#include "engine/random/random.h"

#include <algorithm>
#include <cmath>

#include "engine/math/angles.h"

namespace engine {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
// Stream selector of the reference generator's demo (sequence 54, shifted and odd).
constexpr std::uint64_t kIncrement = (54ULL << 1u) | 1u;
}  // namespace

void Random::Seed(std::uint64_t seed) {
    // The reference seeding: step, add the seed, step.
    state_ = 0;
    NextUInt();
    state_ += seed;
    NextUInt();
}

std::uint32_t Random::NextUInt() {
    std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorShifted >> rot) | (xorShifted << ((32u - rot) & 31u));
}

std::uint32_t Random::Below(std::uint32_t bound) {
    // Values below 2^32 mod bound would make the low results likelier: redraw them.
    std::uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        std::uint32_t r = NextUInt();
        if (r >= threshold) return r % bound;
    }
}

int Random::IntRange(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + Below(span));
}

int Random::IntRangeInclusive(int min, int max) {
    if (max < min) return min;
    std::int64_t span = static_cast<std::int64_t>(max) - min + 1;
    if (span > static_cast<std::int64_t>(UINT32_MAX)) {
        return static_cast<int>(static_cast<std::int64_t>(min) + NextUInt());  // every int
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + Below(static_cast<std::uint32_t>(span)));
}

float Random::UnitFromBits(std::uint32_t bits) {
    // 24 bits fit a float exactly; dividing by 2^24 - 1 reaches 1 itself.
    return static_cast<float>(bits >> 8u) / 16777215.0f;
}

float Random::FloatRange(float a, float b) {
    float lo = std::min(a, b), hi = std::max(a, b);
    float t = Value();
    if (t >= 1.0f) return hi;
    return std::clamp(lo + (hi - lo) * t, lo, hi);
}

Quat Random::Rotation() {
    // Shoemake's method: uniform over the unit 4-sphere, so over orientations.
    float u1 = Value(), u2 = Value(), u3 = Value();
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    float t2 = 2.0f * kPi * u2, t3 = 2.0f * kPi * u3;
    return Quat{a * std::sin(t2), a * std::cos(t2), b * std::sin(t3), b * std::cos(t3)}.Normalized();
}

}  // namespace engine

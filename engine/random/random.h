#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <utility>

#include "engine/math/quat.h"

namespace engine {

// A seedable source of random numbers that gives the same sequence for the
// same seed on every compiler and platform: PCG32 (XSH RR, 64-bit state) and
// range mappings of our own, never the standard library's distributions.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    // Restarts the sequence; the stream is fixed, so the seed alone decides it.
    void Seed(std::uint64_t seed);

    // Uniform over every 32-bit value.
    std::uint32_t NextUInt();
    // Uniform whole number in [min, max); min when the range is empty.
    int IntRange(int min, int maxExclusive);
    // Uniform whole number in [min, max]; min when max < min.
    int IntRangeInclusive(int min, int max);
    // Uniform in [0, 1], both ends included.
    float Value() { return UnitFromBits(NextUInt()); }
    // Uniform in [a, b] (either order), both ends included.
    float FloatRange(float a, float b);
    // A rotation drawn uniformly over all orientations; unit length.
    Quat Rotation();

    // Fisher-Yates: every order equally likely. Any random-access range
    // (vector, array, span).
    template <std::ranges::random_access_range Range>
    void Shuffle(Range&& items) {
        auto first = std::ranges::begin(items);
        for (auto i = static_cast<std::uint32_t>(std::ranges::size(items)); i > 1; --i) {
            std::ranges::iter_swap(first + (i - 1), first + Below(i));
        }
    }

    // A uniformly chosen element; the range must not be empty.
    template <class Container>
    auto& Pick(Container& items) {
        assert(!std::empty(items) && "nothing to pick from");
        return items[Below(static_cast<std::uint32_t>(std::size(items)))];
    }

    // Maps 32 random bits to [0, 1] with both ends reachable.
    static float UnitFromBits(std::uint32_t bits);

private:
    // Uniform in [0, bound) without modulo bias; bound > 0.
    std::uint32_t Below(std::uint32_t bound);

    std::uint64_t state_ = 0;
};

}  // namespace engine

/*
 * Checks the random generator at three levels: its raw output, the ranges mapped from it, and the
 * helpers built on those, such as shuffling and rotation. Exact tests pin the sequence for given
 * seeds, while statistical tests count many draws and allow a margin. Fixed seeds make the
 * statistical tests repeatable, so they either pass or fail on every run. Each generator advances
 * with every draw, so the order of calls is part of what the exact tests check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

#include "engine/random/game_random.h"
#include "engine/random/random.h"

using engine::Random;

namespace {

TEST(RandomSequence, MatchesThePublishedGeneratorOutput) {
    // The reference generator's demo output for seed 42 on stream 54.
    Random r(42);
    const std::array<std::uint32_t, 6> expected = {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u,
                                                   0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};
    for (std::uint32_t e : expected) EXPECT_EQ(r.NextUInt(), e);
}

TEST(RandomSequence, RangesOfAFixedSeedAreFixed) {
    // Golden values: any change to the generator or the range mappings shows here.
    Random r(2024);
    std::vector<int> ints;
    // The upper end is excluded, so values run from -6 to 5. The floats and the shuffle below
    // continue the same sequence, so adding or moving a draw changes everything after it.
    for (int i = 0; i < 8; ++i) ints.push_back(r.IntRange(-6, 6));
    std::vector<float> floats;
    for (int i = 0; i < 4; ++i) floats.push_back(r.Value());
    std::vector<int> order(6);
    std::iota(order.begin(), order.end(), 0);
    r.Shuffle(order);

    EXPECT_EQ(ints, (std::vector<int>{3, 0, 0, 3, 2, -1, -2, -2}));
    // Compared exactly, without a tolerance, so even a change in rounding shows.
    EXPECT_EQ(floats, (std::vector<float>{0.982604325f, 0.587525308f, 0.63672477f, 0.49724713f}));
    EXPECT_EQ(order, (std::vector<int>{5, 1, 0, 3, 4, 2}));
}

TEST(RandomSequence, ReseedingReplaysAndSeedsDiffer) {
    Random a(7), b(7), c(8);
    std::vector<std::uint32_t> first, again, other;
    for (int i = 0; i < 16; ++i) first.push_back(a.NextUInt());
    a.Seed(7);
    for (int i = 0; i < 16; ++i) {
        again.push_back(a.NextUInt());
        other.push_back(c.NextUInt());
        // b is drawn in between draws from a and c and must still match, which shows that the
        // generators share no state.
        EXPECT_EQ(b.NextUInt(), first[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST(GameRandom, SeedingReplaysTheGameSequence) {
    engine::SeedGameRandom(99);
    int a = engine::GameRandom().IntRange(0, 1000000);
    float b = engine::GameRandom().Value();
    // Seeding again rewinds the shared generator. The replay must draw the integer before the
    // float, as the first pass did.
    engine::SeedGameRandom(99);
    EXPECT_EQ(engine::GameRandom().IntRange(0, 1000000), a);
    EXPECT_EQ(engine::GameRandom().Value(), b);
}

struct IntCase {
    int min, max;
    bool inclusive;
};

class IntRanges : public testing::TestWithParam<IntCase> {};

TEST_P(IntRanges, StayInBoundsAndReachBothEnds) {
    const IntCase c = GetParam();
    // The largest value that may appear: 5 for -6 to 6 exclusive, 20 for 14 to 20 inclusive.
    int last = c.inclusive ? c.max : c.max - 1;
    Random r(5);
    bool sawMin = false, sawLast = false;
    // The widest case has 100 values. The chance of 2000 draws missing a given one is about 0.99
    // to the power 2000, or two in a billion.
    for (int i = 0; i < 2000; ++i) {
        int v = c.inclusive ? r.IntRangeInclusive(c.min, c.max) : r.IntRange(c.min, c.max);
        ASSERT_GE(v, c.min);
        ASSERT_LE(v, last);
        sawMin |= v == c.min;
        sawLast |= v == last;
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawLast);
}

INSTANTIATE_TEST_SUITE_P(Ranges, IntRanges,
                         testing::Values(IntCase{-6, 6, false}, IntCase{14, 20, true}, IntCase{10, 29, true},
                                         IntCase{-90, 10, false}, IntCase{-5, -2, false}, IntCase{-5, -2, true},
                                         IntCase{0, 1, true}, IntCase{0, 2, false}));

// Empty and reversed ranges return the first argument. The range -4 to -3 is not empty, but with
// its end excluded -4 is the only value left.
TEST(IntRanges, DegenerateRangesGiveTheMinimum) {
    Random r(1);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(r.IntRange(3, 3), 3);
        EXPECT_EQ(r.IntRange(3, 1), 3);
        EXPECT_EQ(r.IntRange(-4, -3), -4);
        EXPECT_EQ(r.IntRangeInclusive(-7, -7), -7);
        EXPECT_EQ(r.IntRangeInclusive(5, 2), 5);
    }
}

// The distance between these bounds doesn't fit in an int, and the inclusive range has 2^32
// values, one more than a 32-bit unsigned count can hold.
TEST(IntRanges, ExtremeBoundsDoNotOverflow) {
    Random r(3);
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 200; ++i) {
        int v = r.IntRange(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
        int w = r.IntRangeInclusive(INT_MIN, INT_MAX);
        sawNegative |= w < 0;
        sawPositive |= w > 0;
    }
    EXPECT_TRUE(sawNegative);
    EXPECT_TRUE(sawPositive);
}

TEST(IntRanges, HistogramIsRoughlyFlat) {
    Random r(11);
    std::array<int, 10> counts{};
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(r.IntRange(0, 10))];
    for (int c : counts) {
        // The limits are 9500 and 10500 around an expected 10000. The standard deviation is about
        // 95, so the margin is some five times that.
        EXPECT_GT(c, kDraws / 10 * 95 / 100);
        EXPECT_LT(c, kDraws / 10 * 105 / 100);
    }
}

TEST(UnitValue, BothEndsOfTheBitRangeMapToTheEnds) {
    EXPECT_EQ(Random::UnitFromBits(0), 0.0f);
    // The lowest eight bits alone must not lift the result above 0.
    EXPECT_EQ(Random::UnitFromBits(0xFFu), 0.0f);
    EXPECT_EQ(Random::UnitFromBits(0xFFFFFFFFu), 1.0f);
    // The closest pattern below the top once the low eight bits are set aside; only the top itself
    // may give 1.
    EXPECT_LT(Random::UnitFromBits(0xFFFFFEFFu), 1.0f);
}

TEST(UnitValue, StaysInsideAndFillsTheInterval) {
    Random r(13);
    std::array<int, 4> quarters{};
    for (int i = 0; i < 40000; ++i) {
        float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        // A draw of exactly 1 would give index 4, past the end, so it is clamped into the last
        // quarter. A draw of 0.6 gives 2.4 and lands in quarter 2.
        ++quarters[std::min<std::size_t>(3, static_cast<std::size_t>(v * 4))];
    }
    for (int q : quarters) EXPECT_NEAR(q, 10000, 500);
}

TEST(FloatRanges, StayInBoundsInEitherOrderAndDegenerate) {
    Random r(17);
    for (int i = 0; i < 5000; ++i) {
        float v = r.FloatRange(-2.5f, 0.7f);
        ASSERT_GE(v, -2.5f);
        ASSERT_LE(v, 0.7f);
        // Reversed bounds still span the interval here, unlike IntRange, which returns its first
        // argument.
        float w = r.FloatRange(3.0f, 1.0f);
        ASSERT_GE(w, 1.0f);
        ASSERT_LE(w, 3.0f);
        ASSERT_EQ(r.FloatRange(4.25f, 4.25f), 4.25f);
    }
}

TEST(Shuffle, IsAPermutationAndMovesThings) {
    Random r(19);
    std::vector<int> items(50);
    std::iota(items.begin(), items.end(), 0);
    std::vector<int> shuffled = items;
    r.Shuffle(shuffled);
    // A correct shuffle could leave the order unchanged, but with 50 items the chance is 1 in 50
    // factorial.
    EXPECT_NE(shuffled, items);
    std::vector<int> sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    // Equality after sorting shows that no item was lost or duplicated.
    EXPECT_EQ(sorted, items);
}

TEST(Shuffle, EveryOrderOfThreeIsAboutEquallyLikely) {
    Random r(23);
    std::array<int, 6> counts{};
    const std::array<std::array<int, 3>, 6> orders = {
        {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
    for (int i = 0; i < 60000; ++i) {
        std::array<int, 3> a = {0, 1, 2};
        r.Shuffle(a);
        // The position in the table is the counter's index: {1, 2, 0} adds to counter 3. An order
        // that isn't in the table stops the test before it can index past the end.
        auto it = std::find(orders.begin(), orders.end(), a);
        ASSERT_NE(it, orders.end());
        ++counts[static_cast<std::size_t>(it - orders.begin())];
    }
    for (int c : counts) EXPECT_NEAR(c, 10000, 500);
}

TEST(Shuffle, EmptyAndSingleAreLeftAlone) {
    Random r(29);
    std::vector<int> none;
    // With no elements, a loop that starts from size minus one would wrap around, so the empty
    // case needs its own check.
    r.Shuffle(none);
    EXPECT_TRUE(none.empty());
    std::vector<int> one = {42};
    r.Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{42});
}

TEST(Pick, ReturnsEveryElementOfTheContainer) {
    Random r(31);
    const std::vector<char> letters = {'a', 'b', 'c', 'd'};
    std::array<int, 4> seen{};
    for (int i = 0; i < 400; ++i) {
        // Binding a reference lets the address checks show that Pick returns the element itself,
        // not a copy.
        const char& c = r.Pick(letters);
        ASSERT_GE(&c, letters.data());
        ASSERT_LT(&c, letters.data() + letters.size());
        ++seen[static_cast<std::size_t>(c - 'a')];
    }
    // About 100 of each letter are expected, so 50 leaves wide room for chance.
    for (int s : seen) EXPECT_GT(s, 50);
}

TEST(RandomRotation, IsUnitAndCoversAllDirections) {
    Random r(37);
    engine::Vec3 sum;
    for (int i = 0; i < 4000; ++i) {
        engine::Quat q = r.Rotation();
        ASSERT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
        // Adds up where each rotation sends the forward axis. For 4000 independent unit vectors
        // the mean's length is typically about 1 / sqrt(4000), or 0.016, well under the limit of
        // 0.05.
        sum += q * engine::Vec3::Forward();
    }
    // Uniform orientations point +Z everywhere alike: the mean direction is near zero.
    EXPECT_LT((sum / 4000.0f).Length(), 0.05f);
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/hull_shape.h"

namespace engine {
namespace {

bool SameBits(const btVector3& a, const btVector3& b) { return std::memcmp(&a[0], &b[0], 3 * sizeof(btScalar)) == 0; }

struct Cloud {
    std::string name;
    std::vector<btVector3> points;
};

std::vector<Cloud> Clouds() {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-0.3f, 0.3f);
    const auto randomCloud = [&](int count) {
        std::vector<btVector3> points;
        for (int i = 0; i < count; ++i) points.emplace_back(coordinate(random), coordinate(random), coordinate(random));
        return points;
    };
    std::vector<btVector3> cube;
    for (float x : {-0.2f, 0.2f})
        for (float y : {-0.1f, 0.1f})
            for (float z : {-0.25f, 0.25f}) cube.emplace_back(x, y, z);
    std::vector<btVector3> twice = cube;  // every farthest point twice, in different blocks
    twice.insert(twice.end(), cube.begin(), cube.end());
    twice.emplace_back(0, 0, 0);
    // Along (1, 1, 1) both dots round to 1 in Bullet's order of the sum (the
    // first point wins the tie); summed in another order the second is larger.
    const float tiny = std::ldexp(1.0f, -24);
    std::vector<btVector3> roundingTie = {{1, 0, 0}, {1, tiny, tiny}, {-1, 0, 0}};
    std::vector<btVector3> signedZeros = {{0.0f, 1, 0}, {-0.0f, 1, 0}, {0.0f, -1, 0}, {-0.0f, 0, 1}, {0.0f, 0, -1}};
    return {{"one point", {{0.1f, 0.2f, 0.3f}}},
            {"five points (a padded block)", randomCloud(5)},
            {"nine points (a block and one)", randomCloud(9)},
            {"thirty-two points", randomCloud(32)},
            {"forty-one points", randomCloud(41)},
            {"box corners: ties along every axis", cube},
            {"box corners twice", twice},
            {"signed zeros", signedZeros},
            {"a tie only in rounding", roundingTie}};
}

std::vector<btVector3> Directions() {
    std::vector<btVector3> directions = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0},   {0, -1, 0}, {0, 0, 1},
                                         {0, 0, -1}, {1, 1, 0}, {-1, 0, 1}, {1, 1, 1},  {0, 0, 0},
                                         {-0.0f, 0.0f, -0.0f}, {1e-20f, 0, 0}, {3, -4, 12}};
    std::mt19937 random(11);
    std::normal_distribution<float> axis;
    for (int i = 0; i < 2000; ++i) directions.emplace_back(axis(random), axis(random), axis(random));
    return directions;
}

// Every query a collision makes of a hull: with and without the margin,
// through the shape's own function and through Bullet's dispatch, at its
// own size and scaled unevenly. Each answer must be Bullet's to the bit, or
// piles would settle differently.
TEST(HullShapeTest, AnswersEverySupportQueryBitForBitAsBulletsHull) {
    const std::vector<btVector3> directions = Directions();
    for (const Cloud& cloud : Clouds()) {
        for (const btVector3& scaling : {btVector3(1, 1, 1), btVector3(1.5f, 0.75f, 1.25f)}) {
            btConvexHullShape bullet(&cloud.points[0][0], static_cast<int>(cloud.points.size()), sizeof(btVector3));
            HullShape ours(cloud.points.data(), static_cast<int>(cloud.points.size()));
            for (btConvexHullShape* shape : {&bullet, static_cast<btConvexHullShape*>(&ours)}) {
                shape->setLocalScaling(scaling);
                shape->setMargin(0.02f);
            }
            ASSERT_EQ(ours.getShapeType(), CUSTOM_CONVEX_SHAPE_TYPE);
            int mismatches = 0;
            for (const btVector3& d : directions) {
                const btVector3 want = bullet.localGetSupportVertexWithoutMarginNonVirtual(d);
                if (!SameBits(ours.localGetSupportVertexWithoutMarginNonVirtual(d), want) ||
                    !SameBits(ours.localGetSupportingVertexWithoutMargin(d), want) ||
                    !SameBits(ours.localGetSupportVertexNonVirtual(d), bullet.localGetSupportVertexNonVirtual(d)) ||
                    !SameBits(ours.localGetSupportingVertex(d), bullet.localGetSupportingVertex(d)))
                    ++mismatches;
            }
            EXPECT_EQ(mismatches, 0) << cloud.name << " scaled " << scaling.x() << "," << scaling.y() << ","
                                     << scaling.z();
        }
    }
}

}  // namespace
}  // namespace engine

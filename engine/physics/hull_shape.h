#pragma once

// Internal: the convex hull shape items collide with.

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine {

// Bullet's hull with a faster support query, which is most of what a pile of
// items costs to step. It answers with exactly the point Bullet's own scan
// would (the first of the farthest), so a pile settles bit for bit the same.
// Its type is Bullet's custom convex one: only then do the collision queries
// call the shape's own support function instead of the built-in scan.
class HullShape final : public btConvexHullShape {
public:
    HullShape(const btVector3* points, int count);

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override;
    const char* getName() const override { return "Hull"; }

private:
    static constexpr int kLanes = 8;
    // The index of the first point farthest along d (scaled already).
    int FarthestPoint(const btVector3& d) const;
    // The points by coordinate, in blocks of kLanes; the last block is padded
    // with copies of the last point, which never win: the first of equals does.
    struct Block {
        btScalar x[kLanes], y[kLanes], z[kLanes];
    };
    std::vector<Block> blocks_;
};

}  // namespace engine

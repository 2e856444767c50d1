#include "engine/physics/hull_shape.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

HullShape::HullShape(const btVector3* points, int count)
    : btConvexHullShape(&points[0][0], count, static_cast<int>(sizeof(btVector3))) {
    m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
    blocks_.resize(static_cast<std::size_t>((count + kLanes - 1) / kLanes));
    for (int i = 0; i < static_cast<int>(blocks_.size()) * kLanes; ++i) {
        const btVector3& p = points[i < count ? i : count - 1];
        Block& block = blocks_[static_cast<std::size_t>(i / kLanes)];
        block.x[i % kLanes] = p.x();
        block.y[i % kLanes] = p.y();
        block.z[i % kLanes] = p.z();
    }
}

#if defined(__SSE2__)

int HullShape::FarthestPoint(const btVector3& d) const {
    const __m128 dx = _mm_set1_ps(d.x()), dy = _mm_set1_ps(d.y()), dz = _mm_set1_ps(d.z());
    // Summed in Bullet's order, so every dot is bitwise the one its scan compares.
    const auto dots = [&](const Block& b, int half) {
        const int at = half * 4;
        return _mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_loadu_ps(b.x + at), dx), _mm_mul_ps(_mm_loadu_ps(b.y + at), dy)),
                          _mm_mul_ps(_mm_loadu_ps(b.z + at), dz));
    };
    // The largest four at a time: no compare waits on the one before it.
    __m128 low = _mm_set1_ps(-SIMD_INFINITY), high = low;
    for (const Block& b : blocks_) {
        low = _mm_max_ps(dots(b, 0), low);
        high = _mm_max_ps(dots(b, 1), high);
    }
    __m128 best = _mm_max_ps(low, high);
    best = _mm_max_ps(best, _mm_shuffle_ps(best, best, _MM_SHUFFLE(2, 3, 0, 1)));
    best = _mm_max_ps(best, _mm_shuffle_ps(best, best, _MM_SHUFFLE(1, 0, 3, 2)));
    // Then the first point reaching it.
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        const int mask = _mm_movemask_ps(_mm_cmpeq_ps(dots(blocks_[i], 0), best)) |
                         _mm_movemask_ps(_mm_cmpeq_ps(dots(blocks_[i], 1), best)) << 4;
        if (mask) return static_cast<int>(i) * kLanes + __builtin_ctz(static_cast<unsigned>(mask));
    }
    return 0;  // no dot compares (a direction of NaNs): Bullet's answer too
}

#else

namespace {

// The sum in Bullet's order, so every dot is bitwise the one its scan compares.
inline btScalar Dot(btScalar x, btScalar y, btScalar z, const btVector3& d) {
    return x * d.x() + y * d.y() + z * d.z();
}

}  // namespace

int HullShape::FarthestPoint(const btVector3& d) const {
    btScalar best = -SIMD_INFINITY;
    for (const Block& b : blocks_)
        for (int k = 0; k < kLanes; ++k) {
            const btScalar dot = Dot(b.x[k], b.y[k], b.z[k], d);
            best = dot > best ? dot : best;
        }
    for (std::size_t i = 0; i < blocks_.size(); ++i)
        for (int k = 0; k < kLanes; ++k)
            if (Dot(blocks_[i].x[k], blocks_[i].y[k], blocks_[i].z[k], d) == best) return static_cast<int>(i) * kLanes + k;
    return 0;
}

#endif

btVector3 HullShape::localGetSupportingVertexWithoutMargin(const btVector3& direction) const {
    if (getNumPoints() == 0) return btVector3(0, 0, 0);
    const btVector3 d = direction * getLocalScalingNV();
    // From the blocks, which the search just read: the point list may be cold.
    const int index = FarthestPoint(d);
    const Block& b = blocks_[static_cast<std::size_t>(index / kLanes)];
    const int k = index % kLanes;
    return btVector3(b.x[k], b.y[k], b.z[k]) * getLocalScalingNV();
}

}  // namespace engine

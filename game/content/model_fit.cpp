/*
 * Measures a mesh in its resting pose and normalises it to a wanted footprint. The fit is computed
 * from the unmodified mesh, then applied to its vertices and returned.
 */
#include "game/content/model_fit.h"

#include <algorithm>

#include "engine/math/quat.h"

namespace game::content {

using engine::Vec3;

Vec3 RestingExtent(const engine::Mesh& mesh, Vec3 restingEuler) {
    if (mesh.positions.empty()) return {};
    engine::Quat q = engine::Quat::Euler(restingEuler);
    Vec3 lo = q * mesh.positions.front(), hi = lo;
    for (const Vec3& p : mesh.positions) {
        Vec3 r = q * p;
        lo = {std::min(lo.x, r.x), std::min(lo.y, r.y), std::min(lo.z, r.z)};
        hi = {std::max(hi.x, r.x), std::max(hi.y, r.y), std::max(hi.z, r.z)};
    }
    return (hi - lo) * kBoardScale;
}

float FootprintSize(const engine::Mesh& mesh, Vec3 restingEuler) {
    Vec3 e = RestingExtent(mesh, restingEuler);
    return std::max(e.x, e.z);
}

Fit FitToFootprint(engine::Mesh& mesh, Vec3 restingEuler, float size) {
    mesh.RecalculateBounds();
    float current = FootprintSize(mesh, restingEuler);
    // `current` already includes kBoardScale, so the result reaches `size` at board scale: 0.6
    // over 2.4 gives 0.25. A footprint of nearly zero keeps scale 1 instead of dividing.
    Fit fit{mesh.bounds.center, current > 1e-6f ? size / current : 1.0f};
    for (Vec3& p : mesh.positions) p = fit.Apply(p);
    mesh.RecalculateBounds();
    return fit;
}

}  // namespace game::content

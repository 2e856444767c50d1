/*
 * Turns mesh vertices into hull points, and points or box sizes into Bullet shapes. BuildMeshHull
 * filters, hulls and thins the vertices in the mesh's own frame, falling back to a box.
 * MakeHullShape takes such points with a scale, centres them and fills a ColliderShape with core,
 * margin, offset and ray planes. RescaledHullShape derives another scale from that result without
 * hulling again, and MakeBoxShape needs no hull at all. The only changing state kept between calls
 * is a plain counter raised by MakeHullShape.
 */
#include "engine/physics/hull_builder.h"

#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/log/log.h"
#include "engine/physics/hull_shape.h"
#include "engine/physics/physics_tuning.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {

using Points = std::vector<btVector3>;

// Icosahedron vertices and face centres: 32 directions spread evenly.
const std::array<btVector3, 32>& ReductionDirections() {
    // Built once, on the first call. The loops must fill the array exactly: 2 x 2 x 6 = 24
    // entries, then 2 x 2 x 2 = 8 more.
    static const std::array<btVector3, 32> directions = [] {
        const btScalar phi = (1 + std::sqrt(btScalar(5))) / 2;
        const btScalar inv = 1 / phi;
        std::array<btVector3, 32> d;
        std::size_t n = 0;
        for (btScalar s : {btScalar(-1), btScalar(1)})
            for (btScalar t : {btScalar(-1), btScalar(1)}) {
                d[n++] = btVector3(0, s, t * phi);
                d[n++] = btVector3(s, t * phi, 0);
                d[n++] = btVector3(t * phi, 0, s);
                d[n++] = btVector3(0, s * inv, t * phi);
                d[n++] = btVector3(s * inv, t * phi, 0);
                d[n++] = btVector3(t * phi, 0, s * inv);
            }
        for (btScalar x : {btScalar(-1), btScalar(1)})
            for (btScalar y : {btScalar(-1), btScalar(1)})
                for (btScalar z : {btScalar(-1), btScalar(1)}) d[n++] = btVector3(x, y, z);
        for (btVector3& v : d) v.normalize();
        return d;
    }();
    return directions;
}

// Keeps the hull's extreme point in each direction: few points, same outline.
Points Reduce(const Points& hull) {
    // One vertex can win several directions but is kept once, so the result may have fewer than 32
    // points. Exact comparison is enough because the candidates are copies of the same hull
    // entries. On a tie the lower index wins.
    Points kept;
    for (const btVector3& dir : ReductionDirections()) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < hull.size(); ++i)
            if (hull[i].dot(dir) > hull[best].dot(dir)) best = i;
        if (std::find(kept.begin(), kept.end(), hull[best]) == kept.end()) kept.push_back(hull[best]);
    }
    return kept;
}

// Sums the signed tetrahedra between the origin and each face triangle. Those beyond the solid
// cancel out, so the origin need not lie inside, and the final abs makes the winding irrelevant.
double Volume(const btConvexHullComputer& hull) {
    double sixTimes = 0;
    for (int f = 0; f < hull.faces.size(); ++f) {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
        const btVector3& a = hull.vertices[first->getSourceVertex()];
        // Fans the face out from its first vertex: a quad 0-1-2-3 visits edges 1-2 and 2-3, giving
        // triangles 0-1-2 and 0-2-3.
        for (const btConvexHullComputer::Edge* e = first->getNextEdgeOfFace();
             e->getTargetVertex() != first->getSourceVertex(); e = e->getNextEdgeOfFace()) {
            const btVector3& b = hull.vertices[e->getSourceVertex()];
            const btVector3& c = hull.vertices[e->getTargetVertex()];
            sixTimes += static_cast<double>(a.dot(b.cross(c)));
        }
    }
    return std::abs(sixTimes) / 6;
}

Points Copy(const btAlignedObjectArray<btVector3>& array) {
    Points out;
    out.reserve(static_cast<std::size_t>(array.size()));
    for (int i = 0; i < array.size(); ++i) out.push_back(array[i]);
    return out;
}

Points BoxCorners(btVector3 lo, btVector3 hi) {
    btVector3 center = (lo + hi) * btScalar(0.5);
    btVector3 half = (hi - lo) * btScalar(0.5);
    // Gives flat input some thickness: a 2 x 0 x 1 extent becomes a 2 x 0.1 x 1 box about the same
    // centre.
    half.setMax(btVector3(1, 1, 1) * (tuning::kFallbackBoxSize / 2));
    Points corners;
    // Bits 0, 1 and 2 of i pick the sign on x, y and z: i = 5 is (+x, -y, +z).
    for (int i = 0; i < 8; ++i)
        corners.push_back(center + btVector3(i & 1 ? half.x() : -half.x(), i & 2 ? half.y() : -half.y(),
                                             i & 4 ? half.z() : -half.z()));
    return corners;
}

std::string MeshLabel(const Mesh& mesh) { return "mesh \"" + mesh.name + "\""; }

// The hull's face planes, normals outward. Empty when the points are flat.
std::vector<btVector4> FacePlanes(const Points& points) {
    btConvexHullComputer hull;
    hull.compute(&points[0][0], static_cast<int>(sizeof(btVector3)), static_cast<int>(points.size()), 0, 0);
    std::vector<btVector4> planes;
    // Fewer than four faces cannot enclose a volume, so no plane would have an outer side.
    if (hull.faces.size() < 4) return planes;
    // The mean of the vertices lies inside the hull, which gives a reference for turning each
    // normal outward.
    btVector3 inside(0, 0, 0);
    for (int i = 0; i < hull.vertices.size(); ++i) inside += hull.vertices[i];
    inside /= btScalar(hull.vertices.size());
    for (int f = 0; f < hull.faces.size(); ++f) {
        // Newell's normal: robust for faces of many vertices.
        btVector3 normal(0, 0, 0);
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
        const btConvexHullComputer::Edge* e = first;
        do {
            const btVector3& a = hull.vertices[e->getSourceVertex()];
            const btVector3& b = hull.vertices[e->getTargetVertex()];
            normal += btVector3((a.y() - b.y()) * (a.z() + b.z()), (a.z() - b.z()) * (a.x() + b.x()),
                                (a.x() - b.x()) * (a.y() + b.y()));
            e = e->getNextEdgeOfFace();
        } while (e != first);
        // A face with no area has no direction, and normalizing it would divide by zero.
        if (normal.length2() <= 0) continue;
        normal.normalize();
        const btVector3& onFace = hull.vertices[first->getSourceVertex()];
        if (normal.dot(onFace - inside) < 0) normal = -normal;
        // The sign matches RayEnterPlanes, where a positive result means outside: the face x = 0.5
        // gives (1, 0, 0, -0.5), and a point at x = 2 yields 1.5.
        planes.emplace_back(normal.x(), normal.y(), normal.z(), -normal.dot(onFace));
    }
    return planes;
}

}  // namespace

// Both corners coincide, so the minimum size alone decides: a 0.1 cube around the origin.
MeshHull SmallBoxHull() { return {BoxCorners(btVector3(0, 0, 0), btVector3(0, 0, 0))}; }

MeshHull BuildMeshHull(const Mesh& mesh) {
    // Vertices that are not finite numbers would take the hull computation down.
    std::vector<Vec3> positions;
    positions.reserve(mesh.positions.size());
    for (const Vec3& p : mesh.positions)
        if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) positions.push_back(p);
    if (positions.size() < mesh.positions.size())
        Log::Warning("Mesh collider: " + MeshLabel(mesh) + " has " +
                     std::to_string(mesh.positions.size() - positions.size()) +
                     " vertices that are not finite numbers; leaving them out");
    // Also catches a mesh whose vertices were all dropped above; the hull call below reads
    // positions[0].
    if (positions.empty()) {
        Log::Warning("Mesh collider: " + MeshLabel(mesh) + " has no vertices; using a small box");
        return SmallBoxHull();
    }
    // Starts inside out, so the first point replaces both corners.
    btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
    for (const Vec3& p : positions) {
        lo.setMin(btVector3(p.x, p.y, p.z));
        hi.setMax(btVector3(p.x, p.y, p.z));
    }
    btConvexHullComputer hull;
    // Reads raw floats at a stride of one Vec3, so x, y and z must stay adjacent and in that
    // order.
    hull.compute(&positions[0].x, static_cast<int>(sizeof(Vec3)), static_cast<int>(positions.size()), 0, 0);
    const double extent = static_cast<double>((hi - lo).length());
    // A hull thinner than a millionth of its size is flat: Bullet cannot collide with it.
    if (hull.vertices.size() < 4 || Volume(hull) <= 1e-6 * extent * extent * extent) {
        Log::Warning("Mesh collider: " + MeshLabel(mesh) + " is flat; using a box around it");
        return {BoxCorners(lo, hi)};
    }
    Points points = Copy(hull.vertices);
    // Thinning comes after the flatness test, which therefore judges the full hull.
    if (points.size() > static_cast<std::size_t>(tuning::kMaxHullPoints)) points = Reduce(points);
    return {std::move(points)};
}

namespace {
int hullShapesMade = 0;
}  // namespace

int HullShapesMade() { return hullShapesMade; }

// Needs at least one point. A negative scale only mirrors the points, since the box is measured
// after scaling.
std::unique_ptr<ColliderShape> MakeHullShape(const Points& points, Vec3 scale) {
    ++hullShapesMade;
    Points scaled;
    scaled.reserve(points.size());
    btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
    for (const btVector3& p : points) {
        scaled.push_back(p * btVector3(scale.x, scale.y, scale.z));
        lo.setMin(scaled.back());
        hi.setMax(scaled.back());
    }
    const btVector3 center = (lo + hi) * btScalar(0.5);
    // From here on everything is in the centred frame; offset leads back to the object's frame.
    for (btVector3& p : scaled) p -= center;

    btConvexHullComputer shrunk;
    // Returns the distance actually shrunk, which the clamp can cut: a 0.1 cube has inner radius
    // 0.05, so it shrinks by 0.0125 instead of 0.02. The shape's margin must be this value, or its
    // surface would stand off the points' hull.
    btScalar margin = shrunk.compute(&scaled[0][0], static_cast<int>(sizeof(btVector3)),
                                     static_cast<int>(scaled.size()), tuning::kMargin, tuning::kShrinkClamp);
    // Too thin to shrink (a squashed scale): collide with the bare points.
    const bool useShrunk = margin > 0 && shrunk.vertices.size() >= 4;
    Points corePoints = useShrunk ? Copy(shrunk.vertices) : scaled;

    auto out = std::make_unique<ColliderShape>();
    auto shape = std::make_unique<HullShape>(corePoints.data(), static_cast<int>(corePoints.size()));
    // The cached box is taken without the margin, which Bullet adds on every
    // query: the box then fits the surface instead of growing twice the margin.
    shape->setMargin(0);
    shape->recalcLocalAabb();
    shape->setMargin(useShrunk ? margin : 0);
    out->shape = std::move(shape);
    out->offset = center;
    // Taken from the full points, not the shrunk core, so rays meet the outer surface.
    out->planes = FacePlanes(scaled);
    btVector3 half = (hi - lo) * btScalar(0.5);
    out->innerRadius = std::min({half.x(), half.y(), half.z()});
    return out;
}

std::unique_ptr<ColliderShape> RescaledHullShape(const ColliderShape& built, Vec3 ratio) {
    const auto* hull = dynamic_cast<const HullShape*>(built.shape.get());
    // Boxes and triangle meshes end here; the caller has to build those anew.
    if (!hull) return nullptr;
    const btVector3 r(ratio.x, ratio.y, ratio.z);
    auto shape = std::make_unique<HullShape>(hull->getUnscaledPoints(), hull->getNumPoints());
    // As when built: the cached box without the margin, which queries add.
    shape->setMargin(0);
    // Setting the scaling recomputes the cached box, so it must come between the two margin calls.
    // Ratios multiply: a shape already at 2, rescaled by 1.5, ends at 3 over the unscaled points.
    shape->setLocalScaling(hull->getLocalScaling() * r);
    shape->setMargin(hull->getMargin());
    auto out = std::make_unique<ColliderShape>();
    out->shape = std::move(shape);
    out->offset = built.offset * r;
    // Scaling x by r maps the plane n.x + d = 0 to (n / r).x + d = 0.
    out->planes.reserve(built.planes.size());
    // With ratio 2, the plane (1, 0, 0, -0.5) becomes normal 0.5 and length 0.5, hence (1, 0, 0,
    // -1). Dividing the offset by the length too keeps it a true distance.
    for (const btVector4& plane : built.planes) {
        const btVector3 normal = btVector3(plane.x(), plane.y(), plane.z()) / r;
        const btScalar length = normal.length();
        out->planes.emplace_back(normal.x() / length, normal.y() / length, normal.z() / length, plane.w() / length);
    }
    // Exact for a uniform ratio, on the small (safe) side for any other.
    out->innerRadius = built.innerRadius * std::min({ratio.x, ratio.y, ratio.z});
    out->concave = built.concave;
    return out;
}

std::unique_ptr<ColliderShape> MakeBoxShape(Vec3 center, Vec3 size, Vec3 scale) {
    // A mirrored box is the same box, so the extents drop their sign, while the centre below keeps
    // it.
    btVector3 half = btVector3(size.x * scale.x, size.y * scale.y, size.z * scale.z).absolute() * btScalar(0.5);
    half.setMax(btVector3(1e-4f, 1e-4f, 1e-4f));
    const btScalar smallest = std::min({half.x(), half.y(), half.z()});
    auto shape = std::make_unique<btBoxShape>(half);
    // The box keeps its outer size: Bullet takes the margin from the inside.
    shape->setMargin(std::min(tuning::kMargin, smallest / 2));
    auto out = std::make_unique<ColliderShape>();
    out->shape = std::move(shape);
    out->offset = btVector3(center.x * scale.x, center.y * scale.y, center.z * scale.z);
    out->innerRadius = smallest;
    for (int axis = 0; axis < 3; ++axis)
        for (btScalar side : {btScalar(-1), btScalar(1)}) {
            // The box is centred on its own origin, so opposite faces share one offset:
            // half-extent 0.25 on y gives (0, -1, 0, -0.25) and (0, 1, 0, -0.25).
            btVector4 plane(0, 0, 0, -half[axis]);
            plane[axis] = side;
            out->planes.push_back(plane);
        }
    return out;
}

}  // namespace engine

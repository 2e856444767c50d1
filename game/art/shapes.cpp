/*
 * Builds shapes as closures that return a signed distance for a point, and combines them by taking
 * the min, max or a shift of their results. The closures hold their arguments by value, so a shape
 * outlives the code that made it. A combined shape calls its parts again for each point it is
 * asked about.
 */
#include "game/art/shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/math/angles.h"

namespace game::art {

using engine::Vec2;

namespace {

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 pa = p - a, ba = b - a;
    float len2 = Vec2::Dot(ba, ba);
    // A segment of zero length would divide by zero; h = 0 leaves the distance to a.
    float h = len2 > 0 ? engine::Clamp01(Vec2::Dot(pa, ba) / len2) : 0;
    return Length(pa - ba * h);
}

}  // namespace

Shape Circle(Vec2 centre, float radius) {
    return [=](Vec2 p) { return Length(p - centre) - radius; };
}

Shape Ellipse(Vec2 centre, Vec2 radii) {
    // Distance scaled by the gradient: close enough at the edge for smooth coverage.
    return [=](Vec2 p) {
        Vec2 q{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
        float k = Length(q);
        Vec2 grad{q.x / radii.x, q.y / radii.y};
        float g = Length(grad);
        // k is 1 on the edge. With radii 20 and 10, a point 22 right of the centre has k = 1.1 and
        // g = 0.055, giving 2. At the very centre the gradient vanishes, so the smaller radius
        // answers.
        return g > 0 ? (k - 1) * k / g : -std::min(radii.x, radii.y);
    };
}

Shape RoundedBox(Vec2 centre, Vec2 halfSize, float radius) {
    return [=](Vec2 p) {
        // q is taken from the corner circle's centre. For a half size of 10 by 10 and radius 4,
        // the point 10 right of the centre gives q = (4, -6) and 4 + 0 - 4 = 0, on the edge.
        Vec2 q{std::fabs(p.x - centre.x) - halfSize.x + radius, std::fabs(p.y - centre.y) - halfSize.y + radius};
        Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}

Shape Capsule(Vec2 a, Vec2 b, float radius) {
    return [=](Vec2 p) { return SegmentDistance(p, a, b) - radius; };
}

Shape Polygon(std::vector<Vec2> points) {
    return [pts = std::move(points)](Vec2 p) {
        float best = 1e30f;
        bool inside = false;
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            best = std::min(best, SegmentDistance(p, pts[j], pts[i]));
            // Each edge crossed to the right of p flips inside. The first test also keeps the
            // division from meeting two equal y values.
            if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
                p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                inside = !inside;
        }
        return inside ? -best : best;
    };
}

Shape Arc(Vec2 centre, float radius, float halfWidth, float fromDegrees, float toDegrees) {
    float from = fromDegrees * engine::kDegToRad, to = toDegrees * engine::kDegToRad;
    Vec2 a = centre + Vec2{std::cos(from), std::sin(from)} * radius;
    Vec2 b = centre + Vec2{std::cos(to), std::sin(to)} * radius;
    return [=](Vec2 p) {
        Vec2 d = p - centre;
        float angle = std::atan2(d.y, d.x);
        float span = engine::WrapAngle360((to - from) * engine::kRadToDeg);
        // Angles are measured from the start, so an arc may cross 0: from 350 to 20 spans 30, and
        // a point at 10 lies 20 along.
        float along = engine::WrapAngle360((angle - from) * engine::kRadToDeg);
        if (along <= span) return std::fabs(Length(d) - radius) - halfWidth;
        return std::min(Length(p - a), Length(p - b)) - halfWidth;
    };
}

std::vector<Vec2> StarPoints(Vec2 centre, float outer, float inner, int points) {
    std::vector<Vec2> out;
    for (int i = 0; i < points * 2; ++i) {
        // With y down, -90 is straight up. Five points step by 36 degrees: outer at -90, inner at
        // -54, outer at -18.
        float angle = (-90.0f + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * engine::kDegToRad;
        float r = i % 2 == 0 ? outer : inner;
        out.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * r);
    }
    return out;
}

Shape Union(Shape a, Shape b) {
    return [=](Vec2 p) { return std::min(a(p), b(p)); };
}

Shape Subtract(Shape from, Shape cut) {
    return [=](Vec2 p) { return std::max(from(p), -cut(p)); };
}

Shape Intersect(Shape a, Shape b) {
    return [=](Vec2 p) { return std::max(a(p), b(p)); };
}

Shape Offset(Shape s, float by) {
    return [=](Vec2 p) { return s(p) - by; };
}

Shape Scaled(Shape s, float by) {
    // Multiplying back keeps the result in pixels: at twice the size, a distance of 3 in the
    // original is 6. by must not be zero.
    return [=](Vec2 p) { return s(p * (1 / by)) * by; };
}

}  // namespace game::art

/*
 * Works out the quads and fans for sliced and partly filled pictures, and the rectangle that keeps
 * a picture's proportions. Position and texture rectangles are cut by the same fractions, so a
 * part of the picture stays where it was in the whole. Radial fills are worked out on a unit
 * square and then mapped onto both rectangles.
 */
#include "engine/ui/image_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/angles.h"

namespace engine {

namespace {

// Edges of the slices along one axis: outer, inner, inner, outer.
std::array<float, 4> SliceEdges(float min, float size, float nearBorder, float farBorder) {
    float total = nearBorder + farBorder;
    // Borders of 30 and 10 on a size of 20 are scaled by 20 / 40 to 15 and 5, so the two inner
    // edges meet instead of crossing.
    if (total > size && total > 0) {
        nearBorder *= size / total;
        farBorder *= size / total;
    }
    return {min, min + nearBorder, min + size - farBorder, min + size};
}

// The share of a rectangle a linear fill covers, from its near or far side.
Rect LinearPart(const Rect& r, bool horizontal, bool fromFar, float amount) {
    if (horizontal) {
        float w = r.width * amount;
        return {fromFar ? r.XMax() - w : r.x, r.y, w, r.height};
    }
    float h = r.height * amount;
    return {r.x, fromFar ? r.YMax() - h : r.y, r.width, h};
}

Vec2 At(const Rect& r, Vec2 n) { return {r.x + r.width * n.x, r.y + r.height * n.y}; }

// Where a ray from the centre of the unit square at this angle leaves it.
Vec2 SquareEdgePoint(float degrees) {
    float rad = degrees * kDegToRad;
    Vec2 d{std::cos(rad), std::sin(rad)};
    // Stretches the longer component to half the side: at 45 degrees both are about 0.707, t is
    // 0.707, and the point is the corner (1, 1).
    float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
    return {Clamp01(0.5f + d.x * t), Clamp01(0.5f + d.y * t)};
}

void AddRadial(UiMesh& mesh, const Rect& position, const Rect& uv, const FillSettings& fill, Color32 color) {
    static constexpr float kOriginAngle[] = {270, 0, 90, 180};
    // The double remainder brings negative origins into the table too: -1 becomes 3.
    float start = kOriginAngle[((fill.origin % 4) + 4) % 4];
    float dir = fill.clockwise ? -1.0f : 1.0f;
    float sweep = fill.amount * 360.0f;
    std::vector<Vec2> points{{0.5f, 0.5f}, SquareEdgePoint(start)};
    // Every corner the sweep passes keeps the outline on the square's edge.
    float firstCorner = std::fmod(dir * (45.0f - start), 90.0f);
    // fmod keeps the sign of its first argument. Anticlockwise from 270 degrees, 45 - 270 = -225
    // leaves -45, which becomes 45, the sweep needed to reach the first corner.
    if (firstCorner < 0) firstCorner += 90.0f;
    // A half fill from the bottom sweeps 180 degrees and passes corners at 45 and 135. A corner
    // exactly at the end of the sweep is left to the push below.
    for (float s = firstCorner; s < sweep; s += 90.0f) points.push_back(SquareEdgePoint(start + dir * s));
    points.push_back(SquareEdgePoint(start + dir * sweep));
    std::vector<UiVertex> fan;
    fan.reserve(points.size());
    for (Vec2 n : points) fan.push_back({At(position, n), At(uv, n), color});
    mesh.AddFan(fan);
}

}  // namespace

void AddSlicedQuads(UiMesh& mesh, const Rect& position, const Rect& uv, Vec4 border, Vec4 uvBorder, Color32 color,
                    bool fillCenter) {
    auto xs = SliceEdges(position.x, position.width, border.x, border.z);
    auto ys = SliceEdges(position.y, position.height, border.y, border.w);
    // Texture borders shrink with the position borders so corners keep their shape.
    float sx = border.x + border.z > position.width && border.x + border.z > 0 ? position.width / (border.x + border.z) : 1;
    float sy = border.y + border.w > position.height && border.y + border.w > 0 ? position.height / (border.y + border.w) : 1;
    std::array<float, 4> us{uv.XMin(), uv.XMin() + uvBorder.x * sx, uv.XMax() - uvBorder.z * sx, uv.XMax()};
    std::array<float, 4> vs{uv.YMin(), uv.YMin() + uvBorder.y * sy, uv.YMax() - uvBorder.w * sy, uv.YMax()};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            Rect p = Rect::MinMax(xs[col], ys[row], xs[col + 1], ys[row + 1]);
            // A zero border, or borders that use up the whole axis, leave cells without area. With
            // no borders only the centre can remain.
            if (p.width <= 0 || p.height <= 0) continue;
            mesh.AddQuad(p, Rect::MinMax(us[col], vs[row], us[col + 1], vs[row + 1]), color);
        }
}

void AddFilledQuad(UiMesh& mesh, const Rect& position, const Rect& uv, const FillSettings& fill, Color32 color) {
    float amount = Clamp01(fill.amount);
    // Past this exit and the next, AddRadial can use fill.amount unclamped, since it then lies
    // between 0 and 1.
    if (amount <= 0) return;
    if (amount >= 1) {
        mesh.AddQuad(position, uv, color);
        return;
    }
    switch (fill.method) {
        case FillMethod::Horizontal:
        case FillMethod::Vertical: {
            bool horizontal = fill.method == FillMethod::Horizontal;
            bool fromFar = fill.origin == 1;
            mesh.AddQuad(LinearPart(position, horizontal, fromFar, amount), LinearPart(uv, horizontal, fromFar, amount),
                         color);
            break;
        }
        case FillMethod::Radial360: AddRadial(mesh, position, uv, fill, color); break;
    }
}

Rect FitAspect(const Rect& position, Vec2 pictureSize, Vec2 pivot) {
    // Empty sizes come back unchanged, which also keeps the divisions below from dividing by zero.
    if (pictureSize.x <= 0 || pictureSize.y <= 0 || position.width <= 0 || position.height <= 0) return position;
    float pictureAspect = pictureSize.x / pictureSize.y;
    Rect r = position;
    // A square picture in 200 by 100: 2 is more than 1, so the width becomes 100, and a pivot of
    // 0.5 moves x by half of the spare 100.
    if (position.width / position.height > pictureAspect) {
        r.width = position.height * pictureAspect;
        r.x += (position.width - r.width) * pivot.x;
    } else {
        r.height = position.width / pictureAspect;
        r.y += (position.height - r.height) * pivot.y;
    }
    return r;
}

}  // namespace engine

#include "game/content/extrude.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/content/outlines.h"

namespace game::content {

using engine::Vec2;
using engine::Vec3;

namespace {

float Cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float SignedArea(const Outline& o) {
    float area = 0;
    for (std::size_t i = 0; i < o.size(); ++i) area += Cross2(o[i], o[(i + 1) % o.size()]);
    return area * 0.5f;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross2(b - a, p - a) >= 0 && Cross2(c - b, p - b) >= 0 && Cross2(a - c, p - c) >= 0;
}

Vec2 LeftNormal(Vec2 from, Vec2 to) {
    Vec2 d = to - from;
    float len = d.Length();
    return len < 1e-9f ? Vec2{} : Vec2{-d.y / len, d.x / len};
}

// Offset of a corner along its bisector that moves both edges by `distance`
// to their left. The miter is capped, and kept shorter than the corner's
// edges, so sharp tips and tight notches do not fold over.
Vec2 MiterOffset(Vec2 prevNormal, Vec2 nextNormal, float distance, float maxLength) {
    Vec2 m = prevNormal + nextNormal;
    float len = m.Length();
    if (len < 1e-6f) return nextNormal * std::min(distance, maxLength);
    m = m / len;
    float cosHalf = std::max(Vec2::Dot(m, nextNormal), 0.35f);
    return m * std::min(distance / cosHalf, maxLength);
}

// The four corners of one side band: a -> b along the outline, low z to high z.
void AddBand(Shape& s, Vec2 a0, Vec2 b0, float z0, Vec2 a1, Vec2 b1, float z1) {
    s.AddFlatQuad({a0.x, a0.y, z0}, {b0.x, b0.y, z0}, {b1.x, b1.y, z1}, {a1.x, a1.y, z1});
}

void AddCap(Shape& s, const Outline& o, const std::vector<std::uint32_t>& tris, float z, bool front) {
    Vec3 n{0, 0, front ? -1.0f : 1.0f};
    auto base = static_cast<std::uint32_t>(s.positions.size());
    for (Vec2 p : o) s.AddVertex({p.x, p.y, z}, n);
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
        if (front)
            s.AddTriangle(base + tris[t], base + tris[t + 2], base + tris[t + 1]);
        else
            s.AddTriangle(base + tris[t], base + tris[t + 1], base + tris[t + 2]);
    }
}

// Ear clipping; false when the outline is not simple (what is left is then
// covered by a fan).
bool EarClip(const Outline& outline, std::vector<std::uint32_t>& out) {
    std::vector<std::uint32_t> left;
    for (std::uint32_t i = 0; i < outline.size(); ++i) left.push_back(i);
    bool ccw = SignedArea(outline) >= 0;
    if (!ccw) std::reverse(left.begin(), left.end());
    bool simple = true;
    while (left.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < left.size() && !clipped; ++i) {
            std::uint32_t ia = left[(i + left.size() - 1) % left.size()], ib = left[i], ic = left[(i + 1) % left.size()];
            Vec2 a = outline[ia], b = outline[ib], c = outline[ic];
            if (Cross2(b - a, c - b) <= 1e-12f) continue;  // reflex or flat corner
            bool empty = true;
            for (std::uint32_t j : left)
                if (j != ia && j != ib && j != ic && InTriangle(outline[j], a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) {
            simple = false;
            break;
        }
    }
    for (std::size_t i = 1; i + 1 < left.size(); ++i) out.insert(out.end(), {left[0], left[i], left[i + 1]});
    if (!ccw)
        for (std::size_t t = 0; t + 2 < out.size(); t += 3) std::swap(out[t + 1], out[t + 2]);
    return simple;
}

// The outline moved inward by `bevel`, or nothing if that folds it over.
std::optional<Outline> Inset(const Outline& outline, float bevel) {
    std::size_t n = outline.size();
    Outline inset = outline;
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 prev = outline[(i + n - 1) % n], cur = outline[i], next = outline[(i + 1) % n];
        float room = 0.45f * std::min((cur - prev).Length(), (next - cur).Length());
        inset[i] = cur + MiterOffset(LeftNormal(prev, cur), LeftNormal(cur, next), bevel, std::max(room, bevel * 0.3f));
    }
    for (std::size_t i = 0; i < n; ++i)  // every edge keeps its direction
        if (Vec2::Dot(inset[(i + 1) % n] - inset[i], outline[(i + 1) % n] - outline[i]) <= 0) return std::nullopt;
    std::vector<std::uint32_t> tris;
    if (!EarClip(inset, tris)) return std::nullopt;
    return inset;
}

}  // namespace

std::vector<std::uint32_t> Triangulate(const Outline& outline) {
    std::vector<std::uint32_t> out;
    EarClip(outline, out);
    return out;
}

Shape Extrude(Outline outline, float depth, float bevel) {
    if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    std::size_t n = outline.size();
    float h = depth * 0.5f;
    bevel = std::clamp(bevel, 0.0f, h * 0.9f);
    // Sharp tips (a moon's horns) may not take the whole chamfer: try
    // smaller ones before giving up on it.
    Outline inset = outline;
    float used = 0;
    for (float b = bevel; b > 0 && b >= bevel * 0.2f; b *= 0.5f)
        if (std::optional<Outline> ok = Inset(outline, b)) {
            inset = *ok;
            used = b;
            break;
        }
    bevel = used;
    // The caps are cut from the inset outline itself: ear-clipping slivers of
    // the full outline could turn over when their corners move inward.
    std::vector<std::uint32_t> tris = Triangulate(inset);
    Shape s;
    AddCap(s, inset, tris, -h, true);
    AddCap(s, inset, tris, h, false);
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t j = (i + 1) % n;
        if (bevel > 0) {
            AddBand(s, inset[i], inset[j], -h, outline[i], outline[j], -h + bevel);
            AddBand(s, outline[i], outline[j], h - bevel, inset[i], inset[j], h);
        }
        AddBand(s, outline[i], outline[j], -h + bevel, outline[i], outline[j], h - bevel);
    }
    return s;
}

Shape Stroke(const std::vector<Vec2>& points, float width, float depth, bool closed) {
    Shape s;
    std::size_t n = points.size();
    if (n < 2) return s;
    float half = width * 0.5f, h = depth * 0.5f;
    std::vector<Vec2> left(n), right(n);
    for (std::size_t i = 0; i < n; ++i) {
        bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
        Vec2 prevN = hasPrev ? LeftNormal(points[(i + n - 1) % n], points[i]) : Vec2{};
        Vec2 nextN = hasNext ? LeftNormal(points[i], points[(i + 1) % n]) : Vec2{};
        if (!hasPrev) prevN = nextN;
        if (!hasNext) nextN = prevN;
        Vec2 off = MiterOffset(prevN, nextN, half, half * 2.5f);
        left[i] = points[i] + off;
        right[i] = points[i] - off;
    }
    std::size_t segments = closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        std::size_t j = (i + 1) % n;
        // Front and back of the piece, then its two long sides; the outline
        // of a piece runs right[i] -> right[j] -> left[j] -> left[i].
        Vec2 quad[4] = {right[i], right[j], left[j], left[i]};
        s.AddFlatQuad({quad[0].x, quad[0].y, -h}, {quad[3].x, quad[3].y, -h}, {quad[2].x, quad[2].y, -h},
                      {quad[1].x, quad[1].y, -h});
        s.AddFlatQuad({quad[0].x, quad[0].y, h}, {quad[1].x, quad[1].y, h}, {quad[2].x, quad[2].y, h},
                      {quad[3].x, quad[3].y, h});
        AddBand(s, right[i], right[j], -h, right[i], right[j], h);
        AddBand(s, left[j], left[i], -h, left[j], left[i], h);
    }
    if (!closed)
        for (Vec2 end : {points.front(), points.back()}) {
            Shape cap = Extrude(Circle(half, 12, end), depth);
            s.Append(cap);
        }
    return s;
}

}  // namespace game::content

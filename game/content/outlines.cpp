/*
 * Generates the flat outlines that the model builders extrude or stroke. Most are sampled from
 * polar or parametric formulas, with Arc and Polar doing the trigonometry for the rest of the
 * code. An Outline is a closed loop whose last point connects back to its first without being
 * repeated, while Arc returns an open run including both ends. Functions that join arcs therefore
 * have to drop shared points themselves.
 */
#include "game/content/outlines.h"

#include <algorithm>
#include <cmath>

#include "engine/math/angles.h"

namespace game::content {

using engine::Vec2;

namespace {

// Degrees run counter-clockwise from the x axis, so 90 is straight up.
Vec2 Polar(float radius, float deg) {
    float a = deg * engine::kDegToRad;
    return {std::cos(a) * radius, std::sin(a) * radius};
}

}  // namespace

// Returns steps + 1 points, and steps must be at least 1 because it is a divisor. When toDeg is
// below fromDeg the arc runs clockwise.
std::vector<Vec2> Arc(Vec2 centre, float rx, float ry, float fromDeg, float toDeg, int steps) {
    std::vector<Vec2> out;
    for (int i = 0; i <= steps; ++i) {
        float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(steps)) * engine::kDegToRad;
        out.push_back({centre.x + std::cos(a) * rx, centre.y + std::sin(a) * ry});
    }
    return out;
}

Outline Circle(float radius, int segments, Vec2 centre) {
    Outline o = Arc(centre, radius, radius, 0, 360, segments);
    // The point at 360 degrees repeats the one at 0, so it is dropped and exactly `segments`
    // points remain.
    o.pop_back();
    return o;
}

Outline Star(int points, float outer, float inner) {
    Outline o;
    for (int i = 0; i < points * 2; ++i)
        o.push_back(Polar(i % 2 == 0 ? outer : inner, 90.0f + 180.0f * static_cast<float>(i) / static_cast<float>(points)));
    return o;
}

Outline Heart(int segments) {
    Outline o;
    for (int i = 0; i < segments; ++i) {
        float t = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(segments);
        float s = std::sin(t);
        float x = 16 * s * s * s;
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // Brings the curve to about unit size. Its y runs from -17 at the tip to about 12 at the
        // lobes, so adding 2.5 centres it before the division.
        o.push_back({x / 16.0f, (y + 2.5f) / 15.0f});
    }
    // The parametric curve visits the bottom tip twice and the top dip
    // twice; drop the duplicate points so the outline stays simple.
    o.erase(std::unique(o.begin(), o.end(), [](Vec2 a, Vec2 b) { return (a - b).Length() < 1e-4f; }), o.end());
    return o;
}

Outline Gear(int teeth, float outer, float inner) {
    Outline o;
    float step = 360.0f / static_cast<float>(teeth);
    for (int i = 0; i < teeth; ++i) {
        float a = step * static_cast<float>(i);
        // Each tooth is 0.6 of a step wide at the root and 0.36 at the tip. With 8 teeth the step
        // is 45 degrees, so the root spans ±13.5 and the tip ±8.1.
        o.push_back(Polar(inner, a - step * 0.30f));
        o.push_back(Polar(outer, a - step * 0.18f));
        o.push_back(Polar(outer, a + step * 0.18f));
        o.push_back(Polar(inner, a + step * 0.30f));
    }
    return o;
}

Outline Leaf(float halfWidth, int segments) {
    Outline right, o;
    for (int i = 0; i <= segments; ++i) {
        float t = engine::kPi * static_cast<float>(i) / static_cast<float>(segments);
        float y = -std::cos(t);
        // The clamp matters at the top tip, where rounding can make sin(pi) slightly negative and
        // pow would return NaN. The last factor moves the widest part above the middle.
        right.push_back({halfWidth * std::pow(std::max(std::sin(t), 0.0f), 1.2f) * (1 + 0.2f * y), y});
    }
    o = right;
    // Mirrors the right side from top to bottom, leaving out both tips because they lie on the
    // axis and are already present.
    for (int i = segments - 1; i > 0; --i) o.push_back({-right[static_cast<std::size_t>(i)].x, right[static_cast<std::size_t>(i)].y});
    return o;
}

Outline OakLeaf(int lobes) {
    // Half-width along the leaf: a slim leaf swelling into a round lobe at
    // each of `lobes` places, narrowing to a notch between them.
    const int segments = lobes * 8;
    Outline right;
    for (int i = 0; i <= segments; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(segments);
        float body = std::max(0.0f, std::sin(t * engine::kPi));  // sin(pi) dips below 0 in floats
        float lobe = 0.55f + 0.45f * std::abs(std::sin(t * engine::kPi * static_cast<float>(lobes)));
        right.push_back({0.62f * std::pow(body, 0.8f) * lobe, 2 * t - 1});
    }
    Outline o = right;
    for (int i = segments - 1; i > 0; --i) o.push_back({-right[static_cast<std::size_t>(i)].x, right[static_cast<std::size_t>(i)].y});
    return o;
}

Outline Crescent(int segments) {
    // Outer circle radius 1 from the top tip round the right to the bottom
    // tip, then back along a larger circle centred further left.
    const float tip = 100.0f, shift = 0.5f;
    Outline o = Arc({0, 0}, 1, 1, tip, -tip, segments);
    Vec2 bottom = o.back();
    // The inner circle is sized to pass through both tips. Here r2 is about 1.04 and tipAngle
    // about 72 degrees, which puts the inner edge at x = 0.54 and leaves the crescent 0.46 thick
    // in the middle.
    float r2 = (bottom - Vec2{-shift, 0}).Length();
    float tipAngle = std::atan2(-bottom.y, bottom.x + shift) * engine::kRadToDeg;
    std::vector<Vec2> inner = Arc({-shift, 0}, r2, r2, -tipAngle, tipAngle, segments);
    // Both ends of the inner arc are the tips, which the outer arc already holds.
    o.insert(o.end(), inner.begin() + 1, inner.end() - 1);
    return o;
}

Outline Bolt() {
    return {{0.15f, 1.0f}, {-0.45f, -0.05f}, {-0.02f, -0.05f}, {-0.25f, -1.0f},
            {0.5f, 0.2f},  {0.06f, 0.2f},    {0.35f, 1.0f}};
}

Outline Flower(int petals, float depth, int segments) {
    Outline o;
    for (int i = 0; i < segments; ++i) {
        float a = 360.0f * static_cast<float>(i) / static_cast<float>(segments);
        // The absolute value doubles the cosine's peaks, so half of `petals` in the angle gives
        // `petals` of them. Five petals peak every 72 degrees at radius 1 and dip to 1 - depth
        // between them.
        float r = 1 - depth + depth * std::abs(std::cos(a * engine::kDegToRad * static_cast<float>(petals) * 0.5f));
        o.push_back(Polar(r, a + 90.0f));
    }
    return o;
}

Outline KeyShape() {
    // The shaft with its two bits, counter-clockwise from the lower left; the
    // round bow on top is a separate ring.
    return {{-0.09f, -1.0f}, {0.09f, -1.0f}, {0.09f, -0.88f}, {0.3f, -0.88f}, {0.3f, -0.74f}, {0.09f, -0.74f},
            {0.09f, -0.62f}, {0.24f, -0.62f}, {0.24f, -0.48f}, {0.09f, -0.48f}, {0.09f, 0.2f}, {-0.09f, 0.2f}};
}

Outline WrenchShape() {
    // Handle from the bottom, then the open jaw at the top.
    Outline o = {{-0.1f, -1.0f}, {0.1f, -1.0f}, {0.1f, 0.35f}};
    std::vector<Vec2> head = Arc({0, 0.62f}, 0.33f, 0.33f, -60, 60, 6);
    o.insert(o.end(), head.begin(), head.end());
    // These four points cut the slot of the jaw, 0.18 wide with its floor at 0.58, between the two
    // arcs of the head.
    o.push_back({0.09f, 0.75f});
    o.push_back({0.09f, 0.58f});
    o.push_back({-0.09f, 0.58f});
    o.push_back({-0.09f, 0.75f});
    std::vector<Vec2> other = Arc({0, 0.62f}, 0.33f, 0.33f, 120, 240, 6);
    o.insert(o.end(), other.begin(), other.end());
    o.push_back({-0.1f, 0.35f});
    return o;
}

Outline Wedge(float radius, float spanDeg, int steps) {
    Outline o = {{0, 0}};
    // Centred on straight up: a span of 60 degrees runs from 60 to 120. The centre point in front
    // closes the slice.
    std::vector<Vec2> rim = Arc({0, 0}, radius, radius, 90.0f - spanDeg * 0.5f, 90.0f + spanDeg * 0.5f, steps);
    o.insert(o.end(), rim.begin(), rim.end());
    return o;
}

Outline RoundedRect(float width, float height, float radius, int cornerSteps) {
    // Centres of the corner arcs. The radius must not exceed half the shorter side, or these turn
    // negative and the corners cross.
    float hx = width * 0.5f - radius, hy = height * 0.5f - radius;
    Outline o;
    const Vec2 centres[4] = {{hx, -hy}, {hx, hy}, {-hx, hy}, {-hx, -hy}};
    for (int c = 0; c < 4; ++c) {
        // Corner c starts at -90 + 90c degrees, so the centres must stay in this order, from the
        // lower right counter-clockwise. The straight sides are the gaps between one arc's end and
        // the next one's start.
        std::vector<Vec2> a = Arc(centres[c], radius, radius, -90.0f + 90.0f * static_cast<float>(c),
                                  90.0f * static_cast<float>(c), cornerSteps);
        o.insert(o.end(), a.begin(), a.end());
    }
    return o;
}

}  // namespace game::content

/*
 * Checks the mesh generators by measuring what they produce instead of comparing vertex lists.
 * Closed shapes go through a table that tests winding, normals and enclosed volume, using the two
 * helper functions below. Flat outlines are triangulated and their triangle areas added up, and a
 * lathed cylinder is searched for blended normals. The helpers read a Shape as positions and
 * normals of equal length plus indices taken three at a time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/content/extrude.h"
#include "game/content/outlines.h"
#include "game/content/primitives.h"

using namespace game::content;
using engine::Vec2;
using engine::Vec3;

namespace {

// Six times the enclosed volume, counted with Cross(b - a, c - a) as the
// outward side: positive only when every face is wound outward.
float SignedVolume6(const Shape& s) {
    // Each triangle adds six times the signed volume of the tetrahedron it forms with the origin.
    // On a closed mesh the parts outside the surface cancel, so the result doesn't depend on where
    // the shape lies; on an open one it would.
    float v = 0;
    // Writing the bound as t + 2 keeps an empty index list from wrapping below zero, as size() - 2
    // would.
    for (std::size_t t = 0; t + 2 < s.indices.size(); t += 3)
        v += Vec3::Dot(s.positions[s.indices[t]], Vec3::Cross(s.positions[s.indices[t + 1]], s.positions[s.indices[t + 2]]));
    return v;
}

// Every triangle's winding agrees with the normals stored on its corners.
int MisorientedTriangles(const Shape& s) {
    int bad = 0;
    for (std::size_t t = 0; t + 2 < s.indices.size(); t += 3) {
        Vec3 a = s.positions[s.indices[t]], b = s.positions[s.indices[t + 1]], c = s.positions[s.indices[t + 2]];
        // Only the sign of the dot product matters, so the summed normals need no normalising. A
        // triangle of no area has a zero cross product and isn't counted.
        Vec3 hint = s.normals[s.indices[t]] + s.normals[s.indices[t + 1]] + s.normals[s.indices[t + 2]];
        if (Vec3::Dot(Vec3::Cross(b - a, c - a), hint) < 0) ++bad;
    }
    return bad;
}

// One row of the volume test. A volume of 0 means that no exact figure is expected and the shape
// only has to enclose something positive.
struct ClosedCase {
    std::string name;
    std::function<Shape()> make;
    float volume;     // expected enclosed volume
    float tolerance;  // relative, for faceted approximations
};

TEST(Shapes, ClosedPartsAreWoundOutwardAndEncloseTheirVolume) {
    const float pi = 3.14159265f;
    // The volumes come from splitting each solid into simple parts. The rounded box, side 1 and
    // radius 0.2, has a core of 0.6³ = 0.216, six slabs of 0.36 × 0.2 = 0.432 in all, twelve
    // quarter-cylinder edges 0.6 long, and eight corners that make up one sphere. The capsule's
    // length of 3 includes its caps, leaving a cylinder of 2 and one sphere of radius 0.5. The
    // clockwise square must give the same positive 0.5 as the other one, so Extrude has to accept
    // either direction.
    std::vector<ClosedCase> cases = {
        {"box", [] { return Box({1, 2, 3}); }, 6, 1e-4f},
        {"rounded box", [] { return RoundedBox({1, 1, 1}, 0.2f, 4); }, 0.216f + 0.432f + pi * 0.04f * 1.8f + 4 * pi / 3 * 0.008f, 0.02f},
        {"chamfered box", [] { return Faceted(RoundedBox({1, 1, 1}, 0.1f, 1)); }, 0.95f, 0.03f},
        {"sphere", [] { return Sphere(1, 6); }, 4 * pi / 3, 0.04f},
        {"capsule", [] { return Capsule(0.5f, 3, 4); }, pi * 0.25f * 2 + 4 * pi / 3 * 0.125f, 0.04f},
        {"cylinder", [] { return Cylinder(1, 2, 32); }, 2 * pi, 0.02f},
        {"cone", [] { return Cone(1, 3, 32); }, pi, 0.02f},
        {"torus", [] { return Torus(1, 0.25f, 32, 16); }, 2 * pi * pi * 0.0625f, 0.05f},
        {"tube", [] { return Tube({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, {0.5f, 0.5f, 0.5f}, 32); }, 2 * pi * 0.25f, 0.02f},
        {"extruded square", [] { return Extrude({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0.5f); }, 0.5f, 1e-4f},
        {"clockwise outline", [] { return Extrude({{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 0.5f); }, 0.5f, 1e-4f},
        {"bevelled star", [] { return Extrude(Star(5, 1, 0.45f), 0.3f, 0.08f); }, 0, 0},
        {"heart", [] { return Extrude(Heart(), 0.4f, 0.1f); }, 0, 0},
        {"gear", [] { return Extrude(Gear(10, 1, 0.8f), 0.3f, 0.04f); }, 0, 0},
        {"crescent", [] { return Extrude(Crescent(), 0.3f, 0.05f); }, 0, 0},
        {"key", [] { return Extrude(KeyShape(), 0.2f); }, 0, 0},
        {"wrench", [] { return Extrude(WrenchShape(), 0.2f); }, 0, 0},
        {"bolt", [] { return Extrude(Bolt(), 0.2f, 0.05f); }, 0, 0},
        {"flower", [] { return Extrude(Flower(5, 0.4f), 0.2f, 0.05f); }, 0, 0},
        {"leaf", [] { return Extrude(Leaf(0.4f), 0.1f, 0.02f); }, 0, 0},
        {"stroke", [] { return Stroke({{0, 0}, {1, 0}, {1, 1}}, 0.2f, 0.2f); }, 0, 0},
        {"closed stroke", [] { return Stroke(Circle(1, 24), 0.2f, 0.2f, true); }, 0.2f * 0.2f * 2 * pi, 0.02f},
    };
    for (const ClosedCase& c : cases) {
        Shape s = c.make();
        ASSERT_FALSE(s.indices.empty()) << c.name;
        EXPECT_EQ(s.positions.size(), s.normals.size()) << c.name;
        EXPECT_EQ(MisorientedTriangles(s), 0) << c.name;
        // The normals check can't notice a shape whose normals and winding both point inwards; the
        // sign of the volume does.
        float volume = SignedVolume6(s) / 6;
        EXPECT_GT(volume, 0) << c.name;
        if (c.volume > 0) {
            // The tolerance is a fraction of the volume: the unit sphere, about 4.19, may be off
            // by about 0.17.
            EXPECT_NEAR(volume, c.volume, c.volume * c.tolerance) << c.name;
        }
    }
}

TEST(Shapes, TriangulationCoversConcaveOutlinesExactly) {
    struct Case {
        std::string name;
        Outline outline;
    };
    std::vector<Case> cases = {{"star", Star(5, 1, 0.4f)}, {"heart", Heart()}, {"gear", Gear(12, 1, 0.85f)},
                               {"crescent", Crescent()}, {"key", KeyShape()}, {"bolt", Bolt()}};
    for (const Case& c : cases) {
        float outlineArea = 0;
        for (std::size_t i = 0; i < c.outline.size(); ++i) {
            // The shoelace sum needs the closing edge too, so the modulo joins the last point to
            // the first. A counter-clockwise outline comes out positive.
            Vec2 a = c.outline[i], b = c.outline[(i + 1) % c.outline.size()];
            outlineArea += (a.x * b.y - a.y * b.x) * 0.5f;
        }
        float sign = outlineArea >= 0 ? 1.0f : -1.0f;  // triangles turn the way the outline does
        std::vector<std::uint32_t> tris = Triangulate(c.outline);
        // A simple outline of n points splits into n - 2 triangles: a square gives 2, or 6
        // indices.
        EXPECT_EQ(tris.size(), (c.outline.size() - 2) * 3) << c.name;
        float area = 0;
        for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
            Vec2 a = c.outline[tris[t]], b = c.outline[tris[t + 1]], cc = c.outline[tris[t + 2]];
            float twice = sign * ((b.x - a.x) * (cc.y - a.y) - (b.y - a.y) * (cc.x - a.x));
            // The small negative allowance lets through triangles that rounding has made almost
            // flat.
            EXPECT_GE(twice, -1e-6f) << c.name << ": a triangle is turned over";
            area += twice * 0.5f;
        }
        // An overlap would push the sum above the outline's area, and a gap would pull it below.
        EXPECT_NEAR(area, std::abs(outlineArea), 1e-4f) << c.name;
    }
}

TEST(Shapes, LatheCornersKeepCreasesApart) {
    // A corner splits the normals: the cylinder's side normals are horizontal
    // and its caps' are vertical, never a blend.
    Shape s = Cylinder(1, 2, 16);
    for (std::size_t i = 0; i < s.positions.size(); ++i) {
        Vec3 n = s.normals[i];
        // A vertex holds one normal, so side and cap need separate vertices along the rim. An even
        // blend of the two would have a y of about 0.707 and fit neither case.
        bool side = std::abs(n.y) < 1e-5f, cap = std::abs(std::abs(n.y) - 1) < 1e-5f;
        EXPECT_TRUE(side || cap) << "vertex " << i;
    }
}

}  // namespace

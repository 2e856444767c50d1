/*
 * Tests how a model is reduced to what is seen of it from above, and how two such views are
 * compared. ViewFromAbove turns a mesh to its resting angles and yields an outline and a colour
 * for each kind of vision. OutlineLikeness compares the outlines whatever their turn, side or
 * size, and ColorDistance compares the colours. BreaksTheRule joins both results, and its limits
 * are tested with made-up numbers, without any mesh.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/content/extrude.h"
#include "game/content/look_alike/likeness.h"
#include "game/content/look_alike/top_view.h"
#include "game/content/model_mesh.h"
#include "game/content/outlines.h"
#include "game/content/primitives.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Vec3;

constexpr Vec3 kFaceUp{90, 0, 0};
const Color kRed{0.9f, 0.2f, 0.2f}, kWhite{0.95f, 0.95f, 0.95f}, kBlue{0.2f, 0.4f, 0.9f};

// A slab of the outline, face up under kFaceUp.
engine::Mesh Slab(const Outline& outline, Color color = kRed) {
    // ModelMesh gathers coloured parts, and Take hands over the finished mesh, so each call builds
    // a new one.
    ModelMesh m;
    m.Add(Extrude(outline, 0.2f, 0.03f), color);
    return m.Take();
}

// An F: no turn or mirror of it is itself, so only the search finds the fit.
Outline LetterF() { return {{0, 0}, {0.3f, 0}, {0.3f, 0.6f}, {0.8f, 0.6f}, {0.8f, 0.9f}, {0.3f, 0.9f}, {0.3f, 1.2f}, {1, 1.2f}, {1, 1.5f}, {0, 1.5f}}; }

TEST(TopView, AnOutlineIsItselfTurnedAboutTheVerticalTurnedOverOrResized) {
    TopView f = ViewFromAbove(Slab(LetterF()), kFaceUp);
    struct Case {
        std::string name;
        engine::Mesh mesh;
        Vec3 rest;
    };
    Outline bigF = LetterF();
    // Every point is scaled from the origin on both axes, so the F grows from 1 by 1.5 to 2.5 by
    // 3.75 and keeps its proportions.
    for (engine::Vec2& p : bigF) p = p * 2.5f;
    // Angles such as 70, 185 and 123 are no quarter turns, so a search that tried only those would
    // miss the fit. The cases at -90 show the mirrored F.
    const Case cases[] = {
        {"turned 70 degrees", Slab(LetterF()), {90, 70, 0}},
        {"turned 185 degrees", Slab(LetterF()), {90, 185, 0}},
        {"turned over", Slab(LetterF()), {-90, 0, 0}},
        {"turned over and round", Slab(LetterF()), {-90, 123, 0}},
        {"two and a half times as large", Slab(bigF), kFaceUp},
    };
    for (const Case& c : cases) EXPECT_GT(OutlineLikeness(f, ViewFromAbove(c.mesh, c.rest)), 0.8f) << c.name;
}

TEST(TopView, DifferentOutlinesFallBelowTheLine) {
    struct Case {
        std::string name;
        Outline a, b;
    };
    // The limit here is the rule's own kAlikeOutline, so these pairs would be allowed in any
    // colours.
    const Case cases[] = {
        {"disc and F", Circle(1, 40), LetterF()},
        {"star and heart", Star(5, 1, 0.45f), Heart()},
        {"disc and crescent", Circle(1, 40), Crescent()},
        {"square and bolt", RoundedRect(2, 2, 0.1f), Bolt()},
    };
    for (const Case& c : cases) {
        float likeness = OutlineLikeness(ViewFromAbove(Slab(c.a), kFaceUp), ViewFromAbove(Slab(c.b), kFaceUp));
        EXPECT_LT(likeness, kAlikeOutline) << c.name;
    }
    // And a slab seen on edge is a bar, not the disc it is face up.
    float edgeOn = OutlineLikeness(ViewFromAbove(Slab(Circle(1, 40)), kFaceUp), ViewFromAbove(Slab(Circle(1, 40)), {}));
    // Without a turn the disc stands upright, and only its 0.2 thick side shows from above.
    EXPECT_LT(edgeOn, kAlikeOutline);
}

double SeenDistance(const TopView& a, const TopView& b, Vision v) { return ColorDistance(a, b, v); }

TEST(TopView, TheColourIsTheTopsWhatLiesBelowItIsHidden) {
    // Two boxes, each 0.5 high with centres at 0.25 and -0.25, meet at height 0, so the upper one
    // covers the lower completely. The rest is zero because the boxes are built with y up already.
    auto box = [](Color top, Color bottom) {
        ModelMesh m;
        m.Add(Box({1, 0.5f, 1}), top, {{0, 0.25f, 0}});
        m.Add(Box({1, 0.5f, 1}), bottom, {{0, -0.25f, 0}});
        return ViewFromAbove(m.Take(), {});
    };
    TopView redOnBlue = box(kRed, kBlue), redOnWhite = box(kRed, kWhite), blueOnRed = box(kBlue, kRed);
    for (Vision v : kVisions) {
        // These two differ only in the hidden box, so their distance must be close to nothing.
        // Swapping the boxes, as in the next check, must show for every kind of vision.
        EXPECT_LT(SeenDistance(redOnBlue, redOnWhite, v), 0.5) << VisionName(v);
        EXPECT_GT(SeenDistance(redOnBlue, blueOnRed, v), 25) << VisionName(v);
    }
}

TEST(TopView, ColoursMixByTheAreaTheyShow) {
    // The two boxes always fill the same unit square without gap or overlap. With a share of 0.9
    // the red one is centred at -0.05 and spans -0.5 to 0.4, and the white one spans 0.4 to 0.5.
    auto halves = [](float redShare) {
        ModelMesh m;
        m.Add(Box({redShare, 0.2f, 1}), kRed, {{-0.5f + redShare * 0.5f, 0, 0}});
        m.Add(Box({1 - redShare, 0.2f, 1}), kWhite, {{0.5f - (1 - redShare) * 0.5f, 0, 0}});
        return ViewFromAbove(m.Take(), {});
    };
    TopView mostlyRed = halves(0.9f), even = halves(0.5f), mostlyWhite = halves(0.1f);
    const auto normal = static_cast<std::size_t>(Vision::Normal);
    // White is lighter than red, so L rises as the red share falls, while a, the red-green axis,
    // falls with it.
    EXPECT_LT(mostlyRed.seen[normal].L, even.seen[normal].L);
    EXPECT_LT(even.seen[normal].L, mostlyWhite.seen[normal].L);
    EXPECT_GT(mostlyRed.seen[normal].a, even.seen[normal].a);
    EXPECT_GT(even.seen[normal].a, mostlyWhite.seen[normal].a);
    // The whole outline counts, whatever its colours.
    EXPECT_GT(OutlineLikeness(mostlyRed, mostlyWhite), 0.95f);
}

TEST(TopView, TheSameMeshGivesTheSameView) {
    engine::Mesh mesh = Slab(Star(5, 1, 0.45f));
    TopView a = ViewFromAbove(mesh, {90, 20, 0}), b = ViewFromAbove(mesh, {90, 20, 0});
    // Compared without a tolerance: the same mesh and rest must give the same bits, so nothing in
    // the view may depend on chance or on an earlier call.
    EXPECT_EQ(a.masks, b.masks);
    EXPECT_EQ(a.counts, b.counts);
    for (std::size_t v = 0; v < a.seen.size(); ++v) {
        EXPECT_EQ(a.seen[v].L, b.seen[v].L);
        EXPECT_EQ(a.seen[v].a, b.seen[v].a);
        EXPECT_EQ(a.seen[v].b, b.seen[v].b);
    }
}

TEST(Likeness, TheRuleAsksForColourOnlyWhereOutlinesAreAlike) {
    struct Case {
        float outline;
        double normal, deuteranope, protanope;
        bool breaks;
    };
    // One kind of vision under the limit is enough to break the rule. The two limits differ at the
    // edge: an outline of exactly kAlikeOutline counts as alike, while a distance of exactly
    // kFarColor counts as far.
    const Case cases[] = {
        {1.0f, 40, 40, 40, false},                  // one shape in far colours
        {1.0f, 40, 24.9, 40, true},                 // a deuteranope cannot tell them apart
        {1.0f, 40, 40, 24.9, true},                 // nor can a protanope
        {kAlikeOutline, 10, 10, 10, true},          // alike enough, at the line
        {kAlikeOutline - 0.01f, 0, 0, 0, false},    // told apart by the outline alone
        {0.9f, kFarColor, kFarColor, kFarColor, false},
    };
    for (const Case& c : cases) {
        Likeness l;
        l.outline = c.outline;
        l.color = {c.normal, c.deuteranope, c.protanope};
        EXPECT_EQ(BreaksTheRule(l), c.breaks) << c.outline << " " << c.normal << " " << c.deuteranope << " " << c.protanope;
    }
}

}  // namespace
}  // namespace game::content

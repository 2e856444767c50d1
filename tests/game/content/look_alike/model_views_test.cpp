/*
 * Holds the game's models to the look-alike rule: no two may share an outline seen from above and
 * also be near in colour for some eye. The first test runs the rule over the real content, and the
 * others run it over small slabs whose result is known. Models become ModelViews, the search
 * returns pairs of indices into that list, and the tests turn the indices back into names.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "game/content/extrude.h"
#include "game/content/look_alike/model_views.h"
#include "game/content/model_mesh.h"
#include "game/content/model_table.h"
#include "game/content/outlines.h"
#include "game/content/prop_models.h"

namespace game::content {
namespace {

// The pairs hold indices, so views must be the same list, in the same order, that the pairs were
// found in. The three colour distances are for normal, deuteranope and protanope eyes.
std::string Describe(const std::vector<ModelView>& views, const std::vector<ModelPair>& pairs) {
    std::ostringstream out;
    for (const ModelPair& p : pairs)
        out << "  " << views[p.a].name << " ~ " << views[p.b].name << ": outline " << p.likeness.outline << ", colours "
            << p.likeness.Color(Vision::Normal) << " / " << p.likeness.Color(Vision::Deuteranopia) << " / "
            << p.likeness.Color(Vision::Protanopia) << "\n";
    return out.str();
}

// The content's rule over everything a board can hold.
TEST(LookAlikeRule, NoTwoPickableModelsShareAnOutlineAndAColourForAnyEye) {
    std::vector<ModelView> views = PickableModelViews();
    // Without this count a model missing from the views would pass unnoticed, and an empty list
    // would break no rule.
    ASSERT_EQ(views.size(), ModelTable().size() + PropModels().size());
    std::vector<ModelPair> breaking = RuleBreakingPairs(views);
    EXPECT_TRUE(breaking.empty()) << breaking.size() << " pairs look alike from above (outline " << kAlikeOutline
                                  << " or more) in colours less than " << kFarColor << " apart:\n"
                                  << Describe(views, breaking);
}

// The rest is in degrees: 90 about x lays the slab face up, -90 face down, and the middle number
// turns it about the vertical.
ModelView Slab(std::string name, const Outline& outline, engine::Color color, engine::Vec3 rest = {90, 0, 0}) {
    ModelMesh m;
    m.Add(Extrude(outline, 0.2f, 0.03f), color);
    return {std::move(name), ViewFromAbove(m.Take(), rest)};
}

// The arms differ in length, so the L has no symmetry: turned over, it shows its mirror image, and
// the search has to try mirrored fits to match it.
Outline LetterL() { return {{0, 0}, {0.8f, 0}, {0.8f, 0.3f}, {0.3f, 0.3f}, {0.3f, 1.4f}, {0, 1.4f}}; }

TEST(LookAlikeRule, FindsTheAlikePairsInNearColoursAndOnlyThose) {
    const engine::Color red{0.8f, 0.15f, 0.15f}, darkRed{0.6f, 0.08f, 0.12f}, green{0.25f, 0.5f, 0.15f}, yellow{0.95f, 0.8f, 0.2f};
    std::vector<ModelView> views = {
        Slab("redL", LetterL(), red),
        Slab("darkRedL", LetterL(), darkRed, {90, 140, 0}),  // same outline, a shade apart
        Slab("greenL", LetterL(), green, {-90, 30, 0}),      // same outline turned over, red-green apart
        Slab("yellowL", LetterL(), yellow),                  // same outline, far in colour
        Slab("redStar", Star(5, 1, 0.45f), red),             // same colour, other outline
    };
    // Five views make ten pairs, of which three break the rule. The yellow L is spared by its
    // colour and the star by its outline.
    std::vector<ModelPair> breaking = RuleBreakingPairs(views);
    std::set<std::pair<std::string, std::string>> found;
    // Names go in as (a, b), so the expected set relies on a being the view listed earlier.
    for (const ModelPair& p : breaking) found.insert({views[p.a].name, views[p.b].name});
    std::set<std::pair<std::string, std::string>> expected = {{"redL", "darkRedL"}, {"redL", "greenL"}, {"darkRedL", "greenL"}};
    EXPECT_EQ(found, expected) << Describe(views, breaking);
    // The red and the green one differ plainly for normal eyes: only a
    // dichromat's view puts them together.
    for (const ModelPair& p : breaking) {
        if (views[p.a].name == "redL" && views[p.b].name == "greenL") {
            EXPECT_GE(p.likeness.Color(Vision::Normal), kFarColor);
        }
    }
}

TEST(LookAlikeRule, ModelsAreFoundByTheirTemplatesName) {
    std::vector<ModelView> views = {Slab("redL", LetterL(), {0.8f, 0.15f, 0.15f})};
    ASSERT_NE(FindView(views, "redL"), nullptr);
    // Equal pointers mean the very same view was found. The clone suffix is dropped only at the
    // end of a name, so the next name, with an x after it, finds nothing.
    EXPECT_EQ(FindView(views, "redL(Clone)"), FindView(views, "redL"));
    EXPECT_EQ(FindView(views, "redL(Clone)x"), nullptr);
    EXPECT_EQ(FindView(views, "blueL"), nullptr);
}

TEST(LookAlikeRule, TheNearestLookAlikeIsTheClosestOutline) {
    const engine::Color red{0.8f, 0.15f, 0.15f}, blue{0.2f, 0.4f, 0.9f};
    std::vector<ModelView> views = {Slab("redL", LetterL(), red), Slab("blueL", LetterL(), blue, {90, 77, 0}),
                                    Slab("redDisc", Circle(1, 32), red)};
    // One entry for each view, in the order of the views, with b as its nearest partner. The disc
    // has the red L's exact colour, yet the blue L is nearer: the outline alone decides.
    std::vector<ModelPair> nearest = NearestLookAlikes(views);
    ASSERT_EQ(nearest.size(), 3u);
    EXPECT_EQ(views[nearest[0].b].name, "blueL");
    EXPECT_EQ(views[nearest[1].b].name, "redL");
    EXPECT_GT(nearest[0].likeness.outline, 0.8f);
    // The nearest look-alike need not break the rule; this pair is far enough apart in colour to
    // be allowed.
    EXPECT_GT(nearest[0].likeness.NearestColor(), kFarColor);
}

}  // namespace
}  // namespace game::content

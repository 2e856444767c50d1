/*
 * Checks the item templates that BuildContent makes against the recipes they come from. Templates
 * and recipes are matched by index, chess models against ModelTable and props against PropModels,
 * so both sides must keep the same order. Some tests examine the structure and the geometry of a
 * template, others the table as a whole: its variety, where digits and letters stand, and which
 * models the guided level takes. Templates come from the suite's shared library; one test builds a
 * second library in its own scene to compare the two.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "engine/math/quat.h"
#include "game/content/model_fit.h"
#include "game/content/model_table.h"
#include "game/content/prop_models.h"
#include "tests/game/content/content_fixture.h"

namespace game::content::testing {
namespace {

using engine::Vec3;

class ItemModels : public ContentTest {};

// The rule by which levels hold back digits and letters.
bool IsTextLikeName(const std::string& name) { return name.starts_with("number") || name.starts_with("Text"); }

// Triangles whose winding disagrees with the normals of their corners: faces
// turned inside out (culled from the outside, lit from the wrong side).
int InsideOutTriangles(const engine::Mesh& m) {
    int bad = 0;
    // Indices come in threes, one triple per triangle; an incomplete triple at the end is ignored.
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
        Vec3 n = m.normals[m.indices[t]] + m.normals[m.indices[t + 1]] + m.normals[m.indices[t + 2]];
        // For corners 0,0,0, 1,0,0 and 0,1,0 the cross product is 0,0,1, which agrees with normals
        // along +z. With the last two swapped it is 0,0,-1 and the triangle is counted. The small
        // threshold keeps triangles with almost no area from being counted through rounding.
        Vec3 face = Vec3::Cross(b - a, c - a);
        if (Vec3::Dot(face, n) < -1e-9f) ++bad;
    }
    return bad;
}

TEST_F(ItemModels, EveryPickableTemplateHasTheItemLayout) {
    // A copy, so that appending the props does not change the shared library.
    std::vector<engine::SceneObject*> all = Library().chessModels;
    for (engine::SceneObject* p : PropList()) all.push_back(p);
    std::set<std::string> names;
    for (engine::SceneObject* root : all) {
        ASSERT_NE(root, nullptr);
        const std::string& name = root->Name();
        // insert reports false in second when the name was already present.
        EXPECT_TRUE(names.insert(name).second) << "duplicate name " << name;
        EXPECT_TRUE(root->IsTemplate()) << name;
        EXPECT_EQ(root->GetComponent<engine::MeshRenderer>(), nullptr) << name << ": the renderer belongs on the child";
        engine::SceneObject* body = Body(*root);
        ASSERT_NE(body, nullptr) << name;
        // The board finds the item's object as the first renderer in the instance.
        EXPECT_EQ(root->GetComponentInChildren<engine::MeshRenderer>(true), body->GetComponent<engine::MeshRenderer>()) << name;
        auto* renderer = body->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr) << name;
        ASSERT_NE(renderer->SharedMaterial(), nullptr) << name;
        std::string material = renderer->SharedMaterial()->name;
        // "ItemMaterial" has 12 characters, so the digit from 1 to 5 is at index 12 and the full
        // length is 13.
        EXPECT_TRUE(material.size() == 13 && material.starts_with("ItemMaterial") && material[12] >= '1' && material[12] <= '5')
            << name << " uses " << material;
        auto* collider = body->GetComponent<engine::MeshCollider>();
        ASSERT_NE(collider, nullptr) << name;
        EXPECT_TRUE(collider->Convex()) << name;
        std::shared_ptr<const engine::Mesh> mesh = MeshOf(*root);
        ASSERT_NE(mesh, nullptr) << name;
        EXPECT_EQ(mesh->colors.size(), mesh->positions.size()) << name;
        EXPECT_EQ(mesh->normals.size(), mesh->positions.size()) << name;
        // Three indices make a triangle, so a mesh must have between 24 and 2000 triangles.
        EXPECT_GE(mesh->indices.size() / 3, 24u) << name;
        EXPECT_LE(mesh->indices.size() / 3, 2000u) << name << ": too heavy";
        EXPECT_EQ(InsideOutTriangles(*mesh), 0) << name;
        // A NaN fails each comparison, so it would slip past the winding check above; it has to be
        // looked for on its own.
        auto finite = [](engine::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
        EXPECT_TRUE(std::all_of(mesh->positions.begin(), mesh->positions.end(), finite)) << name << ": NaN vertices";
        EXPECT_TRUE(std::all_of(mesh->normals.begin(), mesh->normals.end(), finite)) << name << ": NaN normals";
    }
}

TEST_F(ItemModels, TableIsLargeVariedAndNeverRepeatsAShapeInOneColour) {
    const auto& table = ModelTable();
    ASSERT_EQ(Library().chessModels.size(), table.size());
    EXPECT_GE(table.size(), 230u);
    std::set<std::string> plainShapes;
    std::set<std::pair<std::string, std::uint32_t>> looks;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ModelRecipe& m = table[i];
        // Row i of the table must have become model i; the size test relies on the same pairing.
        EXPECT_EQ(Library().chessModels[i]->Name(), m.name);
        if (!IsTextLikeName(m.name)) plainShapes.insert(m.silhouette);
        engine::Color32 c(m.color);
        // Packs the colour into 24 bits, for example 255, 128, 0 into 0xFF8000. Alpha is left out
        // and channels are already rounded to bytes, so two recipes that differ only there count
        // as the same look.
        std::uint32_t rgb = (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
        EXPECT_TRUE(looks.insert({m.silhouette, rgb}).second) << m.name << " repeats a shape in one colour";
    }
    EXPECT_GE(plainShapes.size(), 50u) << "silhouettes besides digits and letters";
    // The shapes of plain models are collected in a set, so this asks for as many distinct ones as
    // there are silhouettes on offer.
    EXPECT_EQ(plainShapes.size(), AllSilhouettes().size());
}

TEST_F(ItemModels, DigitsAndLettersAreSpreadAcrossTheFirstUnlockBoundary) {
    const auto& table = ModelTable();
    std::map<std::string, std::size_t> where;
    for (std::size_t i = 0; i < table.size(); ++i) where[table[i].name] = i;
    std::vector<std::string> text;
    // Ten digits and 26 letters give the 36 names that the table has to contain.
    for (char d = '0'; d <= '9'; ++d) text.push_back("number" + std::string(1, d));
    for (char l = 'A'; l <= 'Z'; ++l) text.push_back("Text" + std::string(1, l));
    std::size_t before = 0, after = 0;
    for (const std::string& name : text) {
        // Must come before the lookup below: operator[] would insert a missing name at index 0 and
        // count it as an early model.
        ASSERT_TRUE(where.count(name)) << name << " missing";
        EXPECT_TRUE(IsTextLikeName(name));
        (where[name] < 199 ? before : after)++;
    }
    EXPECT_GT(before, 0u);
    EXPECT_GT(after, 0u);
    // The first levels draw from the start of the table: plenty of plain
    // models there, and no name that merely looks text-like.
    for (std::size_t i = 0; i < 24; ++i) EXPECT_FALSE(IsTextLikeName(table[i].name)) << table[i].name;
    std::size_t textLike = std::count_if(table.begin(), table.end(), [](const ModelRecipe& m) { return IsTextLikeName(m.name); });
    // Exactly 36 may match. A model called "Textile" would raise the count to 37, since the rule
    // looks at the beginning of a name only.
    EXPECT_EQ(textLike, text.size());
}

// Seen from above in the resting rotation, at board scale, every pickable
// model is 0.35 to 0.6 across its longer side, and no taller than that
// reaches far off the floor either.
TEST_F(ItemModels, SizesFitTheBoardInTheRestingRotation) {
    std::vector<ModelRecipe> recipes = ModelTable();
    for (ModelRecipe& p : PropModels()) recipes.push_back(std::move(p));
    std::vector<engine::SceneObject*> roots = Library().chessModels;
    for (engine::SceneObject* p : PropList()) roots.push_back(p);
    // Guards the pairing by index in the loop below; a prop missing on one side would shift the
    // following ones.
    ASSERT_EQ(recipes.size(), roots.size());
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        std::shared_ptr<const engine::Mesh> mesh = MeshOf(*roots[i]);
        ASSERT_NE(mesh, nullptr);
        engine::Quat q = engine::Quat::Euler(recipes[i].rest);
        // Starts out inverted, so that the first vertex replaces both limits.
        Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
        for (Vec3 p : mesh->positions) {
            // The vertices themselves are scaled and turned. Turning the corners of the mesh's
            // bounding box instead could make a slanted model appear larger than it is.
            Vec3 r = q * (p * kBoardScale);
            lo = {std::min(lo.x, r.x), std::min(lo.y, r.y), std::min(lo.z, r.z)};
            hi = {std::max(hi.x, r.x), std::max(hi.y, r.y), std::max(hi.z, r.z)};
        }
        Vec3 extent = hi - lo;
        // y is the height, so the view from above covers x and z: an extent of 0.5, 0.2, 0.3 is
        // 0.5 across.
        float across = std::max(extent.x, extent.z);
        EXPECT_GE(across, 0.35f) << recipes[i].name;
        EXPECT_LE(across, 0.6f) << recipes[i].name;
        EXPECT_LE(extent.y, 0.75f) << recipes[i].name << " stands too tall";
        // Centred, so it turns about its middle in the tray.
        EXPECT_LT(mesh->bounds.center.Length(), 1e-4f) << recipes[i].name;
    }
}

TEST_F(ItemModels, InstancesShareTheTemplatesMesh) {
    engine::SceneObject& original = *Library().chessModels.front();
    engine::SceneObject& copy = GetScene().Instantiate(original);
    EXPECT_EQ(copy.Name(), original.Name() + "(Clone)");
    // Compares pointers, so a copy of the mesh with equal contents would fail.
    EXPECT_EQ(MeshOf(copy), MeshOf(original));
    // The scene is shared by the suite, so the instance is removed before the next test.
    GetScene().DestroyImmediate(copy);
}

TEST_F(ItemModels, TheSameBuildGivesTheSameMeshes) {
    engine::Scene other;
    ContentLibrary again = BuildContent(other);
    ASSERT_EQ(again.chessModels.size(), Library().chessModels.size());
    // Takes each seventeenth model as a sample, which is at least 14 of a table of 230 or more.
    for (std::size_t i = 0; i < again.chessModels.size(); i += 17) {
        // MeshOf returns a temporary pointer, yet the reference stays valid because the mesh
        // filter goes on holding the mesh.
        const engine::Mesh& a = *MeshOf(*again.chessModels[i]);
        const engine::Mesh& b = *MeshOf(*Library().chessModels[i]);
        // The floats are compared exactly: the same build must repeat its arithmetic to the last
        // bit.
        EXPECT_EQ(a.positions, b.positions) << a.name;
        EXPECT_EQ(a.indices, b.indices) << a.name;
    }
}

TEST_F(ItemModels, GuidedLevelUsesThreePlainModelsOfTheTable) {
    const auto& guides = Library().guideModels;
    ASSERT_EQ(guides.size(), 3u);
    std::set<std::string> names;
    for (engine::SceneObject* g : guides) {
        ASSERT_NE(g, nullptr);
        names.insert(g->Name());
        EXPECT_FALSE(IsTextLikeName(g->Name()));
        // Searches by pointer, so a guide has to be one of the table's own templates and not a
        // lookalike with the same name.
        EXPECT_NE(std::find(Library().chessModels.begin(), Library().chessModels.end(), g), Library().chessModels.end());
    }
    EXPECT_EQ(names.size(), 3u);
}

}  // namespace
}  // namespace game::content::testing

/*
 * Checks the meshes built for filled and sliced images, and the rectangle that keeps a picture's
 * proportions, without a scene or a screen. The mesh functions append to a UiMesh, so the tests
 * start with an empty one and measure what was added. Filled shapes are checked by area, by bounds
 * and by texture coordinates together, since a wrong shape could pass one of these alone. Vertices
 * run from a quad's lower left, with index 2 as the opposite corner.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/image_geometry.h"

using namespace engine;

namespace {

// The sides differ and the centre is the origin, so mixing up width and height shows, and the sign
// of x tells the halves apart.
const Rect kRect{-100, -50, 200, 100};
const Rect kUv{0.5f, 0.25f, 0.5f, 0.5f};  // a sprite in part of its texture
const Color32 kWhite{255, 255, 255, 255};

// The z part of the 3D cross product, which is twice the signed area of the triangle on a and b.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float TriangleArea(const UiMesh& mesh) {
    float area = 0;
    // Adding 2 to the index, rather than subtracting it from the unsigned size, keeps an empty
    // mesh from wrapping round.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vec2 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
             c = mesh.vertices[mesh.indices[i + 2]].position;
        // The absolute value ignores winding. Overlapping triangles count twice, so a mesh that
        // covers a spot twice gives too large a sum.
        area += std::fabs(Cross(b - a, c - a)) * 0.5f;
    }
    return area;
}

// Every vertex's texture coordinate must be where its position is in the picture.
void ExpectUvsFollowPositions(const UiMesh& mesh, const Rect& position, const Rect& uv) {
    for (const UiVertex& v : mesh.vertices) {
        // Both sides become a share from 0 to 1. For the rectangles above, x = -50 is a share of
        // 0.25, and its u must be 0.5 + 0.25 x 0.5 = 0.625.
        EXPECT_NEAR((v.uv.x - uv.x) / uv.width, (v.position.x - position.x) / position.width, 1e-4f);
        EXPECT_NEAR((v.uv.y - uv.y) / uv.height, (v.position.y - position.y) / position.height, 1e-4f);
    }
}

struct FillCase {
    const char* name;
    FillSettings fill;
    // The expected share of the whole rectangle, kept apart from the fill amount because an amount
    // of 1.5 must still give 1.
    float areaShare;
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class FilledImage : public testing::TestWithParam<FillCase> {};

TEST_P(FilledImage, CoversItsShareOfTheRectangle) {
    UiMesh mesh;
    AddFilledQuad(mesh, kRect, kUv, GetParam().fill, kWhite);
    // The full area is 200 x 100 = 20000. An eighth swept from the bottom edge's middle to a
    // corner is a triangle with sides 100 and 50, so 2500, which is exactly 0.125 of it.
    EXPECT_NEAR(TriangleArea(mesh), GetParam().areaShare * kRect.width * kRect.height, 1e-1f);
    ExpectUvsFollowPositions(mesh, kRect, kUv);
    for (const UiVertex& v : mesh.vertices) {
        EXPECT_GE(v.position.x, kRect.XMin() - 1e-3f);
        EXPECT_LE(v.position.x, kRect.XMax() + 1e-3f);
        EXPECT_GE(v.position.y, kRect.YMin() - 1e-3f);
        EXPECT_LE(v.position.y, kRect.YMax() + 1e-3f);
    }
}

// Radial shares are exact where the sweep ends on a corner or an edge's middle.
INSTANTIATE_TEST_SUITE_P(
    Amounts, FilledImage,
    testing::Values(FillCase{"Empty", {FillMethod::Horizontal, 0, true, 0}, 0},
                    FillCase{"HorizontalHalf", {FillMethod::Horizontal, 0, true, 0.5f}, 0.5f},
                    FillCase{"HorizontalFull", {FillMethod::Horizontal, 1, true, 1}, 1},
                    FillCase{"VerticalQuarterFromTop", {FillMethod::Vertical, 1, true, 0.25f}, 0.25f},
                    FillCase{"RadialEmpty", {FillMethod::Radial360, 0, true, 0}, 0},
                    FillCase{"RadialEighth", {FillMethod::Radial360, 0, true, 0.125f}, 0.125f},
                    FillCase{"RadialQuarter", {FillMethod::Radial360, 1, false, 0.25f}, 0.25f},
                    FillCase{"RadialHalf", {FillMethod::Radial360, 2, true, 0.5f}, 0.5f},
                    FillCase{"RadialThreeQuarters", {FillMethod::Radial360, 3, true, 0.75f}, 0.75f},
                    FillCase{"RadialSevenEighths", {FillMethod::Radial360, 0, false, 0.875f}, 0.875f},
                    FillCase{"RadialFull", {FillMethod::Radial360, 0, true, 1}, 1},
                    FillCase{"OverFullClamps", {FillMethod::Radial360, 0, true, 1.5f}, 1}),
    [](const testing::TestParamInfo<FillCase>& p) { return std::string(p.param.name); });

TEST(FilledImageSides, LinearFillsGrowFromTheirOrigin) {
    UiMesh left, right;
    AddFilledQuad(left, kRect, kUv, {FillMethod::Horizontal, 0, true, 0.3f}, kWhite);
    AddFilledQuad(right, kRect, kUv, {FillMethod::Horizontal, 1, true, 0.3f}, kWhite);
    // A fill of 0.3 is 60 of the 200 units, so the left one ends at x = -40 and the right one
    // begins at 40.
    for (const UiVertex& v : left.vertices) EXPECT_LE(v.position.x, kRect.XMin() + 60 + 1e-3f);
    for (const UiVertex& v : right.vertices) EXPECT_GE(v.position.x, kRect.XMax() - 60 - 1e-3f);
}

TEST(FilledImageSides, RadialFromTheBottomClockwiseFillsTheLeftHalfFirst) {
    UiMesh mesh;
    AddFilledQuad(mesh, kRect, kUv, {FillMethod::Radial360, 0, true, 0.5f}, kWhite);
    // Clockwise from the bottom means going left first, so half a turn stays at x of 0 or less.
    for (const UiVertex& v : mesh.vertices) EXPECT_LE(v.position.x, kRect.Center().x + 1e-3f);
    UiMesh anticlockwise;
    AddFilledQuad(anticlockwise, kRect, kUv, {FillMethod::Radial360, 0, false, 0.5f}, kWhite);
    for (const UiVertex& v : anticlockwise.vertices) EXPECT_GE(v.position.x, kRect.Center().x - 1e-3f);
}

TEST(SlicedImage, CornersKeepTheirSizeAndTheMiddleStretches) {
    UiMesh mesh;
    const Vec4 border{20, 10, 30, 40};
    const Vec4 uvBorder{0.05f, 0.025f, 0.075f, 0.1f};
    // The border's first two values are left and bottom. The last argument decides whether the
    // middle quad is drawn, giving nine quads or eight.
    AddSlicedQuads(mesh, kRect, kUv, border, uvBorder, kWhite, true);
    ASSERT_EQ(mesh.vertices.size(), 9u * 4u);
    EXPECT_NEAR(TriangleArea(mesh), kRect.width * kRect.height, 1e-2f);
    // The lower-left quad is the left and bottom borders big, and shows the texture's corner.
    const UiVertex* v = mesh.vertices.data();
    EXPECT_EQ(v[0].position, (Vec2{-100, -50}));
    EXPECT_EQ(v[2].position, (Vec2{-80, -40}));
    // Texture borders are in units of the whole texture, not of the sprite's part, so they are
    // added unscaled: 0.5 + 0.05 = 0.55.
    EXPECT_NEAR(v[2].uv.x, kUv.x + 0.05f, 1e-6f);
    EXPECT_NEAR(v[2].uv.y, kUv.y + 0.025f, 1e-6f);

    UiMesh hollow;
    AddSlicedQuads(hollow, kRect, kUv, border, uvBorder, kWhite, false);
    EXPECT_EQ(hollow.vertices.size(), 8u * 4u);
}

TEST(SlicedImage, BordersLargerThanTheRectangleShrinkInProportion) {
    UiMesh mesh;
    AddSlicedQuads(mesh, {0, 0, 40, 40}, {0, 0, 1, 1}, {30, 30, 30, 30}, {0.25f, 0.25f, 0.25f, 0.25f}, kWhite, true);
    EXPECT_NEAR(TriangleArea(mesh), 1600, 1e-2f);
    // Borders of 30 + 30 in 40 become 20 + 20, and their texture share shrinks
    // alike (0.25 to 1/6), so the two corners meet and stay round.
    int seams = 0;
    for (const UiVertex& v : mesh.vertices) {
        EXPECT_GE(v.position.x, 0);
        EXPECT_LE(v.position.x, 40);
        if (v.position.x == 20) {
            ++seams;
            // The left corner ends at 0.25 x 40 / 60 = 1/6 and the right one starts at 1 - 1/6 =
            // 5/6, so either value may stand at the seam.
            EXPECT_TRUE(std::fabs(v.uv.x - 1.0f / 6) < 1e-5f || std::fabs(v.uv.x - 5.0f / 6) < 1e-5f) << v.uv.x;
        }
    }
    // Without this count the test would pass even if no vertex fell on exactly 20.
    EXPECT_GT(seams, 0);
}

TEST(PreserveAspect, FitsThePictureInsideAndPlacesItByThePivot) {
    Rect wide = FitAspect({0, 0, 400, 100}, {50, 50}, {0.5f, 0.5f});
    // The height limits the scale to 100 / 50 = 2, giving 100 x 100. Of the 300 units left over, a
    // pivot of 0.5 puts 150 on the left.
    EXPECT_EQ(wide, (Rect{150, 0, 100, 100}));
    Rect tall = FitAspect({0, 0, 100, 400}, {100, 50}, {0.5f, 0});
    // Here the width limits the scale to 1, and a pivot of 0 leaves the 350 spare units above the
    // picture.
    EXPECT_EQ(tall, (Rect{0, 0, 100, 50}));
}

}  // namespace

/*
 * Models the six props by adding coloured, placed building blocks to a mesh, and wraps each
 * builder in a recipe that can run it later. Placements give position, then rotation in degrees,
 * then scale. Five props are drawn in the XY plane with their front towards -Z and are laid face
 * up by their rest rotation; the chest stands on y = 0 and is only tipped. Blocks are made to
 * overlap or stand slightly proud of each other, so a changed size usually means checking its
 * neighbours too.
 */
#include "game/content/prop_models.h"

#include <cmath>

#include "game/content/extrude.h"
#include "game/content/outlines.h"
#include "game/content/primitives.h"

namespace game::content {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using namespace palette;

namespace {

constexpr Color kIce{0.72f, 0.9f, 1.0f};

// A bar from a to b in the XY plane, chamfered so its facets catch the light.
void AddBar(ModelMesh& m, Vec2 a, Vec2 b, float width, float depth, Color color) {
    Vec2 d = b - a;
    float deg = std::atan2(d.y, d.x) * engine::kRadToDeg;
    Vec2 mid = (a + b) * 0.5f;
    // The bar is made along X and then turned. The added width carries each end half a width past
    // a and b, so bars meeting at a point overlap instead of leaving a notch.
    m.Add(Faceted(RoundedBox({d.Length() + width, width, depth}, width * 0.3f, 1)), color, {{mid.x, mid.y, 0}, {0, 0, deg}});
}

void Snowflake(ModelMesh& m) {
    for (int k = 0; k < 6; ++k) {
        float a = 60.0f * static_cast<float>(k) * engine::kDegToRad;
        Vec2 dir{std::cos(a), std::sin(a)}, side{-dir.y, dir.x};
        AddBar(m, {0, 0}, dir * 0.92f, 0.16f, 0.16f, kIce);
        for (float t : {0.45f, 0.72f}) {
            Vec2 base = dir * t;
            float len = t < 0.5f ? 0.3f : 0.2f;
            // Twigs lean about 55 degrees off the arm. The outer pair reaches 0.72 + 0.7 * 0.2 =
            // 0.86 along it, short of the arm's end at 0.92.
            for (float s : {-1.0f, 1.0f}) AddBar(m, base, base + (dir * 0.7f + side * s) * len, 0.11f, 0.14f, kIce);
        }
    }
    m.Add(Extrude(Circle(0.2f, 6), 0.2f, 0.05f), kWhite.color);
}

void AlarmClock(ModelMesh& m) {
    m.Add(Cylinder(0.5f, 0.26f, 28), kRed.color, {{}, {90, 0, 0}});
    // The dial is 0.02 thicker than the case, so its face lies at z = -0.14, 0.01 in front of the
    // red.
    m.Add(Cylinder(0.42f, 0.28f, 28), kWhite.color, {{}, {90, 0, 0}});
    for (int k = 0; k < 12; ++k) {
        float a = 30.0f * static_cast<float>(k);
        float r = a * engine::kDegToRad;
        Vec3 size = k % 3 == 0 ? Vec3{0.05f, 0.1f, 0.02f} : Vec3{0.03f, 0.05f, 0.02f};
        // Angles count from +Y towards +X, so k = 3 sits at (0.34, 0), and turning by -a keeps the
        // mark's long side on the radius. The marks span z = -0.155 to -0.135 and so are rooted in
        // the dial.
        m.Add(Box(size), kNavy.color, {{std::sin(r) * 0.34f, std::cos(r) * 0.34f, -0.145f}, {0, 0, -a}});
    }
    m.Add(Box({0.05f, 0.26f, 0.03f}), kNavy.color, {{0, 0.11f, -0.15f}});
    m.Add(Box({0.04f, 0.2f, 0.03f}), kNavy.color, {{0.08f, -0.06f, -0.15f}, {0, 0, 125}});
    m.Add(Sphere(0.04f, 2), kRed.color, {{0, 0, -0.16f}});
    for (float side : {-1.0f, 1.0f}) {
        m.Add(Sphere(0.17f, 3), kGold.color, {{side * 0.36f, 0.48f, 0}, {0, 0, side * -35}, {1, 0.6f, 1}});
        m.Add(Capsule(0.04f, 0.2f, 2), kGrey.color, {{side * 0.3f, -0.52f, 0}, {0, 0, side * 35}});
    }
    m.Add(Capsule(0.035f, 0.3f, 2), kGrey.color, {{0, 0.56f, 0}, {0, 0, 90}});
}

void ShiningStar(ModelMesh& m) {
    m.Add(Extrude(Star(5, 1, 0.5f), 0.42f, 0.16f), kGold.color);
    // Half the outline but 0.08 thicker, so it rises 0.04 above the big star on both faces.
    m.Add(Extrude(Star(5, 0.5f, 0.25f), 0.5f, 0.08f), kCream.color);
    m.Add(Sphere(0.1f, 2), kWhite.color, {{-0.3f, 0.35f, -0.2f}, {}, {1, 1, 0.6f}});
}

void ChasingArrows(ModelMesh& m) {
    for (int k = 0; k < 2; ++k) {
        // The arcs cover 20 to 145 and 200 to 325 degrees; the 55 degree gaps leave room for the
        // heads.
        float from = 180.0f * static_cast<float>(k) + 20.0f;
        std::vector<Vec2> arc = Arc({0, 0}, 0.72f, 0.72f, from, from + 125.0f, 14);
        m.Add(Stroke(arc, 0.22f, 0.22f), kGreen.color);
        float tipDeg = from + 125.0f;
        float a = tipDeg * engine::kDegToRad;
        Vec2 at{std::cos(a) * 0.72f, std::sin(a) * 0.72f};
        // The arrow head points along the arc, counter-clockwise.
        m.Add(Extrude({{-0.24f, 0}, {0.24f, 0}, {0, 0.32f}}, 0.22f, 0.04f), kGreen.color, {{at.x, at.y, 0}, {0, 0, tipDeg}});
    }
}

void TreasureChest(ModelMesh& m) {
    m.Add(RoundedBox({0.9f, 0.46f, 0.56f}, 0.04f, 1), kBrown.color, {{0, 0.23f, 0}});
    // The half turn from -90 to 90 keeps the side with x >= 0, and the 90 degree roll carries +X
    // to +Y, so the dome faces up with its axis along X. Its open underside rests on the box,
    // which is just as deep: 0.56 = 2 * 0.28.
    m.Add(Lathe(Profile().Corner(0, -0.45f).Corner(0.28f, -0.45f).Corner(0.28f, 0.45f).Corner(0, 0.45f), 10, -90, 90),
          Shade(kBrown.color, 1.15f), {{0, 0.46f, 0}, {0, 0, 90}, {1, 1, 1}});
    for (float x : {-0.3f, 0.3f}) {
        m.Add(Box({0.08f, 0.47f, 0.58f}), kGold.color, {{x, 0.23f, 0}});
        // The radius is 0.015 more than the lid's, so the straps show above it.
        m.Add(Lathe(Profile().Corner(0, -0.045f).Corner(0.295f, -0.045f).Corner(0.295f, 0.045f).Corner(0, 0.045f), 10, -90, 90),
              kGold.color, {{x, 0.46f, 0}, {0, 0, 90}});
    }
    m.Add(RoundedBox({0.16f, 0.2f, 0.06f}, 0.03f, 1), kGold.color, {{0, 0.44f, -0.29f}});
    m.Add(Cylinder(0.025f, 0.02f, 8), kBlack.color, {{0, 0.44f, -0.325f}, {90, 0, 0}});
}

void HorseshoeMagnet(ModelMesh& m) {
    std::vector<Vec3> u;
    float r = kMagnetPoleTip.x;
    u.push_back({-r, 0.62f, 0});
    for (int i = 0; i <= 12; ++i) {
        // Runs from pi to 2 pi, the lower half circle: from (-r, 0.3) through (0, -0.04) to (r,
        // 0.3).
        float a = engine::kPi * (1 + static_cast<float>(i) / 12.0f);
        u.push_back({std::cos(a) * r, 0.3f + std::sin(a) * r, 0});
    }
    u.push_back({r, 0.62f, 0});
    // Tube returns nothing unless there is one radius for each path point, hence the size taken
    // from u.
    m.Add(Tube(u, std::vector<float>(u.size(), 0.13f), 12), kRed.color);
    for (float side : {-1.0f, 1.0f})
        m.Add(Cylinder(0.135f, 0.3f, 12), kSilver.color, {{side * r, 0.62f + 0.15f, 0}});
}

ModelRecipe Prop(const char* name, void (*build)(ModelMesh&), Vec3 rest, float size, Finish finish, NamedColor main) {
    // The lambda holds a copy of the function pointer, so the recipe can be built after this call
    // has returned.
    return {name, name, std::string(main.name), main.color, rest, size, finish, [build](ModelMesh& mm) { build(mm); }};
}

}  // namespace

std::vector<ModelRecipe> PropModels() {
    return {
        Prop("PropFreeze", Snowflake, rest::kFaceUp, 0.54f, Finish::Glossy, {"Ice", kIce}),
        Prop("PropAddTime", AlarmClock, rest::kFaceUp, 0.54f, Finish::Plastic, kRed),
        Prop("PropStar", ShiningStar, rest::kFaceUp, 0.56f, Finish::Glossy, kGold),
        Prop("PropReset", ChasingArrows, rest::kFaceUp, 0.54f, Finish::Plastic, kGreen),
        Prop("PropTreasure", TreasureChest, {40, 0, 0}, 0.56f, Finish::Soft, kBrown),
        Prop("PropMagnet", HorseshoeMagnet, rest::kFaceUp, 0.54f, Finish::Metal, kRed),
    };
}

}  // namespace game::content

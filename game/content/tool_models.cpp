/*
 * Builds hand tools and household objects out of simple solids and lists them in one table. A row
 * of the table pairs a name with a build function, a resting pose, a finish and the colours it
 * comes in. A build function receives a mesh and one main colour, and adds its parts one by one,
 * each with its own colour and a pose of position, turn in degrees and scale. The functions are
 * local to this file, so the table is the only way to reach them.
 */
#include "game/content/model_family.h"

namespace game::content {

using namespace family;

namespace {

constexpr Color kSteel = kSilver.color;

void Hammer(ModelMesh& m, Color main) {
    // A toy hammer: the head takes the colour, so the variants tell apart.
    m.Add(RoundedBox({0.14f, 0.8f, 0.12f}, 0.05f, 2), kTan.color, {{0, 0.4f, 0}});
    m.Add(RoundedBox({0.18f, 0.3f, 0.16f}, 0.07f, 2), main, {{0, 0.15f, 0}});
    m.Add(Faceted(RoundedBox({0.66f, 0.26f, 0.24f}, 0.05f, 2)), main, {{0.05f, 0.86f, 0}});
    // The head ends at x = 0.05 + 0.33 = 0.38, and this disc, 0.06 thick about 0.41, starts
    // exactly there. Widening the head means moving the disc too.
    m.Add(Cylinder(0.12f, 0.06f, 12), kSteel, {{0.41f, 0.86f, 0}, {0, 0, 90}});
}

void Screwdriver(ModelMesh& m, Color main) {
    Profile grip;
    grip.Corner(0, 0).Smooth(0.15f, 0.02f).Smooth(0.18f, 0.24f).Smooth(0.15f, 0.46f).Smooth(0.1f, 0.54f).Smooth(0, 0.56f);
    m.Add(Faceted(Lathe(grip, 8)), main);
    // The parts overlap to leave no gap: the shaft runs from 0.54 to 0.96, starting inside the
    // grip that ends at 0.56, and the tip begins at 0.93.
    m.Add(Cylinder(0.035f, 0.42f, 8), kSteel, {{0, 0.75f, 0}});
    m.Add(Faceted(RoundedBox({0.1f, 0.1f, 0.03f}, 0.01f, 1)), kSteel, {{0, 0.98f, 0}});
}

// A toy wrench, coloured through, with a darker grip.
void Wrench(ModelMesh& m, Color main) {
    m.Add(Extrude(WrenchShape(), 0.1f, 0.02f), main);
    m.Add(RoundedBox({0.26f, 0.8f, 0.14f}, 0.07f, 2), Shade(main, 0.75f), {{0, -0.58f, 0}});
}

void Pencil(ModelMesh& m, Color main) {
    m.Add(Faceted(Cylinder(0.1f, 0.8f, 6)), main, {{0, 0.4f, 0}});
    m.Add(Faceted(Cone(0.1f, 0.2f, 6)), kTan.color, {{0, 0.9f, 0}});
    // The lead is a little fatter than the wood it covers: at y = 0.94 the wooden cone has
    // narrowed to 0.03, against 0.035 here.
    m.Add(Cone(0.035f, 0.07f, 6), kBlack.color, {{0, 0.975f, 0}});
    m.Add(Cylinder(0.102f, 0.08f, 12), kSteel, {{0, -0.02f, 0}});
    m.Add(Lathe(Profile().Corner(0, -0.06f).Corner(0.1f, -0.06f).Smooth(0.1f, -0.14f).Smooth(0, -0.16f), 12), kPink.color);
}

void PaintBrush(ModelMesh& m, Color main) {
    Profile handle;
    handle.Smooth(0, 0).Smooth(0.06f, 0.02f).Smooth(0.08f, 0.3f).Smooth(0.05f, 0.56f).Corner(0.05f, 0.6f);
    m.Add(Lathe(handle, 12), main);
    // A flat brush: its wide head tells it from a pencil.
    m.Add(RoundedBox({0.28f, 0.14f, 0.08f}, 0.03f, 2), kSteel, {{0, 0.66f, 0}});
    m.Add(RoundedBox({0.26f, 0.22f, 0.06f}, 0.025f, 2), kTan.color, {{0, 0.82f, 0}});
    m.Add(RoundedBox({0.265f, 0.1f, 0.065f}, 0.03f, 2), main, {{0, 0.93f, 0}});
}

void Key(ModelMesh& m, Color main) {
    m.Add(Extrude(KeyShape(), 0.1f, 0.02f), main);
    // The scale acts before the turn, so 0.55 thins the ring along its own axis: 0.1 becomes 0.055
    // either side, close to the blade's thickness.
    m.Add(Torus(0.3f, 0.1f, 20, 8), main, {{0, 0.5f, 0}, {90, 0, 0}, {1, 0.55f, 1}});
}

void Padlock(ModelMesh& m, Color main) {
    m.Add(RoundedBox({0.7f, 0.56f, 0.26f}, 0.1f, 2), main, {{0, 0.28f, 0}});
    std::vector<Vec3> shackle;
    for (int i = 0; i <= 12; ++i) {
        float a = engine::kPi * static_cast<float>(i) / 12.0f;
        shackle.push_back({std::cos(a) * 0.22f, 0.58f + std::sin(a) * 0.24f, 0});
    }
    // The arch ends at y = 0.58, above the body's top at 0.56, so a point at 0.5 is added at both
    // ends to sink the legs. This must come before the radii are made, as their count is taken
    // from the finished path of 15 points.
    shackle.insert(shackle.begin(), Vec3{0.22f, 0.5f, 0});
    shackle.push_back({-0.22f, 0.5f, 0});
    m.Add(Tube(shackle, std::vector<float>(shackle.size(), 0.055f), 8), kSteel);
    m.Add(Cylinder(0.06f, 0.04f, 10), kBlack.color, {{0, 0.32f, -0.13f}, {90, 0, 0}});
    m.Add(Box({0.04f, 0.12f, 0.03f}), kBlack.color, {{0, 0.24f, -0.13f}});
}

void LightBulb(ModelMesh& m, Color main) {
    Profile glass;
    glass.Corner(0.14f, 0.3f).Smooth(0.16f, 0.42f).Smooth(0.3f, 0.6f).Smooth(0.34f, 0.78f).Smooth(0.26f, 0.98f).Smooth(0, 1.04f);
    m.Add(Lathe(glass, 20), main);
    for (int k = 0; k < 3; ++k) m.Add(Torus(0.145f, 0.025f, 14, 5), kSteel, {{0, 0.14f + 0.06f * static_cast<float>(k), 0}});
    m.Add(Cylinder(0.14f, 0.2f, 14), kSteel, {{0, 0.2f, 0}});
    m.Add(Cone(0.08f, 0.08f, 10), kChocolate.color, {{0, 0.06f, 0}, {180, 0, 0}});
}

}  // namespace

std::vector<Silhouette> ToolSilhouettes() {
    return {
        {"hammer", Hammer, rest::kFaceUp, 0.54f, Finish::Metal, {kRed, kBlue}},
        {"screwdriver", Screwdriver, rest::kLyingDiagonal, 0.54f, Finish::Plastic, {kRed, kBlue}},
        {"wrench", Wrench, {90, 0, -35}, 0.56f, Finish::Metal, {kRed, kNavy}},
        {"pencil", Pencil, rest::kLyingDiagonal, 0.56f, Finish::Plastic, {kYellow, kBlue}},
        {"brush", PaintBrush, rest::kLyingDiagonal, 0.56f, Finish::Plastic, {kYellow, kBlue}},
        {"key", Key, {90, 0, -30}, 0.52f, Finish::Metal, {kGold, kSilver}},
        {"padlock", Padlock, rest::kFaceUp, 0.46f, Finish::Metal, {kGold}},
        {"bulb", LightBulb, {90, 0, -30}, 0.5f, Finish::Glossy, {kWhite}},
    };
}

}  // namespace game::content

/*
 * Builds food models from slabs, tubes, capsules and spheres, and lists them with pose, finish and
 * colours. Curved items first sample a path point by point and then hand it to Stroke or Tube, so
 * the order of the points is the shape. Main colours the chief part, and fixed or shaded colours
 * mark toppings, stalks, bones and buns. Flat details are placed at negative z, since that is the
 * side the models show as their front.
 */
#include "game/content/model_family.h"

namespace game::content {

using namespace family;

namespace {

void Pizza(ModelMesh& m, Color main) {
    // A long slice, crust along its wide end, toppings on the cheese.
    Outline slice = {{0, -0.7f}, {0.42f, 0.46f}, {-0.42f, 0.46f}};
    m.Add(Extrude(slice, 0.08f, 0.02f), main);
    m.Add(Extrude(RoundedRect(0.96f, 0.18f, 0.08f), 0.14f, 0.04f), kTan.color, {{0, 0.5f, 0}});
    const Vec2 toppings[] = {{0, 0.2f}, {-0.16f, -0.02f}, {0.14f, 0.02f}, {0.02f, -0.3f}, {0.22f, 0.3f}, {-0.22f, 0.3f}};
    // Turned 90 degrees about X, a topping lies flat and spans z = -0.07 to -0.03, sinking 0.01
    // into the slice's face at -0.04. On a red slice the toppings turn yellow to stay visible.
    for (Vec2 t : toppings) m.Add(Cylinder(0.07f, 0.04f, 10), kRed.color == main ? kYellow.color : kRed.color, {{t.x, t.y, -0.05f}, {90, 0, 0}});
}

void HotDog(ModelMesh& m, Color main) {
    m.Add(Capsule(0.12f, 1.2f, 3), main, {{0, 0.05f, 0}, {0, 0, 90}});
    for (float z : {-0.1f, 0.1f}) m.Add(Capsule(0.12f, 1.0f, 3), kTan.color, {{0, -0.04f, z}, {0, 0, 90}, {1, 1, 0.8f}});
    std::vector<Vec2> mustard;
    for (int i = 0; i <= 12; ++i) {
        float t = static_cast<float>(i) / 12.0f;
        // Three full waves over 12 steps give four samples a wave, so the points hit each crest
        // and trough exactly: i = 1 gives y = 0.21 and i = 3 gives 0.11. Changing the step count
        // alone can flatten the wave.
        mustard.push_back({-0.44f + 0.88f * t, 0.16f + 0.05f * std::sin(t * 6 * engine::kPi)});
    }
    m.Add(Stroke(mustard, 0.04f, 0.05f), kYellow.color, {{0, 0, -0.1f}});
}

void Fries(ModelMesh& m, Color main) {
    for (int k = 0; k < 7; ++k) {
        float x = -0.3f + 0.1f * static_cast<float>(k);
        // Runs from -18 to 18 degrees across the seven fries, with the middle one upright. It is
        // negated below because a positive turn about Z tips the top towards -X, and the left
        // fries must lean left.
        float lean = (static_cast<float>(k) - 3) * 6.0f;
        m.Add(Box({0.08f, 0.6f, 0.08f}), kYellow.color, {{x, 0.45f + 0.05f * static_cast<float>(k % 3), 0.02f}, {0, 0, -lean}});
    }
    m.Add(Extrude({{-0.34f, -0.4f}, {0.34f, -0.4f}, {0.44f, 0.34f}, {0.16f, 0.22f}, {0, 0.28f}, {-0.16f, 0.22f}, {-0.44f, 0.34f}}, 0.3f, 0.04f), main);
}

void Pretzel(ModelMesh& m, Color main) {
    // A heart-shaped loop of dough with its two ends crossing inside, round
    // in section.
    std::vector<Vec2> loop = Arc({-0.24f, 0.2f}, 0.26f, 0.26f, -10, 200, 12);
    // The bottom tip joins the two lobes: the left arc ends at its outer side and the right arc
    // starts at its own, so the path passes through here once.
    loop.push_back({0, -0.44f});
    std::vector<Vec2> right = Arc({0.24f, 0.2f}, 0.26f, 0.26f, -20, 190, 12);
    loop.insert(loop.end(), right.begin(), right.end());
    std::vector<Vec3> path;
    for (Vec2 p : loop) path.push_back({p.x, p.y, 0});
    // The path is left open, but its ends, near x = 0.016 and -0.016 at the same height, are
    // closer than the tube's radius of 0.075, so the dough looks joined. Tube is given one radius
    // for each path point.
    m.Add(Tube(path, std::vector<float>(path.size(), 0.075f), 8), main);
    m.Add(Tube({{-0.3f, -0.16f, 0.02f}, {0.14f, 0.2f, 0.02f}}, {0.07f, 0.07f}, 8), Shade(main, 0.92f));
    // The two ends cross at z = 0.02 and -0.02, so this one passes in front of the slightly darker
    // one.
    m.Add(Tube({{0.3f, -0.16f, -0.02f}, {-0.14f, 0.2f, -0.02f}}, {0.07f, 0.07f}, 8), main);
    for (int k = 0; k < 6; ++k) m.Add(Sphere(0.025f, 1), kWhite.color, {{-0.4f + 0.16f * static_cast<float>(k), 0.32f - 0.12f * static_cast<float>(k % 2), -0.08f}});
}

void Drumstick(ModelMesh& m, Color main) {
    m.Add(Sphere(0.36f, 4), main, {{-0.18f, 0.08f, 0}, {0, 0, 20}, {1.3f, 0.95f, 0.8f}});
    m.Add(Capsule(0.07f, 0.56f, 2), kWhite.color, {{0.36f, -0.16f, 0}, {0, 0, 60}});
    // The two knobs sit on either side of (0.6, -0.28), around the lower end of the tilted bone.
    for (float side : {-1.0f, 1.0f}) m.Add(Sphere(0.09f, 2), kWhite.color, {{0.6f + side * 0.02f, -0.28f + side * 0.08f, 0}});
}

void CandyCane(ModelMesh& m, Color main) {
    std::vector<Vec2> hook = {{0.2f, -0.7f}};
    // The arc starts at (0.2, 0.4), straight above the foot of the shaft, and ends at x = -0.32,
    // where the next point carries it down.
    std::vector<Vec2> top = Arc({-0.06f, 0.4f}, 0.26f, 0.28f, 0, 180, 12);
    hook.insert(hook.end(), top.begin(), top.end());
    hook.push_back({-0.32f, 0.16f});
    m.Add(Stroke(hook, 0.19f, 0.16f), main);
    // White bands across the shaft and round the crook.
    for (int k = 0; k < 5; ++k) {
        float y = -0.58f + 0.2f * static_cast<float>(k);
        m.Add(Box({0.17f, 0.05f, 0.15f}), kWhite.color, {{0.2f, y, 0}, {0, 0, 30}});
    }
    for (int k = 0; k < 3; ++k) {
        float deg = 30.0f + 60.0f * static_cast<float>(k);
        float a = deg * engine::kDegToRad;
        m.Add(Box({0.05f, 0.17f, 0.15f}), kWhite.color, {{-0.06f + std::cos(a) * 0.26f, 0.4f + std::sin(a) * 0.28f, 0}, {0, 0, deg - 90 + 30}});
    }
}

void Corn(ModelMesh& m, Color main) {
    m.Add(Capsule(0.2f, 1.0f, 3), main, {{0, 0.1f, 0}});
    for (int row = 0; row < 7; ++row)
        for (int k = 0; k < 3; ++k)
            m.Add(Sphere(0.055f, 1), Shade(main, 1.15f), {{-0.1f + 0.1f * static_cast<float>(k), -0.2f + 0.1f * static_cast<float>(row), -0.16f}});
    for (float side : {-1.0f, 1.0f})
        m.Add(Extrude(Leaf(0.3f), 0.05f, 0.015f), kGreen.color, {{side * 0.18f, -0.28f, 0.02f}, {0, 0, side * -25.0f}, {0.3f, 0.42f, 1}});
}

void Pepper(ModelMesh& m, Color main) {
    std::vector<Vec3> path;
    std::vector<float> radius;
    for (int i = 0; i <= 10; ++i) {
        float t = static_cast<float>(i) / 10.0f;
        path.push_back({0.6f * std::sin(t * 1.7f) - 0.2f, 0.5f - 0.9f * t + 0.35f * t * t, 0});
        // Swells from 0.1 to 0.2 over the first two points, then tapers from 0.17 at t = 0.2. The
        // added 0.01 keeps the tip from shrinking to a zero radius. Path and radius must grow
        // together, one entry each per step.
        radius.push_back(t < 0.15f ? 0.1f + t : 0.2f * (1 - t) + 0.01f);
    }
    m.Add(Tube(path, radius, 10), main);
    // The stalk is placed relative to path[0], so it follows the pepper's top if the curve
    // changes.
    m.Add(Tube({path[0], path[0] + Vec3{-0.06f, 0.16f, 0}, path[0] + Vec3{0.04f, 0.26f, 0}}, {0.05f, 0.04f, 0.03f}, 6), kGreen.color);
}

void Broccoli(ModelMesh& m, Color main) {
    m.Add(Capsule(0.12f, 0.6f, 2), Shade(main, 1.35f), {{0, -0.3f, 0}});
    // Each row is x, y and radius; neighbouring puffs overlap, so they merge into one crown.
    const float puffs[][3] = {{0, 0.18f, 0.24f}, {-0.26f, 0.06f, 0.2f}, {0.26f, 0.06f, 0.2f}, {-0.14f, 0.34f, 0.18f}, {0.16f, 0.34f, 0.18f}};
    for (const auto& p : puffs) m.Add(Sphere(p[2], 3), main, {{p[0], p[1], 0}});
}

}  // namespace

// Corn is the one row that spells out its own resting angles instead of using rest::kFaceUp.
std::vector<Silhouette> FoodSilhouettes() {
    return {
        {"pizza", Pizza, rest::kFaceUp, 0.52f, Finish::Soft, {kYellow}},
        {"hotDog", HotDog, rest::kFaceUp, 0.56f, Finish::Soft, {kRed}},
        {"fries", Fries, rest::kFaceUp, 0.5f, Finish::Soft, {kRed, kBlue}},
        {"pretzel", Pretzel, rest::kFaceUp, 0.52f, Finish::Soft, {kBrown}},
        {"drumstick", Drumstick, rest::kFaceUp, 0.54f, Finish::Soft, {kBrown}},
        {"candyCane", CandyCane, rest::kFaceUp, 0.52f, Finish::Glossy, {kBlue}},
        {"corn", Corn, {90, 0, -30}, 0.54f, Finish::Soft, {kYellow}},
        {"pepper", Pepper, rest::kFaceUp, 0.54f, Finish::Glossy, {kRed, kYellow}},
        {"broccoli", Broccoli, rest::kFaceUp, 0.5f, Finish::Soft, {kGreen}},
    };
}

}  // namespace game::content

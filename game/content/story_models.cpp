/*
 * Storybook things are built standing in the XY plane with their front towards -Z. Several
 * outlines are joined from arcs and hand-placed points, taken in order round the edge, with the
 * last point joining back to the first; a point out of order would make the outline cross itself.
 * StorySilhouettes hands the builders out with their poses and colours.
 */
#include "game/content/model_family.h"

namespace game::content {

using namespace family;

namespace {

void Ghost(ModelMesh& m, Color main) {
    Outline ghost = Arc({0, 0.2f}, 0.4f, 0.44f, 0, 180, 14);
    const int waves = 4;
    // The arc ended at the left, so the hem runs left to right. Four samples a wave hit the
    // extremes: i = 0 gives y = -0.4 and i = 2 gives -0.6.
    for (int i = 0; i <= waves * 4; ++i) {
        float t = static_cast<float>(i) / (waves * 4);
        float x = -0.4f + 0.8f * t;
        float y = -0.5f + 0.1f * std::cos(t * waves * 2 * engine::kPi);
        ghost.push_back({x, y});
    }
    m.Add(Extrude(ghost, 0.3f, 0.1f), main);
    // The eyes are centred on the front face at z = -0.15, so half of their flattened depth shows.
    for (float side : {-1.0f, 1.0f}) m.Add(Sphere(0.07f, 2), kEye, {{side * 0.14f, 0.28f, -0.15f}, {}, {1, 1.4f, 0.5f}});
    m.Add(Sphere(0.06f, 2), kEye, {{0, 0.08f, -0.15f}, {}, {1, 1.3f, 0.5f}});
    for (float side : {-1.0f, 1.0f}) m.Add(Stroke({{side * 0.38f, 0.02f}, {side * 0.56f, 0.16f}}, 0.1f, 0.16f), main);
}

void Sword(ModelMesh& m, Color main) {
    // The blade's foot lands at y = -0.2, hidden inside the guard, which spans -0.26 to -0.18.
    m.Add(Extrude({{-0.08f, 0}, {0.08f, 0}, {0.08f, 0.9f}, {0, 1.04f}, {-0.08f, 0.9f}}, 0.05f, 0.015f), kSilver.color, {{0, -0.2f, 0}});
    m.Add(RoundedBox({0.5f, 0.08f, 0.1f}, 0.03f, 1), main, {{0, -0.22f, 0}});
    m.Add(RoundedBox({0.09f, 0.3f, 0.09f}, 0.03f, 1), kBrown.color, {{0, -0.42f, 0}});
    m.Add(Sphere(0.07f, 2), main, {{0, -0.6f, 0}});
}

void Shield(ModelMesh& m, Color main) {
    Outline shield = {{-0.46f, 0.5f}, {0.46f, 0.5f}, {0.46f, 0.1f}};
    // This arc is centred on the opposite edge and starts at (0.46, 0.1), already the outline's
    // last point, so its first point is skipped below. It ends near (0.11, -0.42), and the left
    // arc mirrors it from there.
    std::vector<Vec2> right = Arc({-0.46f, 0.1f}, 0.92f, 0.66f, 0, -52, 8);
    shield.insert(shield.end(), right.begin() + 1, right.end());
    shield.push_back({0, -0.56f});
    std::vector<Vec2> left = Arc({0.46f, 0.1f}, 0.92f, 0.66f, 232, 180, 8);
    // The left arc's last point is dropped because the exact corner is pushed next; keeping both
    // would leave a doubled point.
    shield.insert(shield.end(), left.begin(), left.end() - 1);
    shield.push_back({-0.46f, 0.1f});
    m.Add(Extrude(shield, 0.14f, 0.04f), main);
    Color mark = kYellow.color == main ? kRed.color : kYellow.color;
    m.Add(Extrude(Star(5, 0.3f, 0.13f), 0.16f, 0.03f), mark, {{0, 0.06f, 0}});
}

void Scroll(ModelMesh& m, Color main) {
    m.Add(Extrude(RoundedRect(0.7f, 0.8f, 0.04f), 0.04f), main);
    // Turned to lie along X, the rollers are 0.86 long and stick out 0.08 past the paper at both
    // ends.
    for (float y : {-0.44f, 0.44f}) m.Add(Cylinder(0.08f, 0.86f, 12), Shade(main, 0.8f), {{0, y, 0}, {0, 0, 90}});
    for (int k = 0; k < 4; ++k) {
        // Lines fall from 0.22 to -0.2, and the odd ones stop 0.08 short, like ragged text.
        float y = 0.22f - 0.14f * static_cast<float>(k);
        m.Add(Stroke({{-0.22f, y}, {0.22f - 0.08f * static_cast<float>(k % 2), y}}, 0.03f, 0.06f), kBrown.color);
    }
}

void Arrow(ModelMesh& m, Color main) {
    m.Add(Capsule(0.035f, 1.2f, 2), kBrown.color);
    m.Add(Extrude({{0, 0.22f}, {0.14f, 0}, {-0.14f, 0}}, 0.05f, 0.01f), kSilver.color, {{0, 0.56f, 0}});
    // Mirroring by side also reverses the order of the points, so Extrude is handed both windings
    // here.
    for (float side : {-1.0f, 1.0f})
        m.Add(Extrude({{0, 0}, {side * 0.16f, -0.06f}, {side * 0.16f, 0.16f}, {0, 0.26f}}, 0.04f), main, {{0, -0.6f, 0}});
}

void Tooth(ModelMesh& m, Color main) {
    Outline tooth = Arc({0, 0.1f}, 0.42f, 0.36f, 0, 180, 12);
    // The arc ends on the left, so these points go down that side, round two roots with a notch at
    // y = -0.3, and up the right.
    tooth.insert(tooth.end(), {{-0.42f, -0.1f}, {-0.32f, -0.6f}, {-0.16f, -0.62f}, {0, -0.3f}, {0.16f, -0.62f}, {0.32f, -0.6f}, {0.42f, -0.1f}});
    m.Add(Extrude(tooth, 0.3f, 0.1f), main);
    m.Add(Extrude(Star(4, 0.1f, 0.03f), 0.32f), kSky.color, {{0.24f, 0.3f, 0}});
}

void Moustache(ModelMesh& m, Color main) {
    // Two full halves meeting under the nose, their tips curled up.
    for (float side : {-1.0f, 1.0f}) {
        m.Add(Extrude(Leaf(0.34f, 14), 0.16f, 0.05f), main, {{side * 0.26f, 0.02f, 0}, {0, 0, side * 80.0f}, {0.3f, 0.3f, 1}});
        // The left curl mirrors the right: an angle a becomes 180 - a, so -100 to 160 turns into
        // 280 to 20.
        std::vector<Vec2> curl = Arc({side * 0.56f, 0.16f}, 0.1f, 0.1f, side > 0 ? -100.0f : 280.0f, side > 0 ? 160.0f : 20.0f, 8);
        m.Add(Stroke(curl, 0.08f, 0.12f), main);
    }
}

}  // namespace

std::vector<Silhouette> StorySilhouettes() {
    return {
        {"ghost", Ghost, rest::kFaceUp, 0.5f, Finish::Soft, {kWhite}},
        {"sword", Sword, {90, 0, -40}, 0.56f, Finish::Metal, {kRed}},
        {"shield", Shield, rest::kFaceUp, 0.48f, Finish::Metal, {kBlue}},
        {"scroll", Scroll, rest::kFaceUp, 0.5f, Finish::Soft, {kCream}},
        {"arrow", Arrow, {90, 0, -40}, 0.56f, Finish::Plastic, {kYellow}},
        {"tooth", Tooth, rest::kFaceUp, 0.44f, Finish::Ceramic, {kWhite}},
        {"moustache", Moustache, rest::kFaceUp, 0.56f, Finish::Soft, {kBrown}},
    };
}

}  // namespace game::content

/*
 * Builds a palm, a tent, a windmill, a mountain, a mailbox and a saw as layered extrusions and
 * lists them for the model table. Layers that share an area differ in depth or in z so that the
 * detail stays in front of its background. Accents that could match the main colour are chosen by
 * comparing the two, so a new colour in a row should be checked against the fixed accents as well.
 */
#include "game/content/model_family.h"

namespace game::content {

using namespace family;

namespace {

void PalmTree(ModelMesh& m, Color main) {
    std::vector<Vec2> trunk;
    for (int i = 0; i <= 6; ++i) {
        float t = static_cast<float>(i) / 6.0f;
        // The squared term keeps the foot upright and bends the trunk more towards its top at
        // (0.2, 0.4), where the fronds gather.
        trunk.push_back({0.2f * t * t, -0.7f + 1.1f * t});
    }
    m.Add(Stroke(trunk, 0.12f, 0.12f), kBrown.color);
    const float fronds[] = {-150, -110, -70, -30, 10};
    for (float deg : fronds) {
        float a = deg * engine::kDegToRad;
        // Angles are negated, so -70 means 70 degrees above the x axis. A leaf points along y,
        // hence the further -90: it is turned by -20 and lies along its own offset. The leaf's
        // half length of 0.42 exceeds the offset of at most 0.3, so the inner tips meet over the
        // trunk. The factor 0.6 flattens the crown.
        m.Add(Extrude(Leaf(0.3f), 0.06f, 0.02f), main, {{0.2f + std::cos(-a) * 0.3f, 0.42f + std::sin(-a) * 0.3f * 0.6f, 0}, {0, 0, -deg - 90}, {0.36f, 0.42f, 1}});
    }
    for (float x : {0.12f, 0.26f}) m.Add(Sphere(0.07f, 2), kChocolate.color, {{x, 0.36f, -0.04f}});
}

void Tent(ModelMesh& m, Color main) {
    m.Add(Extrude({{-0.62f, -0.4f}, {0.62f, -0.4f}, {0.02f, 0.5f}, {-0.02f, 0.5f}}, 0.5f, 0.03f), main);
    m.Add(Extrude({{-0.18f, -0.4f}, {0.18f, -0.4f}, {0, 0.06f}}, 0.52f), Shade(main, 0.6f));
    m.Add(Stroke({{0, 0.46f}, {0, 0.7f}}, 0.04f, 0.04f), kBrown.color);
    // A yellow tent gets a red pennant, any other a yellow one.
    m.Add(Extrude({{0, 0.7f}, {0.22f, 0.63f}, {0, 0.56f}}, 0.03f), kYellow.color == main ? kRed.color : kYellow.color);
}

void Windmill(ModelMesh& m, Color main) {
    m.Add(Extrude({{-0.24f, -0.7f}, {0.24f, -0.7f}, {0.14f, 0.2f}, {-0.14f, 0.2f}}, 0.3f, 0.04f), main);
    m.Add(Extrude({{-0.18f, 0.2f}, {0.18f, 0.2f}, {0, 0.38f}}, 0.3f), Shade(main, 0.75f));
    m.Add(Box({0.12f, 0.2f, 0.02f}), kBrown.color, {{0, -0.6f, -0.16f}});
    for (int k = 0; k < 4; ++k) {
        float deg = 45.0f + 90.0f * static_cast<float>(k);
        float a = deg * engine::kDegToRad;
        // The sail is drawn pointing up, so deg - 90 turns it to deg: 45, 135, 225 and 315. It
        // starts 0.06 from the hub, which is the radius of the knob that covers the middle.
        m.Add(Extrude({{-0.07f, 0.06f}, {0.07f, 0.06f}, {0.1f, 0.56f}, {-0.1f, 0.56f}}, 0.03f), kWhite.color,
              {{0, 0.2f, -0.18f}, {0, 0, deg - 90}});
        (void)a;
    }
    m.Add(Sphere(0.06f, 2), kBrown.color, {{0, 0.2f, -0.2f}});
}

void Mountain(ModelMesh& m, Color main) {
    m.Add(Extrude({{-0.7f, -0.4f}, {0.7f, -0.4f}, {0.38f, 0.08f}, {0.2f, -0.06f}, {-0.06f, 0.46f}}, 0.3f, 0.04f), main);
    // Starts at the rock's own peak and is slightly deeper than the rock. Moving a summit means
    // changing the same point in both outlines.
    m.Add(Extrude({{-0.06f, 0.46f}, {-0.2f, 0.2f}, {-0.1f, 0.24f}, {-0.02f, 0.16f}, {0.06f, 0.24f}}, 0.32f), kWhite.color);
    m.Add(Extrude({{0.38f, 0.08f}, {0.3f, -0.02f}, {0.44f, -0.01f}}, 0.32f), kWhite.color);
}

void Mailbox(ModelMesh& m, Color main) {
    Outline box = {{-0.4f, 0}, {0.4f, 0}, {0.4f, 0.3f}};
    std::vector<Vec2> top = Arc({0, 0.3f}, 0.4f, 0.28f, 0, 180, 10);
    // The arc begins at (0.4, 0.3), already the last corner of the box, so its first point is
    // skipped to avoid a duplicate.
    box.insert(box.end(), top.begin() + 1, top.end());
    m.Add(Extrude(box, 0.34f, 0.04f), main, {{0, 0.06f, 0}});
    m.Add(Box({0.1f, 0.7f, 0.1f}), kBrown.color, {{0, -0.3f, 0}});
    m.Add(Box({0.05f, 0.34f, 0.05f}), kRed.color == main ? kYellow.color : kRed.color, {{0.44f, 0.32f, 0}});
    m.Add(Box({0.16f, 0.12f, 0.05f}), kRed.color == main ? kYellow.color : kRed.color, {{0.5f, 0.46f, 0}});
}

void Saw(ModelMesh& m, Color main) {
    Outline blade = {{-0.2f, 0.2f}, {0.7f, 0.06f}};
    for (int k = 0; k < 9; ++k) {
        float x = 0.7f - 0.1f * static_cast<float>(k);
        // Each pass adds a tooth tip and the notch behind it, going from the blade's end to the
        // handle: (0.65, -0.1) and (0.6, -0.02) for k = 0, with each later pair 0.01 higher.
        blade.push_back({x - 0.05f, -0.1f + 0.01f * static_cast<float>(k)});
        blade.push_back({x - 0.1f, -0.02f + 0.01f * static_cast<float>(k)});
    }
    blade.push_back({-0.2f, -0.04f});
    m.Add(Extrude(blade, 0.04f), kSilver.color);
    Outline handle = {{-0.62f, 0.3f}, {-0.2f, 0.28f}, {-0.16f, -0.12f}, {-0.62f, -0.2f}};
    m.Add(Extrude(handle, 0.12f, 0.04f), main);
    m.Add(Extrude(RoundedRect(0.22f, 0.22f, 0.08f), 0.14f), kWhite.color, {{-0.4f, 0.04f, 0}});
}

}  // namespace

std::vector<Silhouette> OutdoorSilhouettes() {
    return {
        {"palm", PalmTree, rest::kFaceUp, 0.54f, Finish::Soft, {kGreen}},
        {"tent", Tent, rest::kFaceUp, 0.54f, Finish::Soft, {kOrange, kBlue}},
        {"windmill", Windmill, rest::kFaceUp, 0.52f, Finish::Plastic, {kRed, kBlue}},
        {"mountain", Mountain, rest::kFaceUp, 0.56f, Finish::Soft, {kBlue, kGreen}},
        {"mailbox", Mailbox, rest::kFaceUp, 0.5f, Finish::Metal, {kBlue, kRed, kWhite}},
        {"saw", Saw, rest::kFaceUp, 0.56f, Finish::Metal, {kRed, kBlue}},
    };
}

}  // namespace game::content

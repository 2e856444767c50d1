/*
 * Builds vehicles and other flying things, and returns them as a table of names, build functions,
 * poses, finishes and colours. The build functions share no state: each gets a mesh and a main
 * colour and adds its parts to that mesh. Most models are drawn as a side view in the x-y plane
 * and given some thickness, with negative z as the side that carries windows and other details.
 * Parts of different colour are made slightly deeper than the part they cross, or moved towards
 * negative z, so that they come out on top.
 */
#include "game/content/model_family.h"

namespace game::content {

using namespace family;

namespace {

// Used by the airplane, the helicopter and the train. The other models with glass name kSky
// themselves, so a change here does not reach them.
constexpr Color kWindow = kSky.color;

void Airplane(ModelMesh& m, Color main) {
    // Seen from above: fuselage, swept wings, tail plane.
    m.Add(Capsule(0.11f, 1.3f, 3), main, {{0, 0, 0}});
    // Both outlines describe the right half only, with the root at x = 0 inside the fuselage. The
    // loop mirrors them with an x scale of -1.
    Outline wing = {{0, 0.12f}, {0.72f, -0.1f}, {0.72f, -0.22f}, {0, -0.12f}};
    Outline tail = {{0, 0.04f}, {0.28f, -0.1f}, {0.28f, -0.18f}, {0, -0.1f}};
    for (float side : {-1.0f, 1.0f}) {
        m.Add(Extrude(wing, 0.05f, 0.01f), Shade(main, 0.9f), {{0, 0.1f, 0}, {}, {side, 1, 1}});
        m.Add(Extrude(tail, 0.04f, 0.01f), Shade(main, 0.9f), {{0, -0.52f, 0}, {}, {side, 1, 1}});
    }
    m.Add(Sphere(0.08f, 2), kWindow, {{0, 0.5f, -0.07f}, {}, {1, 1.4f, 0.6f}});
}

void Helicopter(ModelMesh& m, Color main) {
    m.Add(Sphere(0.34f, 4), main, {{0, 0, 0}, {}, {1.2f, 0.9f, 0.8f}});
    m.Add(Sphere(0.22f, 3), kWindow, {{0.2f, 0.05f, -0.1f}, {}, {1, 0.9f, 0.6f}});
    // The boom starts at x = -0.3, well inside the body, which reaches to 0.34 × 1.2 = 0.408, and
    // tapers to half its thickness at the tail.
    m.Add(Tube({{-0.3f, 0.06f, 0}, {-0.95f, 0.14f, 0}}, {0.09f, 0.045f}, 8), main);
    m.Add(Extrude({{0, 0}, {0.08f, 0.26f}, {0.16f, 0.26f}, {0.12f, 0}}, 0.04f), Shade(main, 0.85f), {{-1.02f, 0.08f, 0}});
    m.Add(Box({1.5f, 0.04f, 0.1f}), kBlack.color, {{0.05f, 0.42f, 0}});
    // The mast spans y = 0.28 to 0.42, joining the body's top at about 0.306 to the middle of the
    // rotor blade.
    m.Add(Cylinder(0.04f, 0.14f, 6), kBlack.color, {{0.05f, 0.35f, 0}});
    for (float x : {-0.22f, 0.26f}) m.Add(Stroke({{x, -0.28f}, {x, -0.4f}}, 0.04f, 0.04f), kBlack.color);
    m.Add(Stroke({{-0.38f, -0.42f}, {0.46f, -0.42f}, {0.52f, -0.36f}}, 0.05f, 0.05f), kBlack.color);
}

void Bicycle(ModelMesh& m, Color main) {
    for (float side : {-1.0f, 1.0f}) {
        m.Add(Stroke(Circle(0.32f, 22, {side * 0.5f, 0}), 0.07f, 0.06f, true), kBlack.color);
        m.Add(Extrude(Circle(0.06f, 8), 0.08f), kSilver.color, {{side * 0.5f, 0, 0}});
    }
    const float pen = 0.07f;
    // The frame is closed by repeating its first point, while the tyres use the closing flag of
    // Stroke. The points (-0.5, 0) here and (0.5, 0) in the fork are the wheel centres, so moving
    // a wheel means changing them as well.
    m.Add(Stroke({{-0.5f, 0}, {-0.12f, 0}, {0.3f, 0.44f}, {-0.22f, 0.44f}, {-0.5f, 0}}, pen, 0.07f), main);
    m.Add(Stroke({{-0.12f, 0}, {-0.26f, 0.56f}}, pen, 0.07f), main);
    m.Add(Stroke({{0.5f, 0}, {0.3f, 0.6f}, {0.18f, 0.66f}}, pen, 0.07f), main);
    m.Add(Extrude(RoundedRect(0.26f, 0.08f, 0.03f), 0.1f), kBlack.color, {{-0.28f, 0.6f, 0}});
}

void Train(ModelMesh& m, Color main) {
    m.Add(RoundedBox({0.72f, 0.38f, 0.4f}, 0.06f, 2), main, {{0.12f, 0.3f, 0}});
    m.Add(RoundedBox({0.36f, 0.36f, 0.42f}, 0.04f, 2), main, {{-0.34f, 0.6f, 0}});
    // The pane is centred on the cab's front face at z = -0.21, so half of its 0.02 thickness
    // shows.
    m.Add(Box({0.2f, 0.14f, 0.02f}), kWindow, {{-0.34f, 0.64f, -0.21f}});
    m.Add(RoundedBox({0.44f, 0.06f, 0.46f}, 0.02f, 1), kBlack.color, {{-0.34f, 0.8f, 0}});
    m.Add(Cylinder(0.08f, 0.26f, 10), kBlack.color, {{0.3f, 0.6f, 0}});
    m.Add(Cylinder(0.12f, 0.06f, 10), kBlack.color, {{0.3f, 0.76f, 0}});
    m.Add(Extrude({{0.46f, 0.18f}, {0.66f, 0.04f}, {0.46f, 0.04f}}, 0.36f), kBlack.color);
    // One long cylinder makes a pair of wheels: at 0.44 it passes right through the 0.4 deep
    // boiler and sticks out 0.02 on each side.
    for (float x : {-0.32f, 0.0f, 0.3f}) m.Add(Cylinder(0.12f, 0.44f, 14), kBlack.color, {{x, 0.06f, 0}, {90, 0, 0}});
    m.Add(Sphere(0.08f, 2), kWhite.color, {{0.18f, 0.96f, 0}});
    m.Add(Sphere(0.11f, 2), kWhite.color, {{0.04f, 1.06f, 0}});
}

void HotAirBalloon(ModelMesh& m, Color main) {
    Profile envelope;
    envelope.Smooth(0.1f, 0.3f).Smooth(0.34f, 0.55f).Smooth(0.48f, 0.85f).Smooth(0.44f, 1.12f).Smooth(0.26f, 1.3f).Smooth(0, 1.34f);
    // Six wedges of 60 degrees alternate between the main colour and a lighter shade. As with any
    // two-colour ring, an odd number would put two equal stripes side by side.
    for (int k = 0; k < 6; ++k)
        m.Add(Lathe(envelope, 3, 60.0f * static_cast<float>(k), 60.0f * static_cast<float>(k + 1)), k % 2 == 0 ? main : Shade(main, 1.35f));
    // The ropes start on the envelope's lower rim, radius 0.1 at y = 0.3, and end at -0.08, just
    // inside the basket whose top is at -0.06.
    for (float side : {-1.0f, 1.0f}) m.Add(Stroke({{side * 0.1f, 0.3f}, {side * 0.14f, -0.08f}}, 0.03f, 0.03f), kBrown.color);
    m.Add(RoundedBox({0.34f, 0.24f, 0.3f}, 0.04f, 1), kBrown.color, {{0, -0.18f, 0}});
}

void Kite(ModelMesh& m, Color main) {
    m.Add(Extrude({{0, 0.6f}, {0.36f, 0.1f}, {0, -0.5f}, {-0.36f, 0.1f}}, 0.05f, 0.015f), main);
    // Both spars are 0.07 deep against the sail's 0.05, so they show on either face without being
    // moved in z.
    m.Add(Stroke({{0, 0.58f}, {0, -0.48f}}, 0.03f, 0.07f), Shade(main, 0.7f));
    m.Add(Stroke({{-0.34f, 0.1f}, {0.34f, 0.1f}}, 0.03f, 0.07f), Shade(main, 0.7f));
    std::vector<Vec2> tail;
    // Eleven points swing the tail from side to side while it drops from the kite's lower tip at y
    // = -0.5 to -1.1. The sine is zero at the first point, so the tail starts exactly at the tip.
    for (int i = 0; i <= 10; ++i) {
        float t = static_cast<float>(i) / 10.0f;
        tail.push_back({std::sin(t * 2.2f * engine::kPi) * 0.12f, -0.5f - t * 0.6f});
    }
    m.Add(Stroke(tail, 0.03f, 0.03f), kWhite.color);
    // A red kite gets yellow bows, since red ones would not stand out from it.
    Color bow = kRed.color == main ? kYellow.color : kRed.color;
    // These are indexes into the tail's points and must stay within 0 to 10. For k = 6, t is 0.6
    // and the bow sits at about (-0.10, -0.86).
    for (int k : {3, 6, 9})
        for (float side : {-1.0f, 1.0f})
            m.Add(Extrude({{0, 0}, {side * 0.1f, 0.06f}, {side * 0.1f, -0.06f}}, 0.04f), bow,
                  {{tail[static_cast<std::size_t>(k)].x, tail[static_cast<std::size_t>(k)].y, 0}});
}

void PaperPlane(ModelMesh& m, Color main) {
    m.Add(Extrude({{0.7f, 0}, {-0.5f, 0.36f}, {-0.24f, 0.02f}}, 0.03f), main);
    // The folds share the nose and the inner corner and overlap in the plane, so each is moved
    // 0.02 nearer to the viewer than the last. With equal z their faces would coincide and
    // flicker.
    m.Add(Extrude({{0.7f, 0}, {-0.24f, 0.02f}, {-0.56f, -0.28f}}, 0.03f), Shade(main, 0.85f), {{0, 0, -0.02f}});
    m.Add(Extrude({{0.7f, 0}, {-0.24f, 0.02f}, {-0.36f, -0.14f}}, 0.03f), Shade(main, 0.7f), {{0, 0, -0.04f}});
}

void Ufo(ModelMesh& m, Color main) {
    m.Add(Sphere(0.6f, 4), main, {{0, 0, 0}, {}, {1, 0.22f, 1}});
    m.Add(Sphere(0.26f, 4), Shade(kSky.color, 1.3f), {{0, 0.12f, 0}, {}, {1, 0.9f, 1}});
    for (int k = 0; k < 5; ++k) {
        float x = -0.4f + 0.2f * static_cast<float>(k);
        m.Add(Sphere(0.045f, 2), kYellow.color, {{x, -0.02f, -0.5f + std::abs(x) * 0.6f}});
    }
    for (float side : {-1.0f, 1.0f}) m.Add(Stroke({{side * 0.2f, -0.1f}, {side * 0.34f, -0.34f}}, 0.04f, 0.04f), kGrey.color);
}

void Planet(ModelMesh& m, Color main) {
    m.Add(Sphere(0.4f, 4), main);
    // The ring's inner edge is at 0.64 - 0.08 = 0.56, clear of the sphere's 0.4. The scale
    // flattens it along its own axis before the tilt is applied.
    m.Add(Torus(0.64f, 0.08f, 28, 6), Shade(main, 1.4f), {{}, {-28, 0, 14}, {1, 0.3f, 1}});
    // At y = 0.08 the sphere is about 0.392 wide, and this band reaches about 0.424, so it shows
    // as a raised stripe.
    m.Add(Torus(0.4f, 0.02f, 24, 4), Shade(main, 0.8f), {{0, 0.08f, 0}, {}, {1.01f, 1, 1.01f}});
}

void Tractor(ModelMesh& m, Color main) {
    m.Add(Extrude({{-0.5f, -0.1f}, {0.56f, -0.1f}, {0.56f, 0.16f}, {0.04f, 0.2f}, {0.0f, 0.56f}, {-0.46f, 0.56f}, {-0.5f, 0.2f}}, 0.4f, 0.04f), main);
    m.Add(Extrude(RoundedRect(0.3f, 0.24f, 0.03f), 0.42f), kSky.color, {{-0.24f, 0.36f, 0}});
    m.Add(Cylinder(0.05f, 0.3f, 8), kBlack.color, {{0.4f, 0.28f, 0}});
    m.Add(Cylinder(0.34f, 0.2f, 18), kBlack.color, {{-0.3f, -0.14f, -0.12f}, {90, 0, 0}});
    // The hub is 0.24 long inside a wheel of 0.2 with the same centre, so it stands out 0.02 on
    // each side. Its colour switches to red on a yellow tractor to keep the contrast.
    m.Add(Cylinder(0.16f, 0.24f, 14), kYellow.color == main ? kRed.color : kYellow.color, {{-0.3f, -0.14f, -0.12f}, {90, 0, 0}});
    m.Add(Cylinder(0.2f, 0.18f, 14), kBlack.color, {{0.4f, -0.26f, -0.12f}, {90, 0, 0}});
    m.Add(Cylinder(0.09f, 0.22f, 10), kYellow.color == main ? kRed.color : kYellow.color, {{0.4f, -0.26f, -0.12f}, {90, 0, 0}});
}

void Scooter(ModelMesh& m, Color main) {
    m.Add(Extrude(RoundedRect(0.9f, 0.08f, 0.03f), 0.12f), main, {{-0.06f, -0.4f, 0}});
    m.Add(Stroke({{0.36f, -0.4f}, {0.44f, 0.5f}}, 0.07f, 0.08f), main);
    m.Add(Stroke({{0.24f, 0.52f}, {0.62f, 0.5f}}, 0.07f, 0.08f), kBlack.color);
    for (float x : {-0.46f, 0.38f}) m.Add(Cylinder(0.1f, 0.1f, 12), kBlack.color, {{x, -0.5f, 0}, {90, 0, 0}});
}

void Submarine(ModelMesh& m, Color main) {
    m.Add(Capsule(0.24f, 1.2f, 3), main, {{0, 0, 0}, {0, 0, 90}});
    m.Add(RoundedBox({0.3f, 0.26f, 0.2f}, 0.05f, 1), main, {{0.06f, 0.3f, 0}});
    // The periscope starts at y = 0.42, just inside the tower, whose top is at 0.3 + 0.13 = 0.43.
    m.Add(Stroke({{0.12f, 0.42f}, {0.12f, 0.62f}, {0.26f, 0.62f}}, 0.04f, 0.05f), kGrey.color);
    // The portholes reach z = -0.25, only 0.01 beyond the hull's radius of 0.24. A wider hull
    // would swallow them.
    for (float x : {-0.24f, 0.04f, 0.32f}) m.Add(Cylinder(0.07f, 0.06f, 10), kSky.color, {{x, 0.02f, -0.22f}, {90, 0, 0}});
    m.Add(Extrude({{0, 0}, {-0.14f, 0.18f}, {-0.14f, -0.18f}}, 0.06f), kGrey.color, {{-0.6f, 0, 0}});
}

}  // namespace

std::vector<Silhouette> TravelSilhouettes() {
    return {
        {"airplane", Airplane, rest::kFaceUp, 0.56f, Finish::Plastic, {kWhite, kRed, kBlue, kYellow}},
        {"helicopter", Helicopter, rest::kFaceUp, 0.56f, Finish::Plastic, {kRed, kBlue, kWhite}},
        {"bicycle", Bicycle, rest::kFaceUp, 0.58f, Finish::Metal, {kBlue}},
        {"train", Train, rest::kFaceUp, 0.54f, Finish::Plastic, {kRed, kBlue}},
        {"airBalloon", HotAirBalloon, rest::kFaceUp, 0.5f, Finish::Soft, {kRed}},
        {"kite", Kite, rest::kFaceUp, 0.52f, Finish::Soft, {kRed, kBlue}},
        {"paperPlane", PaperPlane, rest::kFaceUp, 0.54f, Finish::Soft, {kWhite, kBlue, kYellow, kRed}},
        {"ufo", Ufo, rest::kFaceUp, 0.56f, Finish::Metal, {kSilver}},
        {"tractor", Tractor, rest::kFaceUp, 0.54f, Finish::Plastic, {kGreen, kBlue}},
        {"scooter", Scooter, rest::kFaceUp, 0.52f, Finish::Metal, {kRed, kBlue}},
        {"submarine", Submarine, rest::kFaceUp, 0.56f, Finish::Metal, {kYellow, kRed, kGrey}},
        {"planet", Planet, rest::kUpright, 0.56f, Finish::Glossy, {kOrange, kPurple}},
    };
}

}  // namespace game::content

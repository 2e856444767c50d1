/*
 * Builds the musical instruments out of simple solids and lists them with their resting rotation,
 * footprint, finish and colours. Builders draw upright in the XY plane with the front towards
 * negative z, in whatever units suit them, since the finished mesh is centred and scaled to the
 * footprint in its row. Only proportions inside one builder therefore matter, and a part that
 * sticks out further shrinks all the others.
 */
#include "game/content/model_family.h"

namespace game::content {

using namespace family;

namespace {

void Guitar(ModelMesh& m, Color main) {
    // Two round bouts and a waist, a long neck with its head.
    m.Add(Extrude(Circle(0.4f, 22), 0.16f, 0.04f), main, {{0, -0.42f, 0}});
    m.Add(Extrude(Circle(0.3f, 18), 0.16f, 0.04f), main, {{0, 0.0f, 0}});
    // Deeper than the bouts and pushed slightly forward, so its front face lies outside theirs
    // instead of sharing their plane.
    m.Add(Extrude(Circle(0.11f, 12), 0.18f), kChocolate.color, {{0, -0.2f, -0.01f}});
    m.Add(RoundedBox({0.1f, 0.86f, 0.08f}, 0.03f, 1), kBrown.color, {{0, 0.58f, -0.02f}});
    m.Add(RoundedBox({0.18f, 0.22f, 0.08f}, 0.04f, 1), kChocolate.color, {{0, 1.08f, -0.02f}});
    m.Add(Box({0.24f, 0.05f, 0.03f}), kChocolate.color, {{0, -0.56f, -0.09f}});
}

void Drum(ModelMesh& m, Color main) {
    m.Add(Cylinder(0.42f, 0.42f, 22), main, {{0, 0.21f, 0}});
    m.Add(Cylinder(0.43f, 0.06f, 22), kWhite.color, {{0, 0.45f, 0}});
    for (float y : {0.02f, 0.4f}) m.Add(Torus(0.42f, 0.03f, 22, 5), kGold.color, {{0, y, 0}});
    for (int k = 0; k < 4; ++k) {
        float x = -0.3f + 0.2f * static_cast<float>(k);
        m.Add(Stroke({{x, 0.06f}, {x + 0.1f, 0.36f}}, 0.025f, 0.03f), kWhite.color, {{0, 0, -0.42f}});
    }
    // Two sticks crossed above the head.
    for (float side : {-1.0f, 1.0f})
        m.Add(Capsule(0.03f, 0.8f, 2), kTan.color, {{side * 0.12f, 0.72f, -0.1f}, {0, 0, side * 40.0f}});
}

void Note(ModelMesh& m, Color main) {
    // Two quavers joined by a beam.
    for (float x : {-0.3f, 0.34f}) {
        // Place scales before it turns, so the circle becomes an ellipse first and is then tilted
        // by 25 degrees. The stems stand at x + 0.2, which is -0.1 and 0.54, and the beam runs
        // from -0.14 to 0.58 to cover their full width.
        m.Add(Extrude(Circle(0.2f, 16), 0.14f, 0.04f), main, {{x, -0.52f, 0}, {0, 0, 25}, {1.25f, 0.9f, 1}});
        m.Add(Box({0.08f, 0.9f, 0.12f}), main, {{x + 0.2f, -0.08f, 0}});
    }
    m.Add(Extrude({{-0.14f, 0.28f}, {0.58f, 0.42f}, {0.58f, 0.24f}, {-0.14f, 0.1f}}, 0.12f, 0.02f), main);
}

void Trumpet(ModelMesh& m, Color main) {
    Profile bell;
    // The profile climbs the outside to the rim at 0.8 and returns to the axis at 0.72, which
    // gives a shallow dish for a mouth and leaves no open end.
    bell.Corner(0, 0).Corner(0.06f, 0).Smooth(0.08f, 0.4f).Smooth(0.16f, 0.62f).Smooth(0.34f, 0.76f).Corner(0.36f, 0.8f).Corner(0.3f, 0.8f).Corner(0, 0.72f);
    m.Add(Lathe(bell, 18), main, {{0.2f, 0, 0}, {0, 0, -90}});
    m.Add(Tube({{0.2f, 0, 0}, {-0.45f, 0, 0}}, {0.06f, 0.06f}, 8), main);
    // One radius goes with each path point, so a new point needs a new radius.
    m.Add(Tube({{-0.1f, -0.02f, 0}, {-0.2f, -0.22f, 0}, {-0.42f, -0.22f, 0}, {-0.5f, -0.02f, 0}}, {0.05f, 0.05f, 0.05f, 0.05f}, 8), main);
    for (int k = 0; k < 3; ++k) {
        float x = -0.26f + 0.12f * static_cast<float>(k);
        m.Add(Cylinder(0.045f, 0.3f, 8), Shade(main, 0.85f), {{x, 0.1f, 0}});
        m.Add(Cylinder(0.06f, 0.04f, 8), kWhite.color, {{x, 0.27f, 0}});
    }
    m.Add(Cone(0.08f, 0.12f, 8), Shade(main, 0.8f), {{-0.5f, 0, 0}, {0, 0, -90}});
}

void Maracas(ModelMesh& m, Color main) {
    for (float side : {-1.0f, 1.0f}) {
        float lean = side * 22.0f;
        // The heads are 0.44 apart but 0.26 in radius, so they overlap; the small z offset puts
        // one in front of the other.
        engine::Vec3 at{side * 0.22f, 0.2f, side * 0.04f};
        m.Add(Sphere(0.26f, 4), main, {at, {0, 0, lean}, {1, 1.15f, 1}});
        m.Add(Torus(0.21f, 0.04f, 16, 5), kYellow.color, {at, {90, 0, lean}});
        // The offset (0.2, -0.42) slants by about 25 degrees, close to the 22 of lean, so the
        // handle continues the head's axis.
        m.Add(Capsule(0.06f, 0.6f, 2), kTan.color, {at + Vec3{side * 0.2f, -0.42f, 0} * 1.0f, {0, 0, lean}});
    }
}

void Headphones(ModelMesh& m, Color main) {
    // Stopping 10 degrees short of level brings the ends down at x = ±0.49, above the ear cups at
    // ±0.52.
    std::vector<Vec2> band = Arc({0, 0}, 0.5f, 0.52f, 10, 170, 16);
    m.Add(Stroke(band, 0.1f, 0.14f), main);
    for (float side : {-1.0f, 1.0f}) {
        m.Add(RoundedBox({0.2f, 0.38f, 0.26f}, 0.08f, 2), main, {{side * 0.52f, -0.12f, 0}});
        m.Add(RoundedBox({0.1f, 0.32f, 0.22f}, 0.05f, 2), kBlack.color, {{side * 0.4f, -0.12f, 0}});
    }
}

}  // namespace

std::vector<Silhouette> MusicSilhouettes() {
    // A colour's index is the round it enters the model table in, so the first one of each row
    // unlocks earliest.
    return {
        {"guitar", Guitar, rest::kFaceUp, 0.56f, Finish::Glossy, {kYellow}},
        {"drum", Drum, rest::kFaceUp, 0.52f, Finish::Plastic, {kRed, kBlue}},
        {"note", Note, rest::kFaceUp, 0.5f, Finish::Glossy, {kPurple, kRed, kYellow}},
        {"trumpet", Trumpet, rest::kFaceUp, 0.56f, Finish::Metal, {kGold, kSilver}},
        {"maracas", Maracas, rest::kFaceUp, 0.54f, Finish::Glossy, {kRed, kBlue, kWhite}},
        {"headphones", Headphones, rest::kFaceUp, 0.52f, Finish::Plastic, {kRed, kBlue, kWhite, kYellow}},
    };
}

}  // namespace game::content

/*
 * Builds small models out of simple solids and lists them for the game's content. Each builder
 * adds its parts to the mesh it is handed, placed about a common origin, with the main colour
 * passed in and details such as eyes and beaks in fixed colours. AnimalSilhouettes ties each
 * builder to a name, a resting turn and its colours.
 */
#include <algorithm>

#include "game/content/model_family.h"

namespace game::content {

using namespace family;

namespace {

void Bone(ModelMesh& m, Color main) {
    // The knobs below sit at x 0.55 either way, half of the 1.1 given here, so the two must change
    // together.
    m.Add(Capsule(0.12f, 1.1f, 3), main, {{0, 0, 0}, {0, 0, 90}});
    for (float x : {-0.55f, 0.55f})
        for (float y : {-0.1f, 0.1f}) m.Add(Sphere(0.15f, 3), main, {{x, y, 0}});
}

void PawPrint(ModelMesh& m, Color main) {
    m.Add(Extrude(Heart(30), 0.12f, 0.04f), main, {{0, -0.2f, 0}, {0, 0, 180}, {0.38f, 0.34f, 1}});
    const float toes[][2] = {{-0.4f, 0.14f}, {-0.15f, 0.36f}, {0.15f, 0.36f}, {0.4f, 0.14f}};
    for (const auto& t : toes) m.Add(Extrude(Circle(0.13f, 14), 0.12f, 0.04f), main, {{t[0], t[1], 0}, {}, {0.9f, 1.15f, 1}});
}

void Bird(ModelMesh& m, Color main) {
    // The last triple stretches the sphere: its half depth is 0.34 * 0.7 = 0.238, which puts the
    // wing, at z -0.22, by the body's surface.
    m.Add(Sphere(0.34f, 4), main, {{0, 0, 0}, {}, {1.2f, 0.95f, 0.7f}});
    m.Add(Sphere(0.22f, 3), main, {{0.3f, 0.3f, 0}});
    m.Add(Extrude({{0, 0.06f}, {0.2f, 0}, {0, -0.06f}}, 0.08f), kOrange.color, {{0.5f, 0.3f, 0}});
    m.Add(Extrude({{0, 0}, {-0.5f, 0.3f}, {-0.44f, 0.04f}, {-0.52f, -0.14f}}, 0.06f, 0.02f), Shade(main, 0.8f), {{-0.3f, 0.02f, 0}});
    m.Add(Extrude(Leaf(0.4f), 0.06f, 0.02f), Shade(main, 0.85f), {{-0.04f, 0.04f, -0.22f}, {0, 0, 70}, {0.28f, 0.3f, 1}});
    // The eye's centre is about 0.19 from the head's centre, so its radius of 0.04 takes it just
    // past the head's 0.22 and it shows.
    m.Add(Sphere(0.04f, 2), kEye, {{0.38f, 0.36f, -0.16f}});
    for (float x : {-0.06f, 0.1f}) m.Add(Stroke({{x, -0.3f}, {x, -0.46f}, {x + 0.08f, -0.5f}}, 0.035f, 0.04f), kOrange.color);
}

void Bunny(ModelMesh& m, Color main) {
    m.Add(Sphere(0.32f, 4), main, {{0, 0, 0}, {}, {1, 0.9f, 0.7f}});
    Color inner = kPink.color;
    // The sign flips both the offset and the tilt, so the two ears mirror each other.
    for (float side : {-1.0f, 1.0f}) {
        m.Add(Extrude(Leaf(0.4f), 0.08f, 0.02f), main, {{side * 0.14f, 0.52f, 0}, {0, 0, side * -10.0f}, {0.3f, 0.3f, 1}});
        // Slightly thicker than the ear and nearer by 0.01, so the two faces do not coincide and
        // flicker.
        m.Add(Extrude(Leaf(0.3f), 0.09f), inner, {{side * 0.14f, 0.52f, -0.01f}, {0, 0, side * -10.0f}, {0.2f, 0.24f, 1}});
        m.Add(Sphere(0.045f, 2), kEye, {{side * 0.12f, 0.06f, -0.2f}});
    }
    m.Add(Sphere(0.05f, 2), inner, {{0, -0.04f, -0.22f}});
}

void Feather(ModelMesh& m, Color main) {
    // A wide vane bending gently, on a white quill.
    auto bend = [](float y) {
        // t runs from 0 at y -1 to 1 at y 1, so the sideways shift is 0 at the base, 0.075 halfway
        // and 0.3 at the tip.
        float t = (y + 1) * 0.5f;
        return 0.3f * t * t;
    };
    // The splits below index points 5 and 25 unchecked, so the outline needs at least 26 points.
    Outline vane = Leaf(0.36f, 16);
    // Two splits in the vane, on either side.
    for (std::size_t i : {std::size_t{5}, std::size_t{25}}) vane[i] = vane[i] * 0.55f;
    // Comes after the splits, which pull points towards the origin and so need the vane still
    // straight.
    for (Vec2& p : vane) p.x += bend(p.y);
    m.Add(Extrude(vane, 0.05f, 0.015f), main, {{0, 0.1f, 0}});
    std::vector<Vec2> quill;
    for (int i = 0; i <= 8; ++i) {
        float y = -1.3f + 2.2f * static_cast<float>(i) / 8.0f;
        // Below y -1 the squared bend would rise again, so it is held at 0 there. The 0.1 matches
        // the vane's own offset.
        quill.push_back({bend(std::max(y, -1.0f)), y + 0.1f});
    }
    m.Add(Stroke(quill, 0.05f, 0.07f), kWhite.color);
}

void Pig(ModelMesh& m, Color main) {
    m.Add(Sphere(0.4f, 4), main, {{0, 0, 0}, {}, {1.25f, 0.9f, 0.8f}});
    // The body ends at 0.4 * 1.25 = 0.5, so a snout centred at 0.52 stands out of it and the
    // nostrils at 0.6 sit on its end.
    m.Add(Cylinder(0.12f, 0.14f, 12), Shade(main, 0.85f), {{0.52f, 0.02f, 0}, {0, 0, 90}});
    for (float z : {-0.04f, 0.04f}) m.Add(Sphere(0.025f, 1), kEye, {{0.6f, 0.04f, z - 0.01f}});
    for (float side : {-1.0f, 1.0f}) m.Add(Extrude({{0, 0}, {0.1f, 0.18f}, {0.18f, 0}}, 0.05f), Shade(main, 0.85f), {{0.24f + side * 0.06f, 0.3f, side * 0.1f}});
    m.Add(Sphere(0.035f, 2), kEye, {{0.36f, 0.14f, -0.22f}});
    for (float x : {-0.3f, 0.28f}) m.Add(Capsule(0.08f, 0.3f, 2), main, {{x, -0.36f, 0}});
    std::vector<Vec2> tail = Arc({-0.56f, 0.1f}, 0.07f, 0.07f, 0, 300, 8);
    m.Add(Stroke(tail, 0.035f, 0.05f), Shade(main, 0.85f));
}

}  // namespace

// The builders are local to this file, so a new model is reached only through a row here.
std::vector<Silhouette> AnimalSilhouettes() {
    return {
        {"bone", Bone, rest::kFaceUp, 0.52f, Finish::Soft, {kWhite}},
        {"paw", PawPrint, rest::kFaceUp, 0.48f, Finish::Soft, {kBrown, kPink}},
        {"bird", Bird, rest::kFaceUp, 0.52f, Finish::Soft, {kBlue, kRed, kYellow}},
        {"bunny", Bunny, rest::kFaceUp, 0.48f, Finish::Soft, {kWhite, kBrown}},
        {"feather", Feather, {90, 0, -30}, 0.52f, Finish::Soft, {kBlue, kWhite}},
        {"pig", Pig, rest::kFaceUp, 0.54f, Finish::Soft, {kPink}},
    };
}

}  // namespace game::content

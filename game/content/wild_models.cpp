/*
 * Builds wild animals, mostly as flat outlines with thickness, and returns them in one table. A
 * build function adds its parts to the mesh it is given, in the main colour, in shades of it or in
 * fixed accent colours. Where flat parts overlap, the one with the greater depth is the one that
 * shows, on front and back alike, so depths work as layers and must be changed together. The snake
 * and the dolphin instead run a tube along a computed path, with one radius for each point.
 */
#include <algorithm>

#include "game/content/model_family.h"

namespace game::content {

using namespace family;

namespace {

// Flat cut-out animals in side view, a white eye with its pupil.
void AddEye(ModelMesh& m, Vec2 at, float radius, float depth) {
    // The depth passed in is that of the part under the eye. For 0.2 the white is 0.22 deep and
    // the pupil 0.24, so each layer stands 0.01 further out on both faces. A caller that passes
    // too small a depth loses the eye inside the body.
    m.Add(Extrude(Circle(radius, 10), depth + 0.02f), kWhite.color, {{at.x, at.y, 0}});
    // The pupil is moved towards positive x, the way the side-view animals face.
    m.Add(Extrude(Circle(radius * 0.5f, 8), depth + 0.04f), kEye, {{at.x + radius * 0.2f, at.y, 0}});
}

void Dinosaur(ModelMesh& m, Color main) {
    // One outline holds the whole animal: from the tail's tip at x = -0.9 over the back to the
    // snout at 0.62, then back along jaw, arm and legs.
    Outline rex = {{-0.9f, -0.1f}, {-0.4f, 0.0f}, {-0.1f, 0.12f}, {0.1f, 0.3f}, {0.2f, 0.5f}, {0.5f, 0.52f}, {0.62f, 0.4f},
                   {0.58f, 0.3f}, {0.34f, 0.3f}, {0.3f, 0.16f}, {0.2f, 0.08f}, {0.28f, -0.02f}, {0.2f, -0.04f}, {0.14f, 0.0f},
                   {0.1f, -0.2f}, {0.16f, -0.5f}, {0.04f, -0.5f}, {-0.06f, -0.26f}, {-0.18f, -0.24f}, {-0.24f, -0.5f},
                   {-0.36f, -0.5f}, {-0.32f, -0.2f}};
    m.Add(Extrude(rex, 0.2f, 0.05f), main);
    AddEye(m, {0.4f, 0.43f}, 0.05f, 0.2f);
    for (int k = 0; k < 4; ++k) {
        float x = -0.3f + 0.14f * static_cast<float>(k);
        m.Add(Extrude({{-0.05f, 0}, {0.05f, 0}, {0, 0.1f}}, 0.1f), Shade(main, 0.8f), {{x, 0.06f + 0.08f * static_cast<float>(k), 0}});
    }
}

void Elephant(ModelMesh& m, Color main) {
    m.Add(Extrude(Circle(0.42f, 20), 0.3f, 0.08f), main, {{-0.1f, 0, 0}, {}, {1.15f, 0.85f, 1}});
    m.Add(Extrude(Circle(0.26f, 16), 0.3f, 0.08f), main, {{0.4f, 0.2f, 0}});
    m.Add(Stroke({{0.58f, 0.14f}, {0.7f, -0.1f}, {0.7f, -0.36f}, {0.62f, -0.42f}}, 0.12f, 0.24f), main);
    // The ear is 0.32 deep over a head of 0.3, which lets its darker shade show on both sides.
    m.Add(Extrude(Circle(0.2f, 14), 0.32f, 0.04f), Shade(main, 0.85f), {{0.3f, 0.22f, 0}, {}, {0.8f, 1.1f, 1}});
    // The legs are centred near the belly's lower edge, so their upper halves are hidden in the
    // body, and at 0.28 deep they stay behind its faces.
    for (float x : {-0.42f, -0.16f, 0.12f}) m.Add(Extrude(RoundedRect(0.16f, 0.3f, 0.05f), 0.28f), main, {{x, -0.36f, 0}});
    m.Add(Stroke({{-0.58f, 0.06f}, {-0.7f, -0.12f}}, 0.04f, 0.1f), main);
    AddEye(m, {0.48f, 0.3f}, 0.04f, 0.3f);
}

void Giraffe(ModelMesh& m, Color main) {
    m.Add(Extrude(RoundedRect(0.6f, 0.3f, 0.12f), 0.2f, 0.05f), main, {{-0.1f, -0.1f, 0}});
    m.Add(Extrude({{0.06f, -0.1f}, {0.2f, -0.1f}, {0.36f, 0.6f}, {0.24f, 0.62f}}, 0.18f, 0.04f), main);
    m.Add(Extrude(RoundedRect(0.28f, 0.14f, 0.06f), 0.2f, 0.04f), main, {{0.38f, 0.66f, 0}, {0, 0, -15}});
    for (float x : {-0.32f, -0.22f, 0.04f, 0.14f}) m.Add(Extrude(RoundedRect(0.06f, 0.4f, 0.02f), 0.16f), main, {{x, -0.42f, 0}});
    // Four spots lie on the body and two, at (0.2, 0.2) and (0.26, 0.42), on the neck. Their depth
    // of 0.22 clears both the body's 0.2 and the neck's 0.18. Moving the neck means moving its
    // spots.
    const Vec2 spots[] = {{-0.28f, -0.08f}, {-0.08f, -0.02f}, {0.08f, -0.14f}, {0.2f, 0.2f}, {0.26f, 0.42f}, {-0.18f, -0.18f}};
    for (Vec2 s : spots) m.Add(Extrude(Circle(0.045f, 8), 0.22f), kChocolate.color, {{s.x, s.y, 0}});
    for (float dx : {-0.02f, 0.06f}) m.Add(Stroke({{0.3f + dx, 0.72f}, {0.28f + dx, 0.84f}}, 0.03f, 0.06f), kChocolate.color);
}

void Snake(ModelMesh& m, Color main) {
    std::vector<Vec2> path;
    for (int i = 0; i <= 24; ++i) {
        float t = static_cast<float>(i) / 24.0f;
        // The body runs from x = -0.7 at the tail to 0.6 at the head in 2.2 waves, whose height
        // grows from 0.12 to 0.24.
        path.push_back({-0.7f + 1.3f * t, 0.24f * std::sin(t * 2.2f * 2 * engine::kPi) * (0.5f + 0.5f * t)});
    }
    std::vector<Vec3> body;
    std::vector<float> girth;
    for (std::size_t i = 0; i < path.size(); ++i) {
        body.push_back({path[i].x, path[i].y, 0});
        // The tail thickens over the first six steps and then stays even: 0.02 at i = 0, 0.05 at i
        // = 3 and 0.08 from i = 6 on.
        girth.push_back(0.02f + 0.06f * std::min(1.0f, static_cast<float>(i) / 6.0f));
    }
    m.Add(Tube(body, girth, 8), main);
    // Head, tongue and eye are all placed from the last path point, about (0.6, 0.23), so they
    // follow when the wave is changed.
    m.Add(Extrude(Circle(0.14f, 12), 0.16f, 0.04f), main, {{path.back().x + 0.06f, path.back().y, 0}, {}, {1.3f, 1, 1}});
    // The tongue starts 0.22 past the path's end, just inside the head, which reaches 0.06 + 0.14
    // × 1.3 = 0.242.
    m.Add(Stroke({{path.back().x + 0.22f, path.back().y}, {path.back().x + 0.34f, path.back().y}}, 0.025f, 0.04f), kRed.color == main ? kYellow.color : kRed.color);
    AddEye(m, {path.back().x + 0.1f, path.back().y + 0.05f}, 0.03f, 0.16f);
}

void Fox(ModelMesh& m, Color main) {
    // A fox's face: a broad triangle, tall ears, white cheeks.
    m.Add(Extrude({{-0.5f, 0.2f}, {-0.44f, 0.74f}, {-0.16f, 0.36f}, {0.16f, 0.36f}, {0.44f, 0.74f}, {0.5f, 0.2f}, {0, -0.46f}}, 0.2f, 0.05f), main);
    // Three layers make the face: the head at 0.2, the cheeks at 0.22, and the nose and eyes at
    // 0.24. The nose overlaps the cheeks' lower tips and would vanish at their depth.
    m.Add(Extrude({{-0.46f, 0.18f}, {-0.08f, 0.08f}, {0, -0.44f}}, 0.22f), kWhite.color);
    m.Add(Extrude({{0.46f, 0.18f}, {0.08f, 0.08f}, {0, -0.44f}}, 0.22f), kWhite.color);
    m.Add(Extrude(Circle(0.06f, 8), 0.24f), kEye, {{0, -0.4f, 0}});
    for (float side : {-1.0f, 1.0f}) m.Add(Extrude(Circle(0.05f, 8), 0.24f), kEye, {{side * 0.18f, 0.16f, 0}});
}

void Penguin(ModelMesh& m, Color main) {
    m.Add(Extrude(Circle(0.36f, 20), 0.26f, 0.08f), main, {{0, -0.06f, 0}, {}, {1, 1.35f, 1}});
    m.Add(Extrude(Circle(0.26f, 18), 0.28f, 0.05f), kWhite.color, {{0, -0.12f, 0}, {}, {1, 1.3f, 1}});
    for (float side : {-1.0f, 1.0f}) {
        m.Add(Extrude(Leaf(0.3f), 0.2f, 0.04f), main, {{side * 0.38f, -0.06f, 0}, {0, 0, side * 20.0f}, {0.24f, 0.3f, 1}});
        m.Add(Extrude(Circle(0.1f, 10), 0.2f), kOrange.color, {{side * 0.14f, -0.56f, 0}, {}, {1.3f, 0.5f, 1}});
        // The eyes overlap the top of the white belly, so they are given the belly's depth of 0.28
        // and not the body's 0.26.
        AddEye(m, {side * 0.1f, 0.22f}, 0.045f, 0.28f);
    }
    m.Add(Extrude({{-0.07f, 0.14f}, {0.07f, 0.14f}, {0, 0.04f}}, 0.32f), kOrange.color);
}

void Frog(ModelMesh& m, Color main) {
    m.Add(Extrude(Circle(0.42f, 20), 0.24f, 0.08f), main, {{0, -0.1f, 0}, {}, {1.25f, 0.8f, 1}});
    for (float side : {-1.0f, 1.0f}) {
        m.Add(Extrude(Circle(0.17f, 14), 0.24f, 0.06f), main, {{side * 0.26f, 0.28f, 0}});
        AddEye(m, {side * 0.26f, 0.3f}, 0.1f, 0.24f);
        m.Add(Extrude(Circle(0.12f, 10), 0.22f, 0.04f), Shade(main, 0.8f), {{side * 0.5f, -0.4f, 0}, {}, {1.4f, 0.7f, 1}});
    }
    // Angles from 200 to 340 degrees pass through 270, the lowest point, so the arc curves up at
    // both ends. At 0.26 deep the line stays visible on the 0.24 body.
    std::vector<Vec2> smile = Arc({0, -0.08f}, 0.24f, 0.12f, 200, 340, 8);
    m.Add(Stroke(smile, 0.03f, 0.26f), Shade(main, 0.6f));
}

void Dolphin(ModelMesh& m, Color main) {
    // A body arching through the water, beak to tail.
    std::vector<Vec3> path;
    std::vector<float> radius;
    for (int i = 0; i <= 12; ++i) {
        float t = static_cast<float>(i) / 12.0f;
        path.push_back({0.7f - 1.4f * t, 0.28f * std::sin(t * engine::kPi) - 0.1f * t, 0});
        // The beak widens in a straight line, 0.05 at t = 0 and 0.125 at the next point, then the
        // body tapers from about 0.19 to 0.03 at the tail. The max keeps a rounding error at t = 1
        // from giving pow a negative base, which with the exponent 0.8 would yield NaN.
        float r = t < 0.12f ? 0.05f + 0.9f * t : 0.17f * std::pow(std::max(0.0f, 1 - (t - 0.12f) / 0.88f), 0.8f) + 0.03f;
        radius.push_back(r);
    }
    m.Add(Tube(path, radius, 10), main);
    m.Add(Extrude({{-0.1f, 0}, {0.1f, 0}, {-0.14f, 0.22f}}, 0.06f, 0.02f), main, {{0.04f, 0.42f, 0}});
    Vec3 tail = path.back();
    // The two flukes sit at the path's last point, turned 40 degrees either way from lying along
    // x, and the sign of lean also moves them apart in y.
    for (float lean : {-40.0f, 40.0f})
        m.Add(Extrude(Leaf(0.4f), 0.06f, 0.02f), main, {tail + Vec3{-0.06f, lean > 0 ? 0.1f : -0.1f, 0}, {0, 0, 90 + lean}, {0.16f, 0.2f, 1}});
    m.Add(Extrude(Leaf(0.4f), 0.05f, 0.02f), Shade(main, 0.85f), {{0.2f, 0.1f, -0.12f}, {0, 0, -130}, {0.14f, 0.18f, 1}});
    m.Add(Sphere(0.03f, 2), kEye, {{0.46f, 0.14f, -0.1f}});
}

}  // namespace

std::vector<Silhouette> WildSilhouettes() {
    return {
        {"dinosaur", Dinosaur, rest::kFaceUp, 0.56f, Finish::Soft, {kGreen, kPurple}},
        {"elephant", Elephant, rest::kFaceUp, 0.54f, Finish::Soft, {kGrey}},
        {"giraffe", Giraffe, rest::kFaceUp, 0.52f, Finish::Soft, {kYellow}},
        {"snake", Snake, rest::kFaceUp, 0.56f, Finish::Glossy, {kGreen}},
        {"fox", Fox, rest::kFaceUp, 0.5f, Finish::Soft, {kOrange, kGrey}},
        {"penguin", Penguin, rest::kFaceUp, 0.48f, Finish::Soft, {kBlack, kBlue}},
        {"frog", Frog, rest::kFaceUp, 0.5f, Finish::Glossy, {kGreen}},
        {"dolphin", Dolphin, rest::kFaceUp, 0.56f, Finish::Glossy, {kSky}},
    };
}

}  // namespace game::content

/*
 * Sky models are layered from extruded outlines, strokes and spheres facing -Z, and SkySilhouettes
 * lists their builders with the pose and colours they are made in. Details are made slightly
 * deeper than the body or moved towards -Z, because surfaces at the same depth would fight for the
 * same pixels.
 */
#include "game/content/model_family.h"

namespace game::content {

using namespace family;

namespace {

void Sun(ModelMesh& m, Color main) {
    m.Add(Extrude(Circle(0.42f, 24), 0.2f, 0.06f), main);
    for (int k = 0; k < 8; ++k) {
        // The ray is modelled pointing along +Y, hence the 90 taken off: at k = 2 the angle is 90
        // and the ray needs no turn. Its base sits at radius 0.5, leaving a gap of 0.08 to the
        // disc.
        float deg = 45.0f * static_cast<float>(k);
        float a = deg * engine::kDegToRad;
        m.Add(Extrude({{-0.1f, 0}, {0.1f, 0}, {0, 0.26f}}, 0.12f, 0.02f), main,
              {{std::cos(a) * 0.5f, std::sin(a) * 0.5f, 0}, {0, 0, deg - 90}});
    }
    m.Add(Extrude(Circle(0.3f, 20), 0.22f, 0.04f), Shade(main, 1.2f), {{0, 0, -0.01f}});
}

void Rainbow(ModelMesh& m, Color main) {
    const Color bands[] = {kRed.color, kOrange.color, kYellow.color, kGreen.color, kBlue.color};
    for (int k = 0; k < 5; ++k) {
        // The radius shrinks by 0.1 a band, the same as the stroke width, so neighbouring bands
        // touch without a gap.
        float r = 0.7f - 0.1f * static_cast<float>(k);
        m.Add(Stroke(Arc({0, -0.3f}, r, r, 0, 180, 18), 0.1f, 0.1f), k == 0 ? main : bands[k]);
    }
    // The puffs sit at 0.39, 0.52 and 0.65 on either side, covering the band ends, which run from
    // 0.25 to 0.75.
    for (float side : {-1.0f, 1.0f})
        for (int k = 0; k < 3; ++k)
            m.Add(Sphere(0.13f, 3), kWhite.color, {{side * (0.52f + 0.13f * static_cast<float>(k - 1)), -0.34f + 0.06f * static_cast<float>(k % 2), -0.04f}});
}

// Three drops falling, big, middling and small: one teardrop is the shape of
// many things.
void Raindrop(ModelMesh& m, Color main) {
    // The arc runs from 150 degrees through the bottom to 390, which is 30. Tangents there would
    // meet at y = 0.8, so a tip at 0.86 continues the round part almost smoothly.
    Outline drop = Arc({0, 0}, 0.4f, 0.4f, 150, 390, 16);
    drop.push_back({0, 0.86f});
    Shape shape = Extrude(drop, 0.24f, 0.08f), shine = Extrude(Circle(0.08f, 10), 0.26f);
    const float drops[][3] = {{-0.2f, -0.16f, 0.62f}, {0.34f, 0.2f, 0.44f}, {-0.1f, 0.56f, 0.3f}};
    for (const auto& d : drops) {
        // Scaling leaves Z alone, so in all three sizes the shine, 0.26 deep, still clears the
        // 0.24 drop.
        m.Add(shape, main, {{d[0], d[1], 0}, {}, {d[2], d[2], 1}});
        m.Add(shine, kWhite.color, {{d[0] - 0.14f * d[2], d[1] + 0.1f * d[2], 0}, {}, {0.8f * d[2], 1.4f * d[2], 1}});
    }
}

void Flame(ModelMesh& m, Color main) {
    Outline outer = {{0, 0.9f}, {0.2f, 0.5f}, {0.36f, 0.62f}, {0.42f, 0.2f}, {0.3f, -0.2f}, {0, -0.32f}, {-0.3f, -0.2f},
                     {-0.42f, 0.16f}, {-0.3f, 0.44f}, {-0.18f, 0.3f}};
    m.Add(Extrude(outer, 0.18f, 0.05f), main);
    Outline inner = {{0, 0.46f}, {0.18f, 0.1f}, {0.14f, -0.12f}, {0, -0.2f}, {-0.14f, -0.12f}, {-0.16f, 0.14f}};
    // A yellow core would vanish in a yellow flame, so that case switches to white.
    m.Add(Extrude(inner, 0.2f, 0.04f), kYellow.color == main ? kWhite.color : kYellow.color, {{0, 0, -0.01f}});
}

void Comet(ModelMesh& m, Color main) {
    m.Add(Extrude(Star(5, 0.36f, 0.16f), 0.16f, 0.05f), main, {{0.34f, 0.3f, 0}});
    for (int k = 0; k < 3; ++k) {
        // Moving by (off, -off) is at right angles to the tail's diagonal, so the three streaks
        // stay parallel. The outer two are 0.056 wide, the middle one 0.07.
        float off = -0.14f + 0.14f * static_cast<float>(k);
        m.Add(Stroke({{0.16f + off, 0.12f - off}, {-0.52f + off, -0.56f - off}}, 0.07f - 0.01f * std::abs(off) * 10, 0.1f), Shade(main, 1.3f));
    }
}


}  // namespace

std::vector<Silhouette> SkySilhouettes() {
    return {
        {"sun", Sun, rest::kFaceUp, 0.54f, Finish::Glossy, {kYellow}},
        {"rainbow", Rainbow, rest::kFaceUp, 0.58f, Finish::Soft, {kRed}},
        {"raindrop", Raindrop, rest::kFaceUp, 0.44f, Finish::Glossy, {kBlue}},
        {"flame", Flame, rest::kFaceUp, 0.48f, Finish::Glossy, {kRed, kBlue}},
        {"comet", Comet, rest::kFaceUp, 0.54f, Finish::Glossy, {kYellow}},
    };
}

}  // namespace game::content

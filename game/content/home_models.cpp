/*
 * Models household objects and keepsakes, mostly from profiles turned round the y axis with boxes,
 * tubes and small solids added on. Each builder writes coloured parts into the given mesh and
 * keeps nothing between calls. Shades of the main colour mark off parts, so one builder serves
 * several colours. HomeSilhouettes lists the builders with their resting rotation, finish and
 * colours.
 */
#include "game/content/model_family.h"

namespace game::content {

using namespace family;

namespace {

void Bell(ModelMesh& m, Color main) {
    Profile p;
    p.Corner(0.46f, 0).Smooth(0.4f, 0.08f).Smooth(0.3f, 0.3f).Smooth(0.26f, 0.56f).Smooth(0.18f, 0.72f).Smooth(0, 0.76f);
    m.Add(Lathe(p, 22), main);
    m.Add(Lathe(Profile().Corner(0.42f, 0.02f).Smooth(0.36f, 0.1f).Smooth(0.26f, 0.3f).Smooth(0, 0.4f), 22), Shade(main, 0.6f));
    m.Add(Sphere(0.1f, 3), Shade(main, 0.8f), {{0, -0.02f, 0}});
    // A torus lies flat by default, so it is turned to stand as a hanging loop. Its lowest edge,
    // 0.73, is sunk into the bell's top at 0.76.
    m.Add(Torus(0.08f, 0.03f, 12, 5), main, {{0, 0.84f, 0}, {90, 0, 0}});
}

void Crown(ModelMesh& m, Color main) {
    Profile band;
    // The profile returns to its first point and never touches the axis, which makes an open ring
    // instead of a solid disc.
    band.Corner(0.36f, 0).Corner(0.4f, 0).Corner(0.4f, 0.24f).Corner(0.36f, 0.24f).Corner(0.36f, 0);
    m.Add(Lathe(band, 24), main);
    const Color gems[] = {kRed.color, kBlue.color, kGreen.color};
    for (int k = 0; k < 6; ++k) {
        float a = 60.0f * static_cast<float>(k);
        float r = a * engine::kDegToRad;
        // The yaw is -a because the placement runs from x towards z, the opposite way to a
        // positive turn about y. The spike's foot is at 0.23, just inside the band's top of 0.24.
        m.Add(Faceted(Cone(0.1f, 0.3f, 4)), main, {{std::cos(r) * 0.38f, 0.38f, std::sin(r) * 0.38f}, {0, -a, 0}});
        m.Add(Sphere(0.045f, 2), main, {{std::cos(r) * 0.38f, 0.55f, std::sin(r) * 0.38f}});
        // The 0.52 radians are about 30 degrees, half the step between spikes, so gems sit between
        // them. At 0.41 they straddle the band's outer wall of 0.4.
        m.Add(Faceted(Sphere(0.06f, 1)), gems[k % 3], {{std::cos(r + 0.52f) * 0.41f, 0.12f, std::sin(r + 0.52f) * 0.41f}});
    }
}

void Umbrella(ModelMesh& m, Color main) {
    Profile canopy;
    canopy.Corner(0.55f, 0.55f).Smooth(0.44f, 0.7f).Smooth(0.24f, 0.82f).Smooth(0, 0.86f);
    // Each panel is its own 45 degree slice with a single segment, since an added part has one
    // colour; eight slices close the circle and alternate two shades.
    for (int k = 0; k < 8; ++k)
        m.Add(Faceted(Lathe(canopy, 1, 45.0f * static_cast<float>(k), 45.0f * static_cast<float>(k + 1))),
              k % 2 == 0 ? main : Shade(main, 1.35f));
    m.Add(Cylinder(0.025f, 0.7f, 6), kGrey.color, {{0, 0.5f, 0}});
    std::vector<Vec3> hook;
    for (int i = 0; i <= 8; ++i) {
        // The hook starts at (0, 0.15), the bottom end of the shaft, dips to 0.05 and comes up at
        // x 0.16.
        float a = engine::kPi * static_cast<float>(i) / 8.0f;
        hook.push_back({0.08f - std::cos(a) * 0.08f, 0.15f - std::sin(a) * 0.1f, 0});
    }
    m.Add(Tube(hook, std::vector<float>(hook.size(), 0.03f), 6), kBrown.color);
}

void TopHat(ModelMesh& m, Color main) {
    Profile p;
    p.Corner(0, 0).Corner(0.5f, 0).Smooth(0.52f, 0.03f).Corner(0.5f, 0.05f).Corner(0.3f, 0.05f).Corner(0.32f, 0.62f).Corner(0, 0.62f);
    m.Add(Lathe(p, 24), main);
    // The ribbon's radius clears the crown wall, about 0.3 at this height, by roughly 0.01. It
    // turns black on a red hat so that it still shows.
    m.Add(Cylinder(0.315f, 0.1f, 24), kRed.color == main ? kBlack.color : kRed.color, {{0, 0.12f, 0}});
}

void House(ModelMesh& m, Color main) {
    m.Add(Box({0.7f, 0.5f, 0.6f}), Shade(main, 1.35f), {{0, 0.25f, 0}});
    // The roof is 0.72 deep over 0.6 deep walls, an overhang of 0.06 at each gable, and its base
    // at 0.46 covers the wall tops at 0.5.
    m.Add(Extrude({{-0.56f, -0.04f}, {0.56f, -0.04f}, {0, 0.58f}}, 0.72f, 0.02f), main, {{0, 0.5f, 0}});
    // Door and windows are centred on the front wall's face, so half of their 0.02 thickness
    // shows.
    m.Add(Box({0.16f, 0.28f, 0.02f}), kBrown.color, {{0, 0.14f, -0.3f}});
    for (float x : {-0.22f, 0.22f}) m.Add(Box({0.13f, 0.13f, 0.02f}), kSky.color, {{x, 0.32f, -0.3f}});
    m.Add(Box({0.1f, 0.2f, 0.1f}), kBrown.color, {{0.22f, 0.78f, 0.1f}});
}

void Bucket(ModelMesh& m, Color main) {
    Profile p;
    // Goes up the outside, over the rim and down the inside to a floor at 0.05, which leaves the
    // bucket open.
    p.Corner(0, 0).Corner(0.3f, 0).Corner(0.4f, 0.6f).Smooth(0.42f, 0.62f).Corner(0.37f, 0.6f).Corner(0.28f, 0.05f).Corner(0, 0.05f);
    m.Add(Lathe(p, 22), main);
    std::vector<Vec3> arc;
    for (int i = 0; i <= 12; ++i) {
        float a = engine::kPi * static_cast<float>(i) / 12.0f;
        arc.push_back({std::cos(a) * 0.4f, 0.56f + std::sin(a) * 0.32f, 0});
    }
    m.Add(Tube(arc, std::vector<float>(arc.size(), 0.02f), 5), kGrey.color);
}

void Trophy(ModelMesh& m, Color main) {
    Profile p;
    p.Corner(0, 0).Corner(0.3f, 0).Corner(0.3f, 0.1f).Corner(0.2f, 0.12f).Smooth(0.06f, 0.2f).Smooth(0.06f, 0.36f)
        .Smooth(0.12f, 0.42f).Smooth(0.3f, 0.6f).Smooth(0.36f, 0.88f).Corner(0.33f, 0.9f).Corner(0.3f, 0.86f).Corner(0, 0.7f);
    m.Add(Lathe(p, 22), main);
    for (float side : {-1.0f, 1.0f}) {
        std::vector<Vec3> arc;
        for (int i = 0; i <= 8; ++i) {
            float a = (-80.0f + 160.0f * static_cast<float>(i) / 8.0f) * engine::kDegToRad;
            // The side flips the whole x value, offset included, so the handles are mirror images.
            arc.push_back({side * (0.32f + std::cos(a) * 0.14f), 0.68f + std::sin(a) * 0.14f, 0});
        }
        m.Add(Tube(arc, std::vector<float>(arc.size(), 0.03f), 6), main);
    }
    // The small tilt leans the star's top outwards, with the flare of the cup behind it.
    m.Add(Extrude(Star(5, 0.1f, 0.045f), 0.03f), kWhite.color, {{0, 0.68f, -0.33f}, {-8, 0, 0}});
}

}  // namespace

// The names are set here independently of the builders: TopHat is listed as "hat".
std::vector<Silhouette> HomeSilhouettes() {
    return {
        {"bell", Bell, rest::kFaceUp, 0.48f, Finish::Metal, {kGold}},
        {"crown", Crown, rest::kFaceUp, 0.48f, Finish::Metal, {kGold, kSilver}},
        {"umbrella", Umbrella, {90, 0, -25}, 0.56f, Finish::Plastic, {kRed, kBlue}},
        {"hat", TopHat, rest::kFaceUp, 0.5f, Finish::Soft, {kBlack, kBlue}},
        {"house", House, rest::kFaceUp, 0.5f, Finish::Plastic, {kBlue, kRed}},
        {"bucket", Bucket, rest::kFaceUp, 0.48f, Finish::Plastic, {kRed, kBlue, kYellow, kWhite}},
        {"trophy", Trophy, rest::kFaceUp, 0.5f, Finish::Metal, {kGold, kSilver}},
    };
}

}  // namespace game::content

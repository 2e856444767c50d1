/*
 * Models tableware and cookware, mostly as profiles turned round the y axis, with handles, spouts,
 * lids and labels added as separate parts. Open vessels run their profile up the outside and back
 * down the inside, while closed ones go straight back to the axis. Handle is shared by the mug and
 * the teapot; the other builders work alone and write just to the mesh they are given.
 * KitchenSilhouettes lists them with their resting rotation, finish and colours.
 */
#include "game/content/model_family.h"

namespace game::content {

using namespace family;

namespace {

// A half ring standing out of a side, for handles.
Shape Handle(float radius, float thickness) {
    std::vector<Vec3> path;
    for (int i = 0; i <= 10; ++i) {
        float a = (-90.0f + 18.0f * static_cast<float>(i)) * engine::kDegToRad;
        path.push_back({std::cos(a) * radius, std::sin(a) * radius, 0});
    }
    return Tube(path, std::vector<float>(path.size(), thickness), 8);
}

void Mug(ModelMesh& m, Color main) {
    Profile p;
    p.Corner(0, 0).Corner(0.34f, 0).Corner(0.36f, 0.7f).Smooth(0.33f, 0.72f).Corner(0.3f, 0.7f).Corner(0.29f, 0.08f).Corner(0, 0.08f);
    m.Add(Lathe(p, 24), main);
    // The drink is a thin disc below the rim at 0.72; nothing fills the space under it.
    m.Add(Cylinder(0.29f, 0.02f, 24), kChocolate.color, {{0, 0.58f, 0}});
    m.Add(Handle(0.2f, 0.05f), main, {{0.34f, 0.36f, 0}});
}

void Teapot(ModelMesh& m, Color main) {
    Profile body;
    body.Corner(0, 0).Corner(0.3f, 0).Smooth(0.44f, 0.16f).Smooth(0.46f, 0.32f).Smooth(0.36f, 0.52f).Corner(0.22f, 0.6f).Corner(0, 0.6f);
    m.Add(Lathe(body, 22), main);
    // The lid starts at 0.58, below the body's top edge at 0.6, and is wider than that edge, 0.24
    // against 0.22, so it covers the seam.
    m.Add(Lathe(Profile().Corner(0, 0.58f).Corner(0.24f, 0.58f).Smooth(0.16f, 0.68f).Smooth(0, 0.7f), 18), Shade(main, 1.3f));
    m.Add(Sphere(0.06f, 2), Shade(main, 1.3f), {{0, 0.74f, 0}});
    m.Add(Tube({{0.36f, 0.2f, 0}, {0.52f, 0.3f, 0}, {0.6f, 0.5f, 0}, {0.68f, 0.56f, 0}}, {0.08f, 0.06f, 0.045f, 0.04f}, 8), main);
    // Turned half round about y, because the shared handle bulges to +x and the spout is already
    // on that side.
    m.Add(Handle(0.18f, 0.04f), main, {{-0.42f, 0.32f, 0}, {0, 180, 0}});
}

void Bottle(ModelMesh& m, Color main) {
    Profile p;
    p.Corner(0, 0).Corner(0.24f, 0).Smooth(0.25f, 0.5f).Smooth(0.2f, 0.64f).Smooth(0.09f, 0.78f).Corner(0.08f, 0.96f).Corner(0, 0.96f);
    m.Add(Lathe(p, 18), main);
    m.Add(Cylinder(0.095f, 0.1f, 12), kGold.color, {{0, 0.98f, 0}});
    // The label is a slightly wider cylinder, 0.255 against at most 0.25 for the glass. A fatter
    // bottle would swallow it.
    m.Add(Cylinder(0.255f, 0.22f, 18), kCream.color, {{0, 0.3f, 0}});
}

void Vase(ModelMesh& m, Color main) {
    Profile p;
    p.Corner(0, 0).Corner(0.18f, 0).Smooth(0.34f, 0.25f).Smooth(0.3f, 0.5f).Smooth(0.14f, 0.74f).Smooth(0.2f, 0.9f).Corner(0.17f, 0.9f).Corner(0.1f, 0.76f).Corner(0, 0.76f);
    // Ten segments with flat facets give a cut look; the band below is half sunk into the widest
    // part.
    m.Add(Faceted(Lathe(p, 10)), main);
    m.Add(Torus(0.33f, 0.03f, 20, 5), Shade(main, 1.4f), {{0, 0.3f, 0}});
}

void Bowl(ModelMesh& m, Color main) {
    Profile p;
    p.Corner(0, 0).Corner(0.2f, 0).Smooth(0.38f, 0.1f).Smooth(0.5f, 0.3f).Smooth(0.5f, 0.34f).Smooth(0.46f, 0.33f)
        .Smooth(0.36f, 0.14f).Corner(0.2f, 0.06f).Corner(0, 0.06f);
    m.Add(Lathe(p, 24), main);
    // The torus runs at radius 0.48, between the inner edge at 0.46 and the outer one at 0.5, and
    // so caps the rim.
    m.Add(Torus(0.48f, 0.025f, 24, 5), kWhite.color, {{0, 0.33f, 0}});
}

void CookingPot(ModelMesh& m, Color main) {
    Profile p;
    p.Corner(0, 0).Corner(0.42f, 0).Corner(0.42f, 0.44f).Corner(0.38f, 0.44f).Corner(0.38f, 0.06f).Corner(0, 0.06f);
    m.Add(Lathe(p, 24), main);
    // The lid rests on the rim at 0.44 and overhangs the wall by 0.02.
    m.Add(Lathe(Profile().Corner(0, 0.44f).Corner(0.44f, 0.44f).Smooth(0.3f, 0.5f).Smooth(0, 0.52f), 24), Shade(main, 1.25f));
    m.Add(Sphere(0.07f, 2), kBlack.color, {{0, 0.56f, 0}});
    // Loop handles standing well out, so the pot is no plain box.
    for (float side : {-1.0f, 1.0f}) m.Add(Torus(0.1f, 0.035f, 12, 6), kBlack.color, {{side * 0.5f, 0.34f, 0}, {90, 0, 0}});
}

void Spoon(ModelMesh& m, Color main) {
    // The bowl of the spoon is a flattened solid, not a hollow. Its top at 0.48 overlaps the
    // handle, which starts at 0.43.
    m.Add(Sphere(0.2f, 4), main, {{0, 0.22f, 0}, {}, {1.15f, 1.3f, 0.3f}});
    m.Add(RoundedBox({0.09f, 0.7f, 0.05f}, 0.025f, 2), main, {{0, 0.78f, 0}});
}

void FryingPan(ModelMesh& m, Color main) {
    Profile p;
    p.Corner(0, 0).Corner(0.4f, 0).Smooth(0.46f, 0.12f).Corner(0.44f, 0.13f).Corner(0.38f, 0.04f).Corner(0, 0.04f);
    m.Add(Lathe(p, 26), main);
    // The cooking surface spans 0.04 to 0.05, so it lies on the pan's inner floor at 0.04 and
    // hides it.
    m.Add(Cylinder(0.385f, 0.01f, 26), kGrey.color, {{0, 0.045f, 0}});
    // The handle's near end, about x 0.43, is inside the rim at 0.46; the 8 degree turn lifts the
    // far end.
    m.Add(RoundedBox({0.55f, 0.07f, 0.1f}, 0.035f, 2), kChocolate.color, {{0.7f, 0.12f, 0}, {0, 0, 8}});
}

void Jar(ModelMesh& m, Color main) {
    Profile p;
    p.Corner(0, 0).Corner(0.27f, 0).Smooth(0.3f, 0.1f).Smooth(0.3f, 0.52f).Smooth(0.26f, 0.6f).Corner(0.26f, 0.64f).Corner(0, 0.64f);
    // The stretch raises the jar's top from 0.64 to about 0.83. The parts below are not stretched,
    // so their heights are given for the finished jar.
    m.Add(Lathe(p, 22), main, {{}, {}, {1, 1.3f, 1}});
    m.Add(Cylinder(0.305f, 0.14f, 22), kCream.color, {{0, 0.36f, 0}});
    // A cloth tied over the lid, its frill standing out round the neck: the
    // jar's outline is no plain box.
    Profile cloth;
    // After the neck at 0.27 the profile swings out to 0.5 and back to 0.26, which forms the
    // frill. The heights suit the unstretched jar, and the 0.2 lift below makes up for the
    // stretch.
    cloth.Corner(0, 0.76f).Smooth(0.3f, 0.72f).Smooth(0.34f, 0.64f).Corner(0.27f, 0.62f).Corner(0.5f, 0.5f)
        .Corner(0.26f, 0.58f).Corner(0, 0.58f);
    m.Add(Faceted(Lathe(cloth, 12)), Shade(main, 1.25f), {{0, 0.2f, 0}});
    // The tie sits at 0.81, level with the cloth's waist once lifted: 0.62 + 0.2 = 0.82.
    m.Add(Torus(0.27f, 0.025f, 20, 5), kWhite.color, {{0, 0.81f, 0}});
}

}  // namespace

// The first function argument of a row decides the shape, and the colours are passed in
// separately, so trim such as the bottle's gold cap stays the same whichever colour is used.
std::vector<Silhouette> KitchenSilhouettes() {
    return {
        {"mug", Mug, rest::kFaceUp, 0.46f, Finish::Ceramic, {kWhite, kBlue}},
        {"teapot", Teapot, rest::kFaceUp, 0.54f, Finish::Ceramic, {kWhite, kBlue, kRed, kYellow}},
        {"bottle", Bottle, rest::kLyingDiagonal, 0.54f, Finish::Glossy, {kBlue, kGreen, kBlack}},
        {"vase", Vase, rest::kFaceUp, 0.44f, Finish::Ceramic, {kRed, kYellow, kBlue, kWhite}},
        {"bowl", Bowl, rest::kFaceUp, 0.5f, Finish::Ceramic, {kWhite, kRed, kBlue, kYellow}},
        {"pot", CookingPot, rest::kFaceUp, 0.52f, Finish::Metal, {kSilver}},
        {"spoon", Spoon, {90, 0, -35}, 0.5f, Finish::Metal, {kSilver}},
        {"pan", FryingPan, rest::kFaceUp, 0.58f, Finish::Metal, {kBlack, kBlue}},
        {"jar", Jar, rest::kFaceUp, 0.44f, Finish::Glossy, {kPurple}},
    };
}

}  // namespace game::content

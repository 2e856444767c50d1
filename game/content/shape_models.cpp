/*
 * Models here are made of simple solids added to the mesh they are handed, mostly flat outlines
 * extruded along Z and centred on z = 0. ShapeSilhouettes pairs those builders with a resting
 * rotation, size, finish and colours; it stores function pointers, so calling it creates no
 * geometry.
 */
#include "game/content/model_family.h"

namespace game::content {

using namespace family;

namespace {

void StarShape(ModelMesh& m, Color main) { m.Add(Extrude(Star(5, 1, 0.45f), 0.36f, 0.12f), main); }

void HeartShape(ModelMesh& m, Color main) { m.Add(Extrude(Heart(), 0.42f, 0.12f), main); }

void Gem(ModelMesh& m, Color main) {
    // The profile starts and ends at radius 0, so the lathed solid closes at both tips. It is
    // widest, 0.7, at height 0, and Faceted keeps its eight sides looking cut.
    Profile p;
    p.Corner(0, -0.6f).Corner(0.7f, 0).Corner(0.46f, 0.26f).Corner(0, 0.26f);
    m.Add(Faceted(Lathe(p, 8)), main);
}

void Moon(ModelMesh& m, Color main) { m.Add(Extrude(Crescent(), 0.34f, 0.08f), main); }

void LightningBolt(ModelMesh& m, Color main) { m.Add(Extrude(Bolt(), 0.26f, 0.07f), main); }

void GearShape(ModelMesh& m, Color main) {
    m.Add(Extrude(Gear(10, 1, 0.8f), 0.28f, 0.05f), main);
    // The hub is 0.32 deep against the gear's 0.28, so it stands 0.02 proud of both faces.
    m.Add(Cylinder(0.32f, 0.32f, 18), Shade(main, 0.7f), {{}, {90, 0, 0}});
}

void Ring(ModelMesh& m, Color main) {
    // The scale acts before the turn: 1.6 along the torus's own axis widens the band and leaves
    // the circle round.
    m.Add(Torus(0.42f, 0.08f, 28, 8), main, {{}, {90, 0, 0}, {1, 1.6f, 1}});
    // The stone's lower tip is at 0.56 - 0.14 = 0.42, inside the setting, which spans 0.44 to 0.52
    // and overlaps the band.
    m.Add(Faceted(Lathe(Profile().Corner(0, -0.14f).Corner(0.18f, 0).Corner(0.12f, 0.08f).Corner(0, 0.08f), 8)),
          kRed.color, {{0, 0.56f, 0}});
    m.Add(Cylinder(0.12f, 0.08f, 10), main, {{0, 0.48f, 0}});
}

// A short stack of coins with one standing against it, face on: a lone coin
// is a disc like any other.
void Coin(ModelMesh& m, Color main) {
    const float stack[] = {-0.3f, -0.26f, -0.32f};
    for (int k = 0; k < 3; ++k)
        m.Add(Cylinder(0.34f, 0.1f, 24), k % 2 == 0 ? main : Shade(main, 0.9f), {{stack[k], 0.05f + 0.1f * static_cast<float>(k), 0}});
    Vec3 face{0.3f, 0.44f, 0};
    m.Add(Cylinder(0.44f, 0.1f, 28), main, {face, {90, 0, 0}});
    // Rim and star both reach z = -0.08, which is 0.03 in front of the coin's face at -0.05.
    m.Add(Torus(0.41f, 0.04f, 28, 6), Shade(main, 1.15f), {face + Vec3{0, 0, -0.04f}, {90, 0, 0}});
    m.Add(Extrude(Star(5, 0.22f, 0.09f), 0.04f, 0.01f), Shade(main, 1.15f), {face + Vec3{0, 0, -0.06f}});
}

}  // namespace

std::vector<Silhouette> ShapeSilhouettes() {
    return {
        {"star", StarShape, rest::kFaceUp, 0.5f, Finish::Glossy, {kBlue, kWhite, kRed}},
        {"heart", HeartShape, rest::kFaceUp, 0.48f, Finish::Glossy, {kRed, kPink, kYellow}},
        {"gem", Gem, rest::kFaceUp, 0.46f, Finish::Glossy, {kBlue, kWhite, kRed, kYellow}},
        {"moon", Moon, rest::kFaceUp, 0.48f, Finish::Glossy, {kSilver, kBlue}},
        {"bolt", LightningBolt, rest::kFaceUp, 0.5f, Finish::Glossy, {kYellow, kSky}},
        {"gear", GearShape, rest::kFaceUp, 0.48f, Finish::Metal, {kSilver, kGold, kBlue, kRed}},
        {"ring", Ring, {60, 0, 0}, 0.44f, Finish::Metal, {kGold, kSilver}},
        {"coin", Coin, rest::kFaceUp, 0.44f, Finish::Metal, {kGold}},
    };
}

}  // namespace game::content

/*
 * Builds simple emblem-like items, mostly from outlines extruded to a slab facing -Z, with lathed
 * or round parts added where needed. The table at the end pairs each builder with its resting
 * rotation, size, finish and colours; the builder receives the colour as a parameter and derives
 * its accents from it.
 */
#include <cmath>

#include "game/content/extrude.h"
#include "game/content/outlines.h"
#include "game/content/primitives.h"
#include "game/content/silhouettes.h"

namespace game::content {

using engine::Color;
using engine::Vec3;
using namespace palette;

namespace {

void StarShape(ModelMesh& m, Color main) { m.Add(Extrude(Star(5, 1, 0.45f), 0.36f, 0.12f), main); }

void HeartShape(ModelMesh& m, Color main) { m.Add(Extrude(Heart(), 0.42f, 0.12f), main); }

void Gem(ModelMesh& m, Color main) {
    Profile p;
    // Runs from the bottom point to the widest ring at y = 0, then in to the flat top at 0.26.
    // Eight segments and Faceted turn these bands into cut faces.
    p.Corner(0, -0.6f).Corner(0.7f, 0).Corner(0.46f, 0.26f).Corner(0, 0.26f);
    m.Add(Faceted(Lathe(p, 8)), main);
}

void Moon(ModelMesh& m, Color main) { m.Add(Extrude(Crescent(), 0.34f, 0.08f), main); }

void LightningBolt(ModelMesh& m, Color main) { m.Add(Extrude(Bolt(), 0.26f, 0.07f), main); }

void GearShape(ModelMesh& m, Color main) {
    m.Add(Extrude(Gear(10, 1, 0.8f), 0.28f, 0.05f), main);
    // The hub is 0.04 thicker than the gear, so it stands out 0.02 on both faces.
    m.Add(Cylinder(0.32f, 0.32f, 18), Shade(main, 0.7f), {{}, {90, 0, 0}});
}

void Ring(ModelMesh& m, Color main) {
    m.Add(Torus(0.42f, 0.08f, 28, 8), main, {{}, {90, 0, 0}, {1, 1.6f, 1}});
    // The stone is red whatever the main colour. Its point reaches down to y = 0.56 - 0.14 = 0.42,
    // inside the band, whose outer edge is at 0.5.
    m.Add(Faceted(Lathe(Profile().Corner(0, -0.14f).Corner(0.18f, 0).Corner(0.12f, 0.08f).Corner(0, 0.08f), 8)),
          kRed.color, {{0, 0.56f, 0}});
    m.Add(Cylinder(0.12f, 0.08f, 10), main, {{0, 0.48f, 0}});
}

void Coin(ModelMesh& m, Color main) {
    m.Add(Cylinder(0.5f, 0.12f, 28), main, {{}, {90, 0, 0}});
    m.Add(Torus(0.47f, 0.045f, 28, 6), Shade(main, 1.15f), {{}, {90, 0, 0}});
    // At 0.16 against the coin's 0.12, the star is raised 0.02 on both faces.
    m.Add(Extrude(Star(5, 0.26f, 0.11f), 0.16f, 0.03f), Shade(main, 1.15f));
}

}  // namespace

std::vector<Silhouette> ShapeSilhouettes() {
    return {
        {"star", StarShape, rest::kFaceUp, 0.5f, Finish::Glossy, {kYellow, kRed, kBlue, kGreen, kPurple, kOrange}},
        {"heart", HeartShape, rest::kFaceUp, 0.48f, Finish::Glossy, {kRed, kPink, kPurple}},
        {"gem", Gem, {25, 0, 0}, 0.46f, Finish::Glossy, {kRed, kBlue, kGreen, kPurple, kWhite}},
        {"moon", Moon, rest::kFaceUp, 0.48f, Finish::Glossy, {kYellow, kSilver, kSky}},
        {"bolt", LightningBolt, rest::kFaceUp, 0.5f, Finish::Glossy, {kYellow, kSky}},
        {"gear", GearShape, rest::kFaceUp, 0.48f, Finish::Metal, {kSilver, kGold, kBlue}},
        {"ring", Ring, rest::kFaceUp, 0.44f, Finish::Metal, {kGold, kSilver}},
        {"coin", Coin, rest::kFaceUp, 0.44f, Finish::Metal, {kGold, kSilver, kBronze}},
    };
}

}  // namespace game::content

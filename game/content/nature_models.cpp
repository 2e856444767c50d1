/*
 * Builds plants, a fish, a cloud and a snowman from overlapping solids and lists them for the
 * model table. Parts are pushed into each other rather than joined, so moving or shrinking one can
 * open a gap beside its neighbour. The main colour comes from the row and details are either fixed
 * palette colours or shades of main, which keeps them in step when a colour is added.
 */
#include "game/content/model_family.h"

namespace game::content {

using namespace family;

namespace {

void LeafShape(ModelMesh& m, Color main) {
    m.Add(Extrude(Leaf(0.48f, 16), 0.08f, 0.025f), main);
    // The blade reaches from y = -1 to 1, so the stroke serves as both stalk, below -1, and
    // midrib. It is thicker than the blade to stay visible on it.
    m.Add(Stroke({{0.12f, -1.6f}, {0, -0.9f}, {0.02f, 0}, {0, 0.8f}}, 0.07f, 0.1f), Shade(main, 0.7f));
}

void FlowerModel(ModelMesh& m, Color main) {
    m.Add(Extrude(Flower(5, 0.45f), 0.14f, 0.04f), main);
    // Brightness of the petals picks a heart that contrasts with them. Petals of (1, 0.8, 0.1)
    // give about 0.78 and an orange heart; pure red gives 0.3 and a yellow one.
    float luma = 0.3f * main.r + 0.59f * main.g + 0.11f * main.b;
    Color heart = luma > 0.7f ? kOrange.color : kYellow.color;
    m.Add(Sphere(0.28f, 3), heart, {{0, 0, -0.06f}, {}, {1, 1, 0.5f}});
}

void PineTree(ModelMesh& m, Color main) {
    m.Add(Cylinder(0.1f, 0.3f, 10), kBrown.color, {{0, 0.15f, 0}});
    // Radius, height and y of each cone. The steps in y, 0.3 and 0.26, are smaller than the
    // heights, so the tiers overlap.
    const float tiers[][3] = {{0.46f, 0.5f, 0.5f}, {0.36f, 0.44f, 0.8f}, {0.26f, 0.38f, 1.06f}};
    for (const auto& t : tiers) m.Add(Faceted(Cone(t[0], t[1], 9)), main, {{0, t[2], 0}});
}

void Cactus(ModelMesh& m, Color main) {
    Profile pot;
    pot.Corner(0, 0).Corner(0.22f, 0).Corner(0.28f, 0.3f).Corner(0.3f, 0.3f).Corner(0.3f, 0.36f).Corner(0, 0.36f);
    m.Add(Lathe(pot, 16), kBronze.color);
    m.Add(Capsule(0.15f, 0.8f, 3), main, {{0, 0.7f, 0}});
    m.Add(Capsule(0.09f, 0.36f, 2), main, {{0.24f, 0.78f, 0}});
    // Turned to lie along x, this bridges the trunk and the upright arm beside it.
    m.Add(Capsule(0.08f, 0.2f, 2), main, {{0.16f, 0.6f, 0}, {0, 0, 90}});
    m.Add(Capsule(0.08f, 0.3f, 2), main, {{-0.22f, 0.72f, 0}});
    m.Add(Capsule(0.07f, 0.18f, 2), main, {{-0.15f, 0.6f, 0}, {0, 0, 90}});
    m.Add(Sphere(0.06f, 2), kPink.color, {{0, 1.1f, 0}});
}

void Fish(ModelMesh& m, Color main) {
    m.Add(Sphere(0.4f, 4), main, {{}, {}, {1, 0.7f, 0.38f}});
    m.Add(Extrude({{-0.34f, 0}, {-0.7f, 0.3f}, {-0.62f, 0}, {-0.7f, -0.3f}}, 0.06f, 0.015f), Shade(main, 0.8f));
    m.Add(Extrude({{-0.1f, 0.24f}, {0.12f, 0.26f}, {-0.16f, 0.42f}}, 0.05f), Shade(main, 0.8f));
    for (float side : {-1.0f, 1.0f}) {
        // The body is about 0.12 deep at this point, so the white sits half sunk in its surface.
        // The pupil reaches z = 0.19 against 0.16 for the white and so stays in front. Both sides
        // get an eye because the fish can lie either way up.
        m.Add(Sphere(0.07f, 2), kWhite.color, {{0.22f, 0.07f, side * 0.12f}, {}, {1, 1, 0.6f}});
        m.Add(Sphere(0.035f, 2), kBlack.color, {{0.24f, 0.07f, side * 0.155f}});
    }
}

void Acorn(ModelMesh& m, Color main) {
    Profile nut;
    nut.Smooth(0, 0).Smooth(0.12f, 0.05f).Smooth(0.26f, 0.28f).Corner(0.27f, 0.5f).Corner(0, 0.5f);
    m.Add(Lathe(nut, 18), main);
    Profile cap;
    // The cap starts at 0.42, inside the nut that ends at 0.5, and is 0.04 wider, so it overhangs
    // without a gap.
    cap.Corner(0, 0.42f).Corner(0.31f, 0.44f).Smooth(0.3f, 0.58f).Smooth(0.16f, 0.68f).Smooth(0, 0.7f);
    m.Add(Faceted(Lathe(cap, 12)), kChocolate.color);
    m.Add(Cylinder(0.035f, 0.14f, 6), kChocolate.color, {{0.02f, 0.76f, 0}, {0, 0, -15}});
    // An oak leaf on the twig, seen flat from the front.
    m.Add(Extrude(OakLeaf(), 0.06f, 0.015f), kGreen.color, {{0.3f, 0.86f, 0}, {0, 0, -62}, {0.26f, 0.26f, 1}});
}

void Cloud(ModelMesh& m, Color main) {
    const float puffs[][3] = {{-0.42f, 0.0f, 0.26f}, {-0.14f, 0.16f, 0.36f}, {0.2f, 0.12f, 0.32f}, {0.46f, -0.02f, 0.24f}, {0.02f, -0.08f, 0.3f}};
    for (const auto& p : puffs) m.Add(Sphere(p[2], 4), main, {{p[0], p[1], 0}, {}, {1, 1, 0.7f}});
}

void Snowman(ModelMesh& m, Color main) {
    m.Add(Sphere(0.34f, 4), main, {{0, 0.3f, 0}});
    m.Add(Sphere(0.25f, 4), main, {{0, 0.78f, 0}});
    // The turn of -90 about x points the cone's tip to negative z, the front.
    m.Add(Cone(0.05f, 0.2f, 8), kOrange.color, {{0, 0.78f, -0.32f}, {-90, 0, 0}});
    for (float side : {-1.0f, 1.0f}) m.Add(Sphere(0.035f, 2), kBlack.color, {{side * 0.09f, 0.86f, -0.22f}});
    m.Add(Cylinder(0.26f, 0.03f, 16), kBlack.color, {{0, 1.0f, 0}});
    m.Add(Cylinder(0.16f, 0.24f, 16), kBlack.color, {{0, 1.12f, 0}});
    // The two balls meet at a height of about 0.6, and the scarf hides most of that seam.
    m.Add(Torus(0.24f, 0.05f, 18, 6), kRed.color, {{0, 0.57f, 0}});
}

}  // namespace

std::vector<Silhouette> NatureSilhouettes() {
    return {
        {"leaf", LeafShape, {90, 0, -35}, 0.52f, Finish::Soft, {kGreen}},
        {"flower", FlowerModel, rest::kFaceUp, 0.48f, Finish::Soft, {kPink, kYellow, kRed}},
        {"tree", PineTree, rest::kFaceUp, 0.54f, Finish::Soft, {kGreen}},
        {"cactus", Cactus, rest::kFaceUp, 0.52f, Finish::Soft, {kGreen}},
        {"fish", Fish, rest::kFaceUp, 0.52f, Finish::Glossy, {kOrange, kSky}},
        {"acorn", Acorn, rest::kFaceUp, 0.44f, Finish::Soft, {kTan}},
        {"cloud", Cloud, rest::kFaceUp, 0.52f, Finish::Soft, {kWhite, kBlack}},
        {"snowman", Snowman, rest::kFaceUp, 0.5f, Finish::Soft, {kWhite}},
    };
}

}  // namespace game::content

/*
 * Models garden creatures, plants and tools by adding coloured parts to a mesh, in the same
 * builder form as the fruit. Most are flat designs in the xy plane, made of extruded outlines and
 * strokes, with small z offsets that decide which part shows in front; the front is towards -z.
 * Paired parts come from a loop over a side of -1 and 1 that flips x and, where needed, the angle.
 * GardenSilhouettes lists every builder with its resting rotation, finish and colours.
 */
#include <algorithm>

#include "game/content/model_family.h"

namespace game::content {

using namespace family;

namespace {

constexpr Color kLeafGreen = kGreen.color;

void Butterfly(ModelMesh& m, Color main) {
    for (float side : {-1.0f, 1.0f}) {
        // The side multiplies both the x position and the turn. Flipping just one of them would
        // give two wings leaning the same way instead of a mirrored pair.
        m.Add(Extrude(Circle(0.34f, 18), 0.05f, 0.015f), main, {{side * 0.36f, 0.22f, 0}, {0, 0, side * -20.0f}, {1, 1.25f, 1}});
        m.Add(Extrude(Circle(0.24f, 16), 0.05f, 0.015f), Shade(main, 0.85f), {{side * 0.28f, -0.3f, 0}, {0, 0, side * 25.0f}, {1, 1.2f, 1}});
        // The spot is 0.07 deep and pushed forward by 0.02, so its front is at -0.055, ahead of
        // the wing face at -0.025, while its back stays buried in the wing.
        m.Add(Extrude(Circle(0.09f, 10), 0.07f), kWhite.color, {{side * 0.4f, 0.28f, -0.02f}});
        m.Add(Stroke({{side * 0.04f, 0.42f}, {side * 0.16f, 0.74f}}, 0.035f, 0.04f), kEye);
    }
    m.Add(Capsule(0.07f, 0.8f, 2), kChocolate.color, {{0, 0, -0.03f}});
}

void Ladybug(ModelMesh& m, Color main) {
    // Seen from above: a round back split down the middle, a black head,
    // legs and feelers all round so it is no plain ball.
    m.Add(Sphere(0.4f, 4), main, {{0, 0.15f, 0}, {}, {1, 0.55f, 1.1f}});
    // The shell's crown is at 0.15 + 0.4 * 0.55 = 0.37, so the stripe sits half sunk there and
    // shows 0.025 above it.
    m.Add(Box({0.03f, 0.05f, 0.8f}), kEye, {{0, 0.37f, -0.02f}});
    // Pairs are x and z, not x and y: this model lies in the xz plane with its head towards +z.
    const Vec2 spots[] = {{0.18f, 0.18f}, {-0.18f, 0.18f}, {0.2f, -0.16f}, {-0.2f, -0.16f}, {0.1f, -0.36f}, {-0.1f, -0.36f}};
    for (Vec2 s : spots) m.Add(Sphere(0.07f, 2), kEye, {{s.x, 0.33f, s.y}, {}, {1, 0.4f, 1}});
    m.Add(Sphere(0.18f, 3), kEye, {{0, 0.1f, 0.46f}, {}, {1.2f, 0.7f, 0.8f}});
    for (float side : {-1.0f, 1.0f}) {
        m.Add(Tube({{side * 0.06f, 0.12f, 0.58f}, {side * 0.16f, 0.12f, 0.76f}, {side * 0.28f, 0.12f, 0.8f}}, {0.02f, 0.02f, 0.02f}, 4), kEye);
        for (int k = 0; k < 3; ++k) {
            // Three legs a side, at z 0.24, -0.02 and -0.28.
            float z = 0.24f - 0.26f * static_cast<float>(k);
            m.Add(Tube({{side * 0.36f, 0.04f, z}, {side * 0.56f, 0.04f, z + 0.06f}}, {0.025f, 0.025f}, 4), kEye);
        }
    }
}

void Bee(ModelMesh& m, Color main) {
    m.Add(Sphere(0.4f, 4), main, {{0, 0, 0}, {}, {1.2f, 0.85f, 0.8f}});
    // Turned 90 degrees about z, the discs have their axis along the body. The z stretch brings
    // them to 0.3465, past the body's half depth of 0.32, so the bands show at the front even at
    // the thickest part.
    for (float x : {-0.22f, 0.02f, 0.26f}) m.Add(Cylinder(0.33f, 0.1f, 16), kEye, {{x, 0, 0}, {0, 0, 90}, {1, 1, 1.05f}});
    m.Add(Sphere(0.22f, 3), kEye, {{0.52f, 0.04f, 0}});
    // The quarter turn points the cone towards -x, away from the head, with its base at the body's
    // end at -0.48.
    m.Add(Cone(0.08f, 0.16f, 6), kEye, {{-0.56f, 0, 0}, {0, 0, 90}});
    for (float side : {-1.0f, 1.0f})
        m.Add(Extrude(Circle(0.22f, 14), 0.04f, 0.01f), Shade(kSky.color, 1.3f), {{-0.02f + side * 0.15f, 0.46f, -0.05f}, {0, 0, side * -30.0f}, {1, 1.35f, 1}});
    m.Add(Sphere(0.04f, 2), kWhite.color, {{0.62f, 0.1f, -0.16f}});
}

void Snail(ModelMesh& m, Color main) {
    // A spiral shell on a long body with feelers.
    m.Add(Extrude(Circle(0.4f, 24), 0.3f, 0.08f), main, {{-0.02f, 0.38f, 0}});
    std::vector<Vec2> spiral;
    // The radius shrinks evenly from 0.32 to 0.064 over 2.2 turns, round the same centre as the
    // shell disc. Thirty steps make 26.4 degrees each; more turns need more steps to stay round.
    for (int i = 0; i <= 30; ++i) {
        float t = static_cast<float>(i) / 30.0f;
        float a = t * 2.2f * 2 * engine::kPi;
        spiral.push_back({-0.02f + std::cos(a) * 0.32f * (1 - t * 0.8f), 0.38f + std::sin(a) * 0.32f * (1 - t * 0.8f)});
    }
    // At 0.34 deep against the shell's 0.3, the spiral stands 0.02 proud on both faces.
    m.Add(Stroke(spiral, 0.05f, 0.34f), Shade(main, 0.7f));
    Color body = kTan.color;
    m.Add(Capsule(0.12f, 1.1f, 3), body, {{0.06f, 0.02f, 0}, {0, 0, 90}});
    for (float x : {0.46f, 0.56f}) m.Add(Stroke({{x, 0.08f}, {x + 0.08f, 0.34f}}, 0.035f, 0.05f), body);
}

// A maple leaf: five pointed lobes round a short stalk, the top one longest.
Outline Maple() {
    struct Lobe {
        float deg, length;
    };
    const Lobe lobes[] = {{90, 1}, {35, 0.88f}, {145, 0.88f}, {-15, 0.6f}, {195, 0.6f}};
    Outline o;
    const int steps = 90;
    for (int i = 0; i < steps; ++i) {
        float deg = 360.0f * static_cast<float>(i) / steps;
        float r = 0.3f;
        for (const Lobe& l : lobes) {
            // The lobe at -15 has to match samples near 345, so this needs the wrapped difference,
            // not a plain subtraction.
            float d = std::abs(engine::DeltaAngle(deg, l.deg));
            // A lobe acts within 26 degrees of its axis. At 100 degrees the top lobe is 10 away,
            // giving 0.3 + 0.7 * (1 - 10 / 26)^1.4, about 0.65. The test also keeps the base of
            // the power positive; a negative one would give NaN.
            if (d < 26) r = std::max(r, 0.3f + (l.length - 0.3f) * std::pow(1 - d / 26, 1.4f));
        }
        float a = deg * engine::kDegToRad;
        o.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return o;
}

void MapleLeaf(ModelMesh& m, Color main) {
    m.Add(Extrude(Maple(), 0.07f, 0.02f), main);
    // The stalk starts at y -0.2, inside the leaf's smallest radius of 0.3, so it joins the blade.
    m.Add(Stroke({{0, -0.2f}, {0.04f, -0.72f}}, 0.06f, 0.08f), Shade(main, 0.7f));
}

void Clover(ModelMesh& m, Color main) {
    for (int k = 0; k < 3; ++k) {
        // Each heart is placed 120 degrees on round (0, 0.1) and turned by the same 120, so all
        // three keep the same end towards the middle. The first is straight up and unturned.
        float a = (90.0f + 120.0f * static_cast<float>(k)) * engine::kDegToRad;
        m.Add(Extrude(Heart(28), 0.08f, 0.02f), main,
              {{std::cos(a) * 0.32f, 0.1f + std::sin(a) * 0.32f, 0}, {0, 0, 120.0f * static_cast<float>(k)}, {0.36f, 0.36f, 1}});
    }
    m.Add(Stroke({{0, 0.08f}, {0.1f, -0.4f}, {0.24f, -0.8f}}, 0.07f, 0.08f), Shade(main, 0.75f));
}

void Tulip(ModelMesh& m, Color main) {
    // The rim runs from left to right, dipping between three petal tips, and the arc below runs
    // back from right to left, so together they form one loop.
    Outline cup = {{-0.3f, 0.3f}, {-0.32f, 0.72f}, {-0.17f, 0.58f}, {0, 0.8f}, {0.17f, 0.58f}, {0.32f, 0.72f}, {0.3f, 0.3f}};
    std::vector<Vec2> bottom = Arc({0, 0.3f}, 0.3f, 0.26f, 0, -180, 10);
    // The arc starts and ends on the cup's corners at x 0.3 and -0.3, so both end points are
    // dropped to avoid doubled points in the outline.
    cup.insert(cup.end(), bottom.begin() + 1, bottom.end() - 1);
    m.Add(Extrude(cup, 0.22f, 0.06f), main);
    m.Add(Stroke({{0, 0.06f}, {0.02f, -0.8f}}, 0.07f, 0.08f), kLeafGreen);
    m.Add(Extrude(Leaf(0.36f), 0.06f, 0.02f), kLeafGreen, {{0.2f, -0.42f, 0.03f}, {0, 0, -35}, {0.3f, 0.36f, 1}});
}

void Sunflower(ModelMesh& m, Color main) {
    m.Add(Extrude(Flower(14, 0.35f, 84), 0.08f, 0.02f), main, {{0, 0.36f, 0}, {}, {0.5f, 0.5f, 1}});
    m.Add(Sphere(0.22f, 3), kChocolate.color, {{0, 0.36f, -0.04f}, {}, {1, 1, 0.4f}});
    m.Add(Stroke({{0, 0}, {-0.04f, -0.8f}}, 0.08f, 0.08f), kLeafGreen);
    // The side also shifts the height, so the left leaf sits at -0.34 and the right at -0.54,
    // staggered on the stem.
    for (float side : {-1.0f, 1.0f})
        m.Add(Extrude(Leaf(0.4f), 0.06f, 0.02f), kLeafGreen, {{side * 0.2f, -0.44f - side * 0.1f, 0.03f}, {0, 0, side * -55.0f}, {0.26f, 0.26f, 1}});
}

void WateringCan(ModelMesh& m, Color main) {
    m.Add(RoundedBox({0.6f, 0.5f, 0.4f}, 0.12f, 2), main, {{0, 0.25f, 0}});
    // The spout begins at x 0.25, inside the body's half width of 0.3.
    m.Add(Tube({{0.25f, 0.2f, 0}, {0.5f, 0.42f, 0}, {0.72f, 0.66f, 0}}, {0.07f, 0.05f, 0.045f}, 8), main);
    m.Add(Cylinder(0.09f, 0.06f, 10), Shade(main, 0.8f), {{0.75f, 0.69f, 0}, {0, 0, -40}});
    std::vector<Vec3> handle;
    for (int i = 0; i <= 10; ++i) {
        // Half a turn: the handle leaves the body at x 0.15, peaks at y 0.7 and comes down at x
        // -0.25. Both ends are at 0.48, just under the body's top of 0.5.
        float a = engine::kPi * static_cast<float>(i) / 10.0f;
        handle.push_back({-0.05f + std::cos(a) * 0.2f, 0.48f + std::sin(a) * 0.22f, 0});
    }
    m.Add(Tube(handle, std::vector<float>(handle.size(), 0.045f), 6), Shade(main, 0.85f));
}

// A pinwheel: four curled sails round a pin, on a stick.
void Pinwheel(ModelMesh& m, Color main) {
    for (int k = 0; k < 4; ++k) {
        float deg = 90.0f * static_cast<float>(k);
        Color c = k % 2 == 0 ? main : Shade(main, 1.4f);
        m.Add(Extrude({{0, 0}, {0.36f, 0.06f}, {0.34f, 0.36f}}, 0.05f, 0.01f), c, {{0, 0.3f, 0}, {0, 0, deg}});
    }
    // The pin is yellow unless the sails are, then red, so it stands out from them.
    m.Add(Sphere(0.06f, 2), kYellow.color == main ? kRed.color : kYellow.color, {{0, 0.3f, -0.04f}});
    // Offset to +z, so the stick passes behind the sails while the pin is in front.
    m.Add(Capsule(0.035f, 1.0f, 2), kWhite.color, {{0.02f, -0.3f, 0.04f}});
}

}  // namespace

// The ladybug rests upright because it is built lying in the xz plane with its back up; the others
// are built facing -z.
std::vector<Silhouette> GardenSilhouettes() {
    return {
        {"butterfly", Butterfly, rest::kFaceUp, 0.54f, Finish::Soft, {kBlue, kYellow, kRed}},
        {"ladybug", Ladybug, rest::kUpright, 0.5f, Finish::Glossy, {kRed}},
        {"bee", Bee, rest::kFaceUp, 0.52f, Finish::Soft, {kYellow}},
        {"snail", Snail, rest::kFaceUp, 0.54f, Finish::Glossy, {kBrown, kBlue}},
        {"maple", MapleLeaf, rest::kFaceUp, 0.52f, Finish::Soft, {kRed, kYellow}},
        {"clover", Clover, rest::kFaceUp, 0.5f, Finish::Soft, {kGreen}},
        {"tulip", Tulip, rest::kFaceUp, 0.52f, Finish::Soft, {kRed, kPurple, kWhite}},
        {"sunflower", Sunflower, rest::kFaceUp, 0.52f, Finish::Soft, {kYellow}},
        {"pinwheel", Pinwheel, rest::kFaceUp, 0.5f, Finish::Plastic, {kRed, kBlue}},
        {"wateringCan", WateringCan, rest::kFaceUp, 0.54f, Finish::Metal, {kGreen, kBlue, kSilver}},
    };
}

}  // namespace game::content

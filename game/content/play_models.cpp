/*
 * Builds toys, sports gear and party things out of simple solids and lists them in a table. Each
 * builder appends coloured parts to the ModelMesh it is given; the parts are placed by hand-set
 * numbers, so moving one usually means checking what it touches. The builders share no state and
 * are local to this unit, so the table at the end is the way to reach them. Apart from the
 * skateboard, which lies flat in the XZ plane, the models are drawn in the XY plane with faces and
 * buttons at negative z.
 */
#include "game/content/model_family.h"

namespace game::content {

using namespace family;

namespace {

void RollerSkate(ModelMesh& m, Color main) {
    Outline boot = {{-0.4f, 0.56f}, {-0.4f, -0.16f}, {0.56f, -0.16f}, {0.58f, 0.02f}, {0.3f, 0.14f}, {0.02f, 0.2f}, {0.02f, 0.56f}};
    m.Add(Extrude(boot, 0.26f, 0.06f), main);
    m.Add(Extrude(RoundedRect(1.0f, 0.1f, 0.04f), 0.28f), kWhite.color, {{0.08f, -0.2f, 0}});
    for (float x : {-0.26f, 0.4f}) {
        // Cylinders run along Y, so the quarter turn about X lays the wheel's axis along Z. A
        // yellow skate gets red wheels, as yellow ones would not stand out. The wheel's top, -0.38
        // + 0.14 = -0.24, reaches just into the sole, whose underside is at -0.25.
        m.Add(Cylinder(0.14f, 0.3f, 14), kYellow.color == main ? kRed.color : kYellow.color, {{x, -0.38f, 0}, {90, 0, 0}});
        // 0.02 longer than the wheel, so the hub shows 0.01 beyond it at each end; at equal length
        // the end caps would share a plane.
        m.Add(Cylinder(0.05f, 0.32f, 8), kSilver.color, {{x, -0.38f, 0}, {90, 0, 0}});
    }
    for (int k = 0; k < 3; ++k) m.Add(Stroke({{-0.28f, 0.12f + 0.12f * static_cast<float>(k)}, {-0.06f, 0.16f + 0.12f * static_cast<float>(k)}}, 0.03f, 0.28f), kWhite.color);
}

void Skateboard(ModelMesh& m, Color main) {
    // The outline is drawn in XY, so the quarter turn about X lays the deck flat with its
    // thickness along Y.
    m.Add(Extrude(RoundedRect(1.3f, 0.34f, 0.16f, 5), 0.06f, 0.02f), main, {{0, 0.1f, 0}, {90, 0, 0}});
    m.Add(Extrude(Star(5, 0.12f, 0.05f), 0.07f), kWhite.color, {{0, 0.14f, 0}, {90, 0, 0}});
    for (float x : {-0.42f, 0.42f}) {
        // The axle ends at z = ±0.15, inside wheels that span 0.13 to 0.19, which hides its ends.
        m.Add(Box({0.06f, 0.06f, 0.3f}), kSilver.color, {{x, 0.03f, 0}});
        for (float z : {-0.16f, 0.16f}) m.Add(Cylinder(0.07f, 0.06f, 10), kYellow.color, {{x, -0.02f, z}, {90, 0, 0}});
    }
}

// Multiplying x by `side` mirrors the ribbon tail and also reverses its winding, so Extrude() gets
// one counter-clockwise and one clockwise outline. The tails start at y -0.06, below the disc's
// top edge at 0.04, so the disc overlaps their lower ends.
void Medal(ModelMesh& m, Color main) {
    // A ribbon's two tails in a V, the disc hanging from them.
    for (float side : {-1.0f, 1.0f})
        m.Add(Extrude({{0, 0}, {side * 0.16f, 0}, {side * 0.42f, 0.7f}, {side * 0.2f, 0.7f}}, 0.04f), side < 0 ? kRed.color : kBlue.color, {{0, -0.06f, 0.03f}});
    m.Add(Cylinder(0.34f, 0.1f, 24), main, {{0, -0.3f, 0}, {90, 0, 0}});
    m.Add(Extrude(Star(5, 0.2f, 0.09f), 0.12f, 0.02f), Shade(main, 1.2f), {{0, -0.3f, -0.01f}});
}

void Whistle(ModelMesh& m, Color main) {
    m.Add(Cylinder(0.3f, 0.3f, 20), main, {{-0.12f, 0, 0}, {90, 0, 0}});
    // Its top, 0.17 + 0.13 = 0.30, is level with the top of the barrel, whose radius is 0.3.
    m.Add(RoundedBox({0.6f, 0.26f, 0.3f}, 0.06f, 2), main, {{0.26f, 0.17f, 0}});
    // The air slot is a dark box rather than a hole: it rises 0.01 above the mouthpiece and is
    // 0.02 deeper, so it shows on the top and both sides.
    m.Add(Box({0.12f, 0.08f, 0.32f}), kBlack.color, {{0.1f, 0.27f, 0}});
    m.Add(Torus(0.11f, 0.035f, 12, 5), kSilver.color, {{-0.4f, 0.26f, 0}, {90, 0, 0}});
}

void Controller(ModelMesh& m, Color main) {
    m.Add(Extrude(RoundedRect(1.0f, 0.4f, 0.18f, 5), 0.2f, 0.06f), main, {{0, 0.06f, 0}});
    for (float side : {-1.0f, 1.0f}) m.Add(Extrude(Circle(0.24f, 16), 0.2f, 0.06f), main, {{side * 0.36f, -0.1f, 0}});
    // Two crossed bars make the direction pad.
    m.Add(Box({0.22f, 0.07f, 0.04f}), kBlack.color, {{-0.32f, 0.04f, -0.11f}});
    m.Add(Box({0.07f, 0.22f, 0.04f}), kBlack.color, {{-0.32f, 0.04f, -0.11f}});
    // Top, bottom, left and right of a diamond centred on (0.32, 0.04), the mirror image of the
    // pad's centre. `colours` is matched by index, so both arrays and the loop's 4 must change
    // together.
    const Vec2 buttons[] = {{0.32f, 0.14f}, {0.32f, -0.06f}, {0.22f, 0.04f}, {0.42f, 0.04f}};
    const Color colours[] = {kYellow.color, kGreen.color, kSky.color, kRed.color};
    for (int k = 0; k < 4; ++k) m.Add(Cylinder(0.045f, 0.04f, 8), colours[k], {{buttons[k].x, buttons[k].y, -0.11f}, {90, 0, 0}});
}

void Robot(ModelMesh& m, Color main) {
    m.Add(RoundedBox({0.5f, 0.4f, 0.36f}, 0.06f, 2), main, {{0, 0.52f, 0}});
    m.Add(RoundedBox({0.56f, 0.5f, 0.36f}, 0.06f, 2), main, {{0, -0.02f, 0}});
    m.Add(Cylinder(0.03f, 0.16f, 6), kSilver.color, {{0, 0.8f, 0}});
    m.Add(Sphere(0.06f, 2), kRed.color, {{0, 0.9f, 0}});
    for (float side : {-1.0f, 1.0f}) {
        // Centred on the head's front face (half of 0.36 is 0.18), so half of the disc's 0.04
        // thickness stands out.
        m.Add(Cylinder(0.06f, 0.04f, 10), kYellow.color, {{side * 0.12f, 0.56f, -0.18f}, {90, 0, 0}});
        m.Add(Stroke({{side * 0.3f, 0.12f}, {side * 0.5f, -0.04f}, {side * 0.54f, -0.26f}}, 0.08f, 0.1f), kSilver.color);
        m.Add(Torus(0.06f, 0.025f, 10, 4), kSilver.color, {{side * 0.55f, -0.34f, 0}, {90, 0, 0}});
        // The legs reach up to -0.38 + 0.12 = -0.26, just inside the body, which ends at -0.27.
        m.Add(RoundedBox({0.12f, 0.24f, 0.12f}, 0.03f, 1), kSilver.color, {{side * 0.14f, -0.38f, 0}});
    }
    m.Add(Box({0.26f, 0.05f, 0.02f}), kBlack.color, {{0, 0.42f, -0.18f}});
}

void Wand(ModelMesh& m, Color main) {
    m.Add(Capsule(0.04f, 0.9f, 2), kBlack.color, {{-0.14f, -0.26f, 0}, {0, 0, 30}});
    m.Add(Extrude(Star(5, 0.36f, 0.15f), 0.14f, 0.04f), main, {{0.12f, 0.22f, 0}, {0, 0, -10}});
    for (int k = 0; k < 3; ++k) {
        // Sparks at 60, 100 and 140 degrees on an ellipse around the big star's centre. Its
        // smaller radius, 0.5, less a spark's 0.08 leaves 0.42, clear of the star's 0.36 points.
        float a = (60.0f + 40.0f * static_cast<float>(k)) * engine::kDegToRad;
        m.Add(Extrude(Star(4, 0.08f, 0.03f), 0.06f), Shade(main, 1.3f), {{0.12f + std::cos(a) * 0.55f, 0.22f + std::sin(a) * 0.5f, 0}});
    }
}

void Gingerbread(ModelMesh& m, Color main) {
    m.Add(Extrude(Circle(0.22f, 16), 0.14f, 0.04f), main, {{0, 0.5f, 0}});
    // One outline for arms, legs and trunk, symmetric in x. Its top at 0.3 overlaps the head,
    // which reaches down to 0.28.
    Outline body = {{-0.2f, 0.3f}, {-0.56f, 0.2f}, {-0.56f, 0.04f}, {-0.22f, 0.06f}, {-0.32f, -0.56f}, {-0.1f, -0.56f}, {0, -0.24f},
                    {0.1f, -0.56f}, {0.32f, -0.56f}, {0.22f, 0.06f}, {0.56f, 0.04f}, {0.56f, 0.2f}, {0.2f, 0.3f}};
    m.Add(Extrude(body, 0.14f, 0.05f), main);
    for (float y : {0.12f, -0.06f}) m.Add(Sphere(0.045f, 2), kRed.color, {{0, y, -0.07f}});
    for (float side : {-1.0f, 1.0f}) m.Add(Sphere(0.03f, 2), kWhite.color, {{side * 0.08f, 0.54f, -0.07f}});
    // From 200 to 340 degrees the arc passes through 270, its lowest point, so the mouth curves
    // upwards at its ends.
    std::vector<Vec2> smile = Arc({0, 0.5f}, 0.1f, 0.08f, 200, 340, 6);
    m.Add(Stroke(smile, 0.025f, 0.16f), kWhite.color);
}

}  // namespace

// The resting pose has to suit the way the builder draws its model: the skateboard is already flat
// and takes kUpright, the others are drawn standing in XY and take kFaceUp.
std::vector<Silhouette> PlaySilhouettes() {
    return {
        {"skate", RollerSkate, rest::kFaceUp, 0.52f, Finish::Plastic, {kPink}},
        {"skateboard", Skateboard, rest::kUpright, 0.58f, Finish::Plastic, {kBlue, kBlack}},
        {"medal", Medal, rest::kFaceUp, 0.48f, Finish::Metal, {kGold, kSilver}},
        {"whistle", Whistle, rest::kFaceUp, 0.5f, Finish::Metal, {kSilver, kRed, kBlue}},
        {"controller", Controller, rest::kFaceUp, 0.54f, Finish::Plastic, {kBlack, kWhite, kBlue}},
        {"robot", Robot, rest::kFaceUp, 0.52f, Finish::Metal, {kBlue, kRed, kWhite}},
        {"wand", Wand, rest::kFaceUp, 0.52f, Finish::Glossy, {kYellow, kPink}},
        {"gingerbread", Gingerbread, rest::kFaceUp, 0.5f, Finish::Soft, {kBrown}},
    };
}

}  // namespace game::content

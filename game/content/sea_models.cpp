/*
 * Builds sea creatures and seaside things from outlines, strokes, tubes and turned profiles, and
 * lists them in a table. Two helpers return closed outlines, which the shell and crab builders
 * extrude; the other builders work alone, and no state is shared. Paired parts come from loops
 * over `side`, -1 and 1, which flips x and, where needed, angles. The models are drawn standing in
 * XY with eyes at negative z, except the turtle, which lies in XZ with its head towards +Z.
 */
#include "game/content/model_family.h"

namespace game::content {

using namespace family;

namespace {

// A scallop: a ribbed fan with a wavy rim and two ears at the hinge.
Outline Scallop() {
    Outline o;
    // Four steps per rib let the samples hit both extremes: the radius is 1 at every fourth point
    // and 0.93 midway between. An odd number of steps per rib would miss the full dip.
    const int ribs = 9, steps = ribs * 4;
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        // The fan runs counter-clockwise from 15 to 165 degrees, which leaves the bottom open for
        // the hinge.
        float a = (15.0f + 150.0f * t) * engine::kDegToRad;
        float r = 1 - 0.07f * std::abs(std::sin(t * engine::kPi * static_cast<float>(ribs)));
        o.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    // Continues counter-clockwise from the fan's left end, down and across the hinge; closing the
    // outline joins the last point to the fan's first.
    o.insert(o.end(), {{-0.34f, -0.08f}, {-0.34f, -0.3f}, {0.34f, -0.3f}, {0.34f, -0.08f}});
    return o;
}

void Shell(ModelMesh& m, Color main) {
    m.Add(Extrude(Scallop(), 0.16f, 0.05f), main);
    for (int k = 0; k < 8; ++k) {
        // Eight ribs from 26 to 154 degrees, even about the vertical. They stop at 0.86, short of
        // the rim's lowest radius of 0.93, and are deeper than the shell (0.2 against 0.16) so
        // that they stand out.
        float a = (26.0f + 128.0f / 7.0f * static_cast<float>(k)) * engine::kDegToRad;
        m.Add(Stroke({{0, 0}, {std::cos(a) * 0.86f, std::sin(a) * 0.86f}}, 0.05f, 0.2f), Shade(main, 0.82f));
    }
}

// A pincer: a thick C whose tips nearly meet.
Outline Claw() {
    Outline o = Arc({0, 0}, 0.3f, 0.34f, 40, 320, 16);
    // The inner arc runs backwards, from 320 to 40 degrees, so the outline goes round the C
    // without crossing itself. Its centre is shifted 0.06 towards the opening, which makes the
    // back thick (0.22) and the tips thinner.
    std::vector<Vec2> inner = Arc({0.06f, 0}, 0.14f, 0.16f, 320, 40, 10);
    o.insert(o.end(), inner.begin(), inner.end());
    return o;
}

void Crab(ModelMesh& m, Color main) {
    m.Add(Sphere(0.5f, 4), main, {{0, 0, 0}, {}, {1, 0.66f, 0.42f}});
    for (float side : {-1.0f, 1.0f}) {
        // Legs fanning out sideways, arms reaching up to the claws.
        for (int k = 0; k < 3; ++k) {
            float y = -0.1f - 0.14f * static_cast<float>(k);
            m.Add(Stroke({{side * 0.4f, y}, {side * 0.72f, y + 0.08f}, {side * 0.84f, y - 0.14f}}, 0.07f, 0.08f), Shade(main, 0.85f));
        }
        m.Add(Stroke({{side * 0.3f, 0.2f}, {side * 0.5f, 0.5f}}, 0.09f, 0.1f), main);
        m.Add(Extrude(Claw(), 0.14f, 0.04f), main, {{side * 0.56f, 0.72f, 0}, {0, 0, side > 0 ? -80.0f : 260.0f}, {side, 1, 1}});
        // The stalk's foot at y 0.28 lies inside the body, and its top at 0.44 ends inside the
        // eyeball.
        m.Add(Cylinder(0.025f, 0.16f, 6), main, {{side * 0.12f, 0.36f, -0.05f}});
        m.Add(Sphere(0.06f, 2), kWhite.color, {{side * 0.12f, 0.46f, -0.08f}});
        // The pupil reaches z -0.16, past the white's -0.14; further back it would sink into the
        // eyeball.
        m.Add(Sphere(0.03f, 2), kEye, {{side * 0.12f, 0.47f, -0.13f}});
    }
}

void Octopus(ModelMesh& m, Color main) {
    m.Add(Sphere(0.4f, 4), main, {{0, 0.55f, 0}, {}, {1, 1.15f, 0.8f}});
    // Six arms curling out either way at their ends.
    for (int k = 0; k < 6; ++k) {
        // Gives -0.5, -0.3, -0.1, 0.1, 0.3 and 0.5: three arms to each side and none at 0, so the
        // sign always picks a curl direction.
        float spread = -0.5f + 0.2f * static_cast<float>(k);
        float curl = spread < 0 ? -1.0f : 1.0f;
        std::vector<Vec3> path;
        std::vector<float> radius;
        for (int i = 0; i <= 8; ++i) {
            float t = static_cast<float>(i) / 8.0f;
            // The first two terms carry the arm steadily outwards. The sine bulges it further out
            // until t = 0.625, then turns negative and bends the tip back. At t = 0 the outermost
            // arm is at x 0.275, inside the head, so its root is hidden.
            float x = spread * 0.55f + spread * 0.9f * t + curl * 0.16f * std::sin(t * engine::kPi * 1.6f);
            // The cubic term levels the arm off: it falls from 0.35 to -0.09, but the slope eases
            // from -0.62 to -0.08.
            path.push_back({x, 0.35f - 0.62f * t + 0.18f * t * t * t, 0});
            // One radius for each path point, as Tube() needs. It tapers from 0.1 to 0.025 and not
            // to 0, so the tip gets a flat cap.
            radius.push_back(0.1f * (1 - 0.75f * t));
        }
        m.Add(Tube(path, radius, 7), Shade(main, k % 2 == 0 ? 1.0f : 0.9f));
    }
    for (float side : {-1.0f, 1.0f}) {
        m.Add(Sphere(0.09f, 2), kWhite.color, {{side * 0.15f, 0.55f, -0.3f}, {}, {1, 1.2f, 0.5f}});
        m.Add(Sphere(0.045f, 2), kEye, {{side * 0.15f, 0.53f, -0.35f}});
    }
}

void Whale(ModelMesh& m, Color main) {
    m.Add(Sphere(0.5f, 4), main, {{0, 0, 0}, {}, {1.1f, 0.62f, 0.5f}});
    // A factor above 1 mixes towards white, here by 0.45: blue's red channel goes from 0.2 to 0.2
    // + 0.8 × 0.45 = 0.56.
    m.Add(Sphere(0.42f, 3), Shade(main, 1.45f), {{0.05f, -0.1f, -0.03f}, {}, {1.15f, 0.42f, 0.45f}});
    // The tail rising behind, its fluke spread wide.
    m.Add(Stroke({{-0.5f, 0}, {-0.72f, 0.12f}, {-0.82f, 0.3f}}, 0.16f, 0.16f), main);
    // Leaf() is about 2 long and centred, so at scale 0.2 its tips lie 0.2 from the middle. Moving
    // each leaf 0.2 along its own lean puts the lower tips of both at (-0.82, 0.3), the end of the
    // tail.
    for (float lean : {-30.0f, 62.0f})
        m.Add(Extrude(Leaf(0.42f), 0.1f, 0.02f), main, {{-0.82f - std::sin(lean * engine::kDegToRad) * 0.2f, 0.3f + std::cos(lean * engine::kDegToRad) * 0.2f, 0}, {0, 0, lean}, {0.2f, 0.2f, 1}});
    m.Add(Extrude({{0.02f, -0.22f}, {0.22f, -0.46f}, {0.3f, -0.3f}}, 0.06f), Shade(main, 0.85f), {{0, 0, -0.18f}});
    // A spout of water.
    const Vec2 drops[] = {{0.18f, 0.42f}, {0.06f, 0.6f}, {0.3f, 0.6f}, {-0.04f, 0.74f}, {0.4f, 0.74f}};
    // The drops fan out upwards, in pairs either side of x = 0.18.
    for (Vec2 d : drops) m.Add(Sphere(0.07f, 2), kSky.color, {{d.x, d.y, 0}});
    m.Add(Sphere(0.045f, 2), kEye, {{0.36f, 0.04f, -0.24f}});
}

void Anchor(ModelMesh& m, Color main) {
    const float pen = 0.13f, depth = 0.14f;
    m.Add(Stroke({{0, -0.8f}, {0, 0.52f}}, pen, depth), main);
    // The ring's lowest point, 0.7 - 0.15 - 0.05 = 0.5, overlaps the shank, which ends at 0.52.
    m.Add(Stroke(Circle(0.15f, 16, {0, 0.7f}), 0.1f, depth, true), main);
    m.Add(Stroke({{-0.36f, 0.34f}, {0.36f, 0.34f}}, pen, depth), main);
    std::vector<Vec2> arms = Arc({0, -0.28f}, 0.56f, 0.56f, 200, 340, 12);
    m.Add(Stroke(arms, pen, depth), main);
    for (float side : {-1.0f, 1.0f}) {
        // The arc runs from 200 to 340 degrees, so its first point is the left tip and its last
        // the right. Reversing the angles would swap the flukes' tilt.
        Vec2 tip = side < 0 ? arms.front() : arms.back();
        m.Add(Extrude({{0, 0.2f}, {-0.13f, -0.08f}, {0.13f, -0.08f}}, depth), main, {{tip.x, tip.y + 0.04f, 0}, {0, 0, side * 35.0f}});
    }
}

void Sailboat(ModelMesh& m, Color main) {
    m.Add(Extrude({{-0.7f, 0}, {0.7f, 0}, {0.48f, -0.3f}, {-0.5f, -0.3f}}, 0.3f, 0.04f), main);
    m.Add(Box({0.05f, 1.1f, 0.05f}), kBrown.color, {{0, 0.55f, 0}});
    // The sails start at x = ±0.04, clear of the mast, whose half width is 0.025.
    m.Add(Extrude({{0.04f, 0.1f}, {0.04f, 1.0f}, {0.62f, 0.12f}}, 0.04f, 0.01f), kWhite.color);
    m.Add(Extrude({{-0.04f, 0.14f}, {-0.04f, 0.86f}, {-0.46f, 0.14f}}, 0.04f, 0.01f), Shade(kWhite.color, 0.9f));
    m.Add(Extrude({{0.03f, 1.06f}, {0.03f, 1.2f}, {0.26f, 1.13f}}, 0.03f), kRed.color);
}

void Turtle(ModelMesh& m, Color main) {
    // Modelled lying down, seen from above: a domed shell, head, flippers, tail.
    m.Add(Sphere(0.42f, 4), main, {{0, 0.1f, 0}, {}, {1, 0.45f, 1.2f}});
    // Six sides make a hexagon. Cylinders come with smooth normals, so Faceted() is needed for
    // flat sides. The one shape is reused for every plate.
    Shape plate = Faceted(Cylinder(0.12f, 0.04f, 6));
    const Vec2 plates[] = {{0, 0}, {0, 0.24f}, {0, -0.24f}, {0.2f, 0.12f}, {-0.2f, 0.12f}, {0.2f, -0.12f}, {-0.2f, -0.12f}};
    // The plates' second coordinate is used as z, since the shell is seen from above.
    for (Vec2 p : plates) m.Add(plate, Shade(main, 1.3f), {{p.x, 0.26f, p.y}});
    Color skin = kLime.color;
    m.Add(Sphere(0.15f, 3), skin, {{0, 0.06f, 0.62f}, {}, {1, 0.8f, 1.2f}});
    for (float side : {-1.0f, 1.0f}) {
        m.Add(Sphere(0.16f, 3), skin, {{side * 0.44f, 0.04f, 0.3f}, {0, side * -35.0f, 0}, {1.3f, 0.35f, 0.6f}});
        m.Add(Sphere(0.12f, 3), skin, {{side * 0.38f, 0.04f, -0.36f}, {0, side * 30.0f, 0}, {1.2f, 0.35f, 0.6f}});
        m.Add(Sphere(0.025f, 2), kEye, {{side * 0.07f, 0.14f, 0.7f}});
    }
    // A cone points along +Y; the turn of -90 degrees about X aims its tip at -Z, behind the
    // shell. The base at z -0.48 stays inside the shell, which ends at -0.504.
    m.Add(Cone(0.06f, 0.16f, 6), skin, {{0, 0.04f, -0.56f}, {-90, 0, 0}});
}

void Lighthouse(ModelMesh& m, Color main) {
    Profile tower;
    // Starting and ending at radius 0 closes the tower's bottom and top. Corner() rather than
    // Smooth() keeps the edges sharp.
    tower.Corner(0, 0).Corner(0.3f, 0).Corner(0.2f, 0.8f).Corner(0, 0.8f);
    m.Add(Lathe(tower, 16), kWhite.color);
    for (float y : {0.12f, 0.44f}) {
        // The tower narrows from 0.3 to 0.2 over 0.8, or 0.125 per unit of height, so the bands
        // follow its slope: the lower one goes from 0.285 to 0.265. The 0.01 added below keeps
        // them outside the white wall. A new tower shape needs a new slope here.
        float r0 = 0.3f - 0.125f * y, r1 = 0.3f - 0.125f * (y + 0.16f);
        m.Add(Lathe(Profile().Corner(0, y).Corner(r0 + 0.01f, y).Corner(r1 + 0.01f, y + 0.16f).Corner(0, y + 0.16f), 16), main);
    }
    m.Add(Cylinder(0.27f, 0.05f, 16), kBlack.color, {{0, 0.82f, 0}});
    // The lamp spans 0.84 to 1.02: its foot is sunk in the gallery, which ends at 0.845, and the
    // roof's base rests on its top. These heights move together.
    m.Add(Cylinder(0.15f, 0.18f, 12), kYellow.color, {{0, 0.93f, 0}});
    m.Add(Cone(0.22f, 0.16f, 12), main, {{0, 1.1f, 0}});
    // Beams of light either side.
    for (float side : {-1.0f, 1.0f})
        m.Add(Extrude({{0, 0.06f}, {0.42f, 0.16f}, {0.42f, -0.12f}, {0, -0.04f}}, 0.03f), kCream.color,
              {{side * 0.14f, 0.93f, 0}, {0, 0, 0}, {side, 1, 1}});
}

}  // namespace

// The turtle takes kUpright because it is modelled lying down; the others are drawn standing and
// take kFaceUp.
std::vector<Silhouette> SeaSilhouettes() {
    return {
        {"shell", Shell, rest::kFaceUp, 0.5f, Finish::Ceramic, {kPink, kYellow}},
        {"crab", Crab, rest::kFaceUp, 0.56f, Finish::Glossy, {kRed, kBlue}},
        {"octopus", Octopus, rest::kFaceUp, 0.52f, Finish::Soft, {kPurple, kRed}},
        {"whale", Whale, rest::kFaceUp, 0.58f, Finish::Glossy, {kBlue}},
        {"anchor", Anchor, rest::kFaceUp, 0.52f, Finish::Metal, {kNavy}},
        {"sailboat", Sailboat, rest::kFaceUp, 0.54f, Finish::Plastic, {kRed, kBlue}},
        {"turtle", Turtle, rest::kUpright, 0.54f, Finish::Soft, {kGreen, kBlue}},
        {"lighthouse", Lighthouse, rest::kFaceUp, 0.52f, Finish::Plastic, {kRed}},
    };
}

}  // namespace game::content

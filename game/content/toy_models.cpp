/*
 * Builds the toys from simple solids and lists them in one table, from which the rest of the game
 * can take them. A build function gets a mesh and the main colour of one variant, and adds parts
 * that are placed by position, turn in degrees and scale. Details that must stay readable in any
 * variant use fixed colours or shades of the main one, and the dice picks its pip colour by
 * brightness. Most numbers depend on a neighbouring part, so resizing one solid usually means
 * moving those that touch it.
 */
#include "engine/math/quat.h"
#include "game/content/model_family.h"

namespace game::content {

using namespace family;

namespace {

void Duck(ModelMesh& m, Color main) {
    // The vertical scale makes the half height 0.4 × 0.8 = 0.32, which is also the centre's
    // height, so the body just touches y = 0.
    m.Add(Sphere(0.4f, 4), main, {{0, 0.32f, 0}, {}, {1.25f, 0.8f, 0.95f}});
    m.Add(Cone(0.16f, 0.3f, 10), main, {{-0.5f, 0.45f, 0}, {0, 0, 60}});
    m.Add(Sphere(0.25f, 4), main, {{0.3f, 0.72f, 0}});
    m.Add(Sphere(0.12f, 3), kOrange.color, {{0.56f, 0.68f, 0}, {}, {1.2f, 0.45f, 1}});
    for (float side : {-1.0f, 1.0f}) m.Add(Sphere(0.04f, 2), kEye, {{0.42f, 0.8f, side * 0.15f}});
}

void Teddy(ModelMesh& m, Color main) {
    Color light = Shade(main, 1.45f);
    m.Add(Sphere(0.33f, 4), main, {{0, 0.34f, 0}, {}, {1, 1.1f, 0.85f}});
    m.Add(Sphere(0.26f, 4), main, {{0, 0.86f, 0}});
    m.Add(Sphere(0.2f, 3), light, {{0, 0.3f, -0.17f}, {}, {1, 1.1f, 0.5f}});
    m.Add(Sphere(0.12f, 3), light, {{0, 0.8f, -0.2f}, {}, {1, 0.8f, 0.7f}});
    m.Add(Sphere(0.045f, 2), kEye, {{0, 0.85f, -0.3f}});
    // Multiplying both the x offset and the z turn by side mirrors the limbs. The legs are tipped
    // by 80 degrees about x, which points them nearly straight along z, so the bear sits.
    for (float side : {-1.0f, 1.0f}) {
        m.Add(Sphere(0.1f, 3), main, {{side * 0.2f, 1.08f, 0}, {}, {1, 1, 0.6f}});
        m.Add(Sphere(0.035f, 2), kEye, {{side * 0.1f, 0.93f, -0.22f}});
        m.Add(Capsule(0.1f, 0.38f, 3), main, {{side * 0.35f, 0.44f, -0.02f}, {0, 0, side * 50.0f}});
        m.Add(Capsule(0.11f, 0.34f, 3), main, {{side * 0.2f, 0.06f, -0.08f}, {80, 0, 0}});
    }
}

void Brick(ModelMesh& m, Color main) {
    m.Add(Faceted(RoundedBox({1.0f, 0.4f, 0.5f}, 0.03f, 1)), main, {{0, 0.2f, 0}});
    // One stud shape serves all eight. At a height of 0.16 about y = 0.48 it starts at 0.4, the
    // top of the block. The pitch of 0.25 fills the 1.0 by 0.5 top evenly, with centres at x =
    // -0.375, -0.125, 0.125 and 0.375.
    Shape stud = Cylinder(0.095f, 0.16f, 12);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j)
            m.Add(stud, main, {{-0.375f + 0.25f * static_cast<float>(i), 0.48f, -0.125f + 0.25f * static_cast<float>(j)}});
}

void Dice(ModelMesh& m, Color main) {
    m.Add(RoundedBox({0.8f, 0.8f, 0.8f}, 0.09f, 3), main);
    // Weighted brightness keeps the pips in contrast with the body: pure white gives 1.0 and gets
    // black pips, while a pure blue of (0, 0, 1) gives 0.11 and gets white ones.
    float luma = 0.3f * main.r + 0.59f * main.g + 0.11f * main.b;
    Color pip = luma > 0.55f ? kBlack.color : kWhite.color;
    Shape dot = Sphere(0.07f, 2);
    // Face k (1 to 6) on the axis with the pips of its number.
    struct Face { Vec3 normal, u, v; int count; };
    // Opposite faces add up to seven: 1 and 6 on y, 2 and 5 on z, 3 and 4 on x. The vectors u and
    // v span the face and carry the layout's two coordinates.
    const Face faces[] = {{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}, 1}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, 6},
                          {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}, 2}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 5},
                          {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 3},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 4}};
    // Indexed by count - 1, so the rows must stay in order from one pip to six.
    const std::vector<Vec2> layouts[] = {{{0, 0}},
                                         {{-1, -1}, {1, 1}},
                                         {{-1, -1}, {0, 0}, {1, 1}},
                                         {{-1, -1}, {1, 1}, {-1, 1}, {1, -1}},
                                         {{-1, -1}, {1, 1}, {-1, 1}, {1, -1}, {0, 0}},
                                         {{-1, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, 0}, {1, 0}}};
    for (const Face& f : faces)
        for (Vec2 p : layouts[f.count - 1]) {
            // The pip's centre lies on the face itself, 0.4 from the middle of the 0.8 cube. On
            // the six, the layout point (-1, 0) lands at (-0.2, -0.4, 0).
            Vec3 at = f.normal * 0.4f + f.u * (p.x * 0.2f) + f.v * (p.y * 0.2f);
            // Squashes the pip along the face normal only, so it rises 0.07 × 0.35 = 0.0245 from
            // the surface. This works without a turn because the normals all lie on an axis.
            Vec3 flat{std::abs(f.normal.x) > 0 ? 0.35f : 1.0f, std::abs(f.normal.y) > 0 ? 0.35f : 1.0f,
                      std::abs(f.normal.z) > 0 ? 0.35f : 1.0f};
            m.Add(dot, pip, {at, {}, flat});
        }
}

void BeachBall(ModelMesh& m, Color main) {
    Profile p;
    // Nine points trace a half circle of radius 0.5 from the bottom pole to the top one, in steps
    // of 22.5 degrees.
    for (int i = 0; i <= 8; ++i) {
        float a = (-90.0f + 22.5f * static_cast<float>(i)) * engine::kDegToRad;
        p.Smooth(std::cos(a) * 0.5f, std::sin(a) * 0.5f);
    }
    // Six wedges of 60 degrees close the ball. The number must stay even, or two wedges of the
    // same colour would meet where the circle closes.
    for (int k = 0; k < 6; ++k)
        m.Add(Lathe(p, 4, 60.0f * static_cast<float>(k), 60.0f * static_cast<float>(k + 1)),
              k % 2 == 0 ? main : kWhite.color);
    // The caps reach from 0.47 to 0.51, just past the poles at 0.5, and so cover the point where
    // the wedges meet.
    for (float side : {-1.0f, 1.0f}) m.Add(Cylinder(0.1f, 0.04f, 12), kYellow.color, {{0, side * 0.49f, 0}});
}

void SpinningTop(ModelMesh& m, Color main) {
    Profile p;
    p.Smooth(0, 0).Smooth(0.1f, 0.08f).Smooth(0.38f, 0.32f).Smooth(0.46f, 0.44f).Smooth(0.38f, 0.54f).Corner(0.1f, 0.6f).Corner(0, 0.6f);
    m.Add(Lathe(p, 20), main);
    // The ring's outer edge is at 0.44 + 0.05 = 0.49, so it stands out from the body, which is
    // 0.46 wide there.
    m.Add(Torus(0.44f, 0.05f, 24, 6), kWhite.color, {{0, 0.44f, 0}});
    m.Add(Cylinder(0.06f, 0.3f, 10), kWhite.color, {{0, 0.72f, 0}});
}

void Pawn(ModelMesh& m, Color main) {
    Profile p;
    // Profile points are radius and height. The line starts and ends on the axis, so this single
    // turned surface is closed at both ends.
    p.Corner(0, 0).Corner(0.36f, 0).Smooth(0.36f, 0.08f).Smooth(0.3f, 0.12f).Smooth(0.2f, 0.2f).Smooth(0.14f, 0.5f)
        .Corner(0.22f, 0.56f).Corner(0.12f, 0.62f).Smooth(0.17f, 0.7f).Smooth(0.18f, 0.8f).Smooth(0.12f, 0.92f).Smooth(0, 0.96f);
    m.Add(Lathe(p, 20), main);
}

void Rocket(ModelMesh& m, Color main) {
    Profile body;
    body.Corner(0, 0.05f).Corner(0.2f, 0.05f).Smooth(0.25f, 0.3f).Smooth(0.24f, 0.7f).Smooth(0.16f, 0.95f).Smooth(0, 1.1f);
    // The body takes the colour (so the rockets tell apart) and four broad
    // fins stand out either side (so it is no leaf or pod).
    m.Add(Lathe(body, 18), main);
    // The white nose follows the body's own curve slightly further out, 0.165 at y = 0.93 against
    // the body's 0.16 at 0.95, so that the body does not show through it.
    m.Add(Lathe(Profile().Smooth(0.165f, 0.93f).Smooth(0.1f, 1.03f).Smooth(0, 1.12f), 18), kWhite.color);
    // The fin's inner edge is at x = 0, on the rocket's axis, so its root is buried in the body
    // whichever way it is turned.
    Outline fin = {{0, 0}, {0.36f, -0.14f}, {0.34f, 0.06f}, {0, 0.42f}};
    for (int k = 0; k < 4; ++k)
        m.Add(Extrude(fin, 0.05f), kWhite.color, {{0, 0.05f, 0}, {0, 90.0f * static_cast<float>(k), 0}, {1, 1, 1}});
    m.Add(Cylinder(0.09f, 0.06f, 14), kSky.color, {{0, 0.62f, -0.23f}, {90, 0, 0}});
    m.Add(Cone(0.12f, 0.18f, 10), kOrange.color, {{0, -0.02f, 0}, {180, 0, 0}});
}

void ToyCar(ModelMesh& m, Color main) {
    m.Add(RoundedBox({1.0f, 0.28f, 0.5f}, 0.1f, 2), main, {{0, 0.26f, 0}});
    m.Add(RoundedBox({0.52f, 0.26f, 0.44f}, 0.1f, 2), Shade(main, 1.2f), {{-0.05f, 0.48f, 0}});
    // The glass is shorter and lower than the cabin but 0.46 deep against 0.44, so it shows only
    // as side windows.
    m.Add(RoundedBox({0.42f, 0.18f, 0.46f}, 0.05f, 1), kSky.color, {{-0.05f, 0.5f, 0}});
    Shape wheel = Cylinder(0.14f, 0.1f, 14);
    for (float x : {-0.3f, 0.3f})
        for (float z : {-0.25f, 0.25f}) m.Add(wheel, kBlack.color, {{x, 0.14f, z}, {90, 0, 0}});
    for (float z : {-0.15f, 0.15f}) m.Add(Sphere(0.05f, 2), kYellow.color, {{0.5f, 0.28f, z}});
}

// A bunch of three balloons whose strings meet below: no lone round thing
// on a stick, which a lollipop or a frying pan also is.
void Balloon(ModelMesh& m, Color main) {
    Profile p;
    p.Smooth(0, 0).Smooth(0.14f, 0.06f).Smooth(0.32f, 0.25f).Smooth(0.38f, 0.5f).Smooth(0.32f, 0.72f).Smooth(0.16f, 0.84f).Smooth(0, 0.87f);
    Shape balloon = Lathe(p, 16), knot = Cone(0.06f, 0.08f, 8);
    const Vec3 knotAt = {0, -0.55f, 0};
    const float lean[] = {28, 0, -28};
    for (int k = 0; k < 3; ++k) {
        engine::Quat turn = engine::Quat::Euler(0, 0, lean[k]);
        // Each balloon leans about the origin, not about the knot where the strings meet. The
        // middle one sits 0.12 further out, its base at y = 0.22 when upright, so that it rises
        // above its neighbours.
        Vec3 base = turn * Vec3{0, 0.1f + (k == 1 ? 0.12f : 0), 0};
        m.Add(balloon, k == 1 ? main : Shade(main, 0.88f), {base, {0, 0, lean[k]}});
        m.Add(knot, main, {base - turn * Vec3{0, 0.03f, 0}, {180, 0, lean[k]}});
        // The string starts 0.06 below the balloon along the balloon's own leaning axis, inside
        // the small cone, and runs straight to the shared knot.
        std::vector<Vec3> string = {base - turn * Vec3{0, 0.06f, 0}, knotAt};
        m.Add(Tube(string, {0.018f, 0.018f}, 5), kWhite.color);
    }
    m.Add(Tube({knotAt, knotAt + Vec3{0.04f, -0.16f, 0}, knotAt + Vec3{-0.02f, -0.3f, 0}}, {0.02f, 0.02f, 0.02f}, 5), kWhite.color);
}

void YoYo(ModelMesh& m, Color main) {
    Profile half;
    half.Corner(0, 0.04f).Corner(0.12f, 0.04f).Smooth(0.4f, 0.12f).Smooth(0.46f, 0.24f).Corner(0.43f, 0.32f).Corner(0, 0.32f);
    Shape s = Lathe(half, 26);
    m.Add(s, main, {{}, {90, 0, 0}});
    // The same half mirrored along its axis before the turn. The halves start 0.04 from the
    // middle, which leaves a groove 0.08 wide for the axle below to fill.
    m.Add(s, main, {{}, {90, 0, 0}, {1, -1, 1}});
    m.Add(Cylinder(0.12f, 0.08f, 14), kWhite.color, {{}, {90, 0, 0}});
    // At 0.65 long it reaches 0.325 either way, just past the faces at 0.32, so one cylinder gives
    // both sides their centre disc.
    m.Add(Cylinder(0.16f, 0.65f, 16), Shade(main, 1.4f), {{}, {90, 0, 0}});
    // The string leaves the groove sideways and ends in a finger loop.
    m.Add(Cylinder(0.025f, 0.2f, 6), kWhite.color, {{0.55f, 0, 0}, {0, 0, 90}});
    m.Add(Torus(0.06f, 0.025f, 12, 5), kWhite.color, {{0.7f, 0, 0}});
}

}  // namespace

std::vector<Silhouette> ToySilhouettes() {
    return {
        {"duck", Duck, rest::kFaceUp, 0.48f, Finish::Plastic, {kYellow, kPink, kRed}},
        {"teddy", Teddy, rest::kFaceUp, 0.52f, Finish::Soft, {kBrown, kWhite, kBlue, kYellow}},
        {"brick", Brick, rest::kFaceUp, 0.5f, Finish::Plastic, {kRed, kBlue, kYellow}},
        {"dice", Dice, {0, 20, 0}, 0.44f, Finish::Plastic, {kWhite, kBlue, kBlack}},
        {"ball", BeachBall, {25, 0, 0}, 0.46f, Finish::Plastic, {kBlue}},
        {"top", SpinningTop, rest::kFaceUp, 0.46f, Finish::Glossy, {kRed, kBlue, kWhite}},
        {"pawn", Pawn, {90, 0, -30}, 0.5f, Finish::Glossy, {kWhite, kBlack, kBlue, kYellow}},
        {"rocket", Rocket, rest::kLyingDiagonal, 0.56f, Finish::Plastic, {kRed, kBlue}},
        {"car", ToyCar, {35, 0, 0}, 0.52f, Finish::Plastic, {kRed, kBlue, kWhite}},
        {"balloon", Balloon, {90, 0, -20}, 0.52f, Finish::Glossy, {kRed, kBlue, kYellow}},
        {"yoyo", YoYo, rest::kUpright, 0.44f, Finish::Plastic, {kRed, kBlue}},
    };
}

}  // namespace game::content

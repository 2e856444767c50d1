/*
 * Models fruit and vegetables in code: each builder puts together solids, turned profiles, tubes
 * and extruded outlines, and adds them to the mesh it is given, each part with its colour and
 * placement. The main colour comes in as an argument, while stalks, leaves and seeds take fixed
 * palette colours. The builders share no mutable state, and parts simply overlap, so a part's
 * hand-set position depends on the size of its neighbours. FruitSilhouettes is the way out of the
 * file: its table pairs each name with a builder, a resting rotation, a finish and a list of
 * colours.
 */
#include <array>
#include <algorithm>

#include "game/content/model_family.h"

namespace game::content {

using namespace family;

namespace {

constexpr Color kStem = kBrown.color;
constexpr Color kLeaf = kGreen.color;

// The outline is scaled by half of `length` in x and y, but by a fixed 0.5 in z, so a longer leaf
// gets wider and not thicker: the 0.08 slab is always 0.04 deep. `at` is the leaf's middle, not
// its base, as the crown of the pineapple relies on.
void AddLeaf(ModelMesh& m, Vec3 at, Vec3 euler, float length) {
    m.Add(Extrude(Leaf(0.42f), 0.08f, 0.02f), kLeaf, {at, euler, {length * 0.5f, length * 0.5f, 0.5f}});
}

// A round fruit turned from its profile, with a stalk leaning out of the
// top and a leaf beside it.
struct StalkFruitShape {
    // Fill all eight points. A shorter list would still compile, with default points at the end,
    // and StalkFruit takes the last one as the top.
    std::array<engine::Vec2, 8> profile;  // (radius, height), bottom to top
    int segments;
    float lean;        // stalk, degrees
    float leafLength;
    engine::Vec3 leafAt;     // above the top of the profile
    engine::Vec3 leafEuler;
};

// The apple sits upright (on its side it would roll), so its leaf lies out
// flat past the rim, where it shows from above.
constexpr StalkFruitShape kApple{
    {{{0, 0.05f}, {0.26f, 0}, {0.44f, 0.1f}, {0.52f, 0.32f}, {0.5f, 0.58f}, {0.38f, 0.78f}, {0.16f, 0.8f}, {0, 0.7f}}},
    24, 12, 0.5f, {0, 0.12f, 0.42f}, {80, 0, 0}};
// The pear lies on its side, its leaf standing beside the stalk.
constexpr StalkFruitShape kPear{
    {{{0, 0.02f}, {0.3f, 0.04f}, {0.46f, 0.22f}, {0.44f, 0.44f}, {0.3f, 0.62f}, {0.22f, 0.82f}, {0.14f, 0.98f}, {0, 1.02f}}},
    22, 15, 0.26f, {0.15f, 0.1f, 0}, {0, 0, -55}};

// Taking the shape as a template argument gives each fruit its own plain function of mesh and
// colour, which is the form the table holds. The argument binds by reference, so a shape must be a
// constant with static storage, like kApple.
template <const StalkFruitShape& S>
void StalkFruit(ModelMesh& m, Color main) {
    Profile p;
    for (engine::Vec2 v : S.profile) p.Smooth(v.x, v.y);
    m.Add(Lathe(p, S.segments), main);
    // This is the height on the axis, not the highest point. The apple's rim reaches 0.8 but its
    // last point is 0.7, so the stalk, 0.26 long and centred 0.08 higher, runs from about 0.65 to
    // 0.91 and grows out of the dimple.
    float top = S.profile.back().y;
    m.Add(Cylinder(0.035f, 0.26f, 8), kStem, {{0.03f, top + 0.08f, 0}, {0, 0, -S.lean}});
    AddLeaf(m, S.leafAt + Vec3{0, top, 0}, S.leafEuler, S.leafLength);
}

void Banana(ModelMesh& m, Color main) {
    std::vector<Vec3> path;
    std::vector<float> radius;
    const int n = 14;
    for (int i = 0; i <= n; ++i) {
        float t = static_cast<float>(i) / n;
        // The spine is a 120 degree arc of radius 1 round (0, 0.5). The middle lies at y -0.5 and
        // both ends at y 0, x about -0.87 and 0.87, so the fruit curves upwards at the tips.
        float a = (-60.0f + 120.0f * t) * engine::kDegToRad;
        path.push_back({std::sin(a) * 1.0f, -std::cos(a) * 1.0f + 0.5f, 0});
        // sin(pi) comes out a hair below zero in floats; pow of it would be NaN.
        radius.push_back(0.03f + 0.17f * std::pow(std::max(0.0f, std::sin(t * engine::kPi)), 0.7f));
    }
    m.Add(Tube(path, radius, 7), main);
    // The stalk goes on the last path point, the +x end, and the dark tip on the first. Both
    // follow the arc if its angles change.
    m.Add(Cylinder(0.05f, 0.14f, 6), kChocolate.color, {path.back() + Vec3{0.04f, 0.03f, 0}, {0, 0, -50}});
    m.Add(Sphere(0.04f, 2), kChocolate.color, {path.front()});
}

void Cherries(ModelMesh& m, Color main) {
    for (float side : {-1.0f, 1.0f}) {
        m.Add(Sphere(0.26f, 4), main, {{side * 0.28f, 0.26f, 0}});
        // The stalk starts at 0.48, inside a cherry whose top is at 0.52, so no gap shows. Both
        // stalks end at (0, 1.1), where the leaf hides the join. The tube takes one radius for
        // each path point.
        m.Add(Tube({{side * 0.28f, 0.48f, 0}, {side * 0.2f, 0.8f, 0}, {side * 0.05f, 1.05f, 0}, {0, 1.1f, 0}},
                   {0.025f, 0.025f, 0.025f, 0.025f}, 6),
              kStem);
    }
    AddLeaf(m, {0.18f, 1.12f, 0}, {0, 0, -60}, 0.42f);
}

// A sprig on top, two leaves spread either way, so the round fruit does not
// read as a ball.
void Citrus(ModelMesh& m, Color main) {
    m.Add(Sphere(0.5f, 5), main, {{}, {}, {1, 0.92f, 1}});
    // The squashed fruit tops out at 0.46 and the sprig spans 0.42 to 0.58, so its foot is buried.
    m.Add(Cylinder(0.035f, 0.16f, 6), kStem, {{0, 0.5f, 0}});
    AddLeaf(m, {0.2f, 0.6f, 0}, {0, 0, -70}, 0.42f);
    AddLeaf(m, {-0.17f, 0.62f, 0}, {0, 0, 55}, 0.34f);
}

void Lemon(ModelMesh& m, Color main) {
    m.Add(Sphere(0.5f, 5), main, {{}, {}, {1, 0.72f, 0.72f}});
    // The small end knobs sit on the tips of the body at x -0.5 and 0.5, half sunk into it, and
    // lengthen the lemon to 0.62 each way.
    for (float side : {-1.0f, 1.0f}) m.Add(Sphere(0.12f, 3), main, {{side * 0.5f, 0, 0}, {}, {1, 0.8f, 0.8f}});
}

void Strawberry(ModelMesh& m, Color main) {
    Profile p;
    p.Smooth(0, 0).Smooth(0.18f, 0.12f).Smooth(0.36f, 0.42f).Smooth(0.44f, 0.7f).Smooth(0.34f, 0.88f).Smooth(0, 0.92f);
    m.Add(Lathe(p, 20), main);
    Shape seed = Sphere(0.025f, 1);
    for (int ring = 0; ring < 3; ++ring)
        for (int k = 0; k < 6; ++k) {
            // Each ring is turned 30 degrees from the one below, so seeds stand over the gaps and
            // not in columns.
            float a = (60.0f * static_cast<float>(k) + 30.0f * static_cast<float>(ring)) * engine::kDegToRad;
            float y = 0.28f + 0.2f * static_cast<float>(ring);
            // The ring radius widens with height, 0.3, 0.365, 0.43, to keep the seeds near the
            // skin of the profile above. Change the two together.
            float r = 0.3f + 0.065f * static_cast<float>(ring);
            m.Add(seed, kYellow.color, {{std::cos(a) * r, y, std::sin(a) * r}});
        }
    // The star is extruded along z, so the quarter turn about x lays it flat on the top of the
    // berry at 0.92.
    m.Add(Extrude(Star(6, 0.3f, 0.1f), 0.05f), kLeaf, {{0, 0.92f, 0}, {90, 0, 0}});
    m.Add(Cylinder(0.03f, 0.16f, 6), kDarkGreen.color, {{0, 1.0f, 0}});
}

void Grapes(ModelMesh& m, Color main) {
    // Grapes in each row, top to bottom. The loop below has the row count 5 written out, so change
    // both.
    const int rows[] = {4, 3, 3, 2, 1};
    Shape grape = Sphere(0.15f, 3);
    for (int r = 0; r < 5; ++r)
        for (int k = 0; k < rows[r]; ++k) {
            // Centres the row on x 0: four grapes land at -0.39, -0.13, 0.13 and 0.39. The 0.26
            // step is less than the 0.3 diameter, so neighbours overlap into one bunch.
            float x = (static_cast<float>(k) - static_cast<float>(rows[r] - 1) * 0.5f) * 0.26f;
            // Grapes alternate in depth, and the same parity picks the shade below, so touching
            // grapes in a row stay distinct.
            float z = (r + k) % 2 == 0 ? 0.06f : -0.06f;
            m.Add(grape, Shade(main, (r + k) % 2 == 0 ? 1.0f : 0.85f), {{x, 0.9f - 0.2f * static_cast<float>(r), z}});
        }
    m.Add(Cylinder(0.03f, 0.25f, 6), kStem, {{0.02f, 1.15f, 0}, {0, 0, -10}});
    AddLeaf(m, {0.2f, 1.12f, 0}, {0, 0, -70}, 0.36f);
}

void Watermelon(ModelMesh& m, Color main) {
    // Rind, pith and flesh are half discs, turned 180 degrees so the round side hangs down. Each
    // smaller one is 0.01 thicker, so it stands 0.005 proud on both faces; at equal depth the
    // faces would coincide and flicker.
    m.Add(Extrude(Wedge(1.0f, 180, 16), 0.3f, 0.03f), kDarkGreen.color, {{}, {0, 0, 180}});
    m.Add(Extrude(Wedge(0.92f, 180, 16), 0.31f), kCream.color, {{}, {0, 0, 180}});
    m.Add(Extrude(Wedge(0.85f, 180, 16), 0.32f), main, {{}, {0, 0, 180}});
    for (int k = 0; k < 7; ++k) {
        float a = (-66.0f + 22.0f * static_cast<float>(k)) * engine::kDegToRad;
        float r = k % 2 == 0 ? 0.6f : 0.45f;
        // The seeds lie on the front of the flesh, whose half depth is 0.16. Alternate distances
        // of 0.6 and 0.45 keep them well inside its 0.85 radius.
        m.Add(Sphere(0.04f, 2), kBlack.color, {{std::sin(a) * r, -std::cos(a) * r, -0.16f}, {}, {0.7f, 1.2f, 0.5f}});
    }
}

void Pineapple(ModelMesh& m, Color main) {
    m.Add(Faceted(Sphere(0.42f, 3)), main, {{}, {}, {1, 1.3f, 1}});
    // A crown of leaves fanning out wide, as a pineapple is drawn.
    const float fan[][2] = {{-60, 0.55f}, {-32, 0.7f}, {0, 0.8f}, {32, 0.7f}, {60, 0.55f}};
    for (const auto& leaf : fan) {
        float a = leaf[0] * engine::kDegToRad;
        // The direction a leaf points once it is turned by its angle about z. Moving its middle
        // half a length along this brings every leaf base to (0, 0.55), just on top of the body:
        // the -60 degree leaf is centred near (0.24, 0.69).
        Vec3 along{-std::sin(a), std::cos(a), 0};
        AddLeaf(m, Vec3{0, 0.55f, 0} + along * (leaf[1] * 0.5f), {0, 0, leaf[0]}, leaf[1]);
    }
}

void Carrot(ModelMesh& m, Color main) {
    Profile p;
    p.Smooth(0, 0).Smooth(0.06f, 0.2f).Smooth(0.14f, 0.7f).Smooth(0.18f, 0.96f).Corner(0.15f, 1.04f).Corner(0, 1.04f);
    m.Add(Lathe(p, 14), main);
    // Turning each leaf 60 degrees further about y, with leans of -25, 0 and 25, spreads the tuft
    // out of a single plane.
    for (int k = 0; k < 3; ++k) AddLeaf(m, {0, 1.22f, 0}, {0, 60.0f * static_cast<float>(k), -25.0f + 25.0f * static_cast<float>(k)}, 0.4f);
}

void Mushroom(ModelMesh& m, Color main) {
    Profile cap;
    cap.Corner(0, 0.45f).Smooth(0.48f, 0.42f).Smooth(0.52f, 0.5f).Smooth(0.44f, 0.7f).Smooth(0.24f, 0.85f).Smooth(0, 0.9f);
    m.Add(Lathe(cap, 22), main);
    Profile stalk;
    // The stalk reaches 0.46, a little above the underside of the cap, so the two join without a
    // gap.
    stalk.Corner(0, 0).Smooth(0.2f, 0.02f).Smooth(0.16f, 0.25f).Corner(0.18f, 0.46f).Corner(0, 0.46f);
    m.Add(Lathe(stalk, 14), kCream.color);
    // Heights are set by hand to follow the curve of the cap; a new cap profile needs new spots.
    const Vec3 spots[] = {{0, 0.88f, 0}, {0.3f, 0.74f, 0.1f}, {-0.22f, 0.76f, 0.24f}, {-0.1f, 0.74f, -0.32f}, {0.2f, 0.7f, -0.3f}};
    for (Vec3 s : spots) m.Add(Sphere(0.07f, 2), kWhite.color, {s, {}, {1, 0.4f, 1}});
}

// Fat at the bottom and bending over towards the stalk, as eggplants grow.
void Eggplant(ModelMesh& m, Color main) {
    std::vector<Vec3> path;
    std::vector<float> radius;
    // One radius for each of the nine path points. The leading 0 closes the bottom.
    const float r[] = {0, 0.3f, 0.4f, 0.39f, 0.33f, 0.25f, 0.19f, 0.15f, 0.14f};
    for (int i = 0; i <= 8; ++i) {
        float t = static_cast<float>(i) / 8.0f;
        // The sideways shift grows with the square of the height, so the bottom stays upright and
        // the top leans. At t 1 the slope is 0.7, an angle of about 35 degrees, which is why the
        // cap and stalk below are turned by -35.
        path.push_back({0.35f * t * t, t, 0});
        radius.push_back(r[i]);
    }
    m.Add(Tube(path, radius, 16), main);
    Vec3 top = path.back();
    m.Add(Extrude(Star(5, 0.24f, 0.1f), 0.06f), kLeaf, {top + Vec3{0.02f, 0, 0}, {90, 0, -35}});
    m.Add(Cylinder(0.05f, 0.2f, 8), kLeaf, {top + Vec3{0.1f, 0.08f, 0}, {0, 0, -35}});
}

}  // namespace

// The builders have internal linkage, so a new one stays out of reach until it has a row here.
// Rows with a first angle of 90 tip a model built standing along y onto its side.
std::vector<Silhouette> FruitSilhouettes() {
    return {
        {"apple", StalkFruit<kApple>, rest::kUpright, 0.48f, Finish::Glossy, {kRed, kYellow}},
        {"pear", StalkFruit<kPear>, {90, 0, -30}, 0.5f, Finish::Glossy, {kLime, kDarkRed}},
        {"banana", Banana, {90, 0, 25}, 0.56f, Finish::Glossy, {kYellow, kRed}},
        {"cherries", Cherries, rest::kFaceUp, 0.48f, Finish::Glossy, {kRed}},
        {"citrus", Citrus, rest::kFaceUp, 0.46f, Finish::Glossy, {kOrange}},
        {"lemon", Lemon, rest::kFaceUp, 0.48f, Finish::Glossy, {kYellow}},
        {"strawberry", Strawberry, rest::kFaceUp, 0.46f, Finish::Glossy, {kRed, kCream}},
        {"grapes", Grapes, rest::kFaceUp, 0.5f, Finish::Glossy, {kPurple, kLime, kDarkRed}},
        {"watermelon", Watermelon, rest::kFaceUp, 0.54f, Finish::Glossy, {kRed}},
        {"pineapple", Pineapple, {90, 0, -25}, 0.56f, Finish::Soft, {kYellow}},
        {"carrot", Carrot, rest::kLyingDiagonal, 0.54f, Finish::Soft, {kOrange, kPurple}},
        {"mushroom", Mushroom, {90, 0, -25}, 0.46f, Finish::Soft, {kRed, kWhite}},
        {"eggplant", Eggplant, {90, 0, -30}, 0.52f, Finish::Glossy, {kPurple}},
    };
}

}  // namespace game::content

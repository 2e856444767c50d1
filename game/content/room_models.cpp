/*
 * Builds household things as flat outlines and simple solids, and lists them in a table with their
 * pose, finish and colours. The builders keep no state: each appends its parts to the mesh passed
 * in, using `main` for the body and fixed palette colours or shades of `main` for the trim.
 */
#include "game/content/model_family.h"

namespace game::content {

using namespace family;

namespace {

void Ladder(ModelMesh& m, Color main) {
    for (float x : {-0.26f, 0.26f}) m.Add(RoundedBox({0.08f, 1.3f, 0.08f}, 0.03f, 1), main, {{x, 0, 0}, {0, 0, x > 0 ? -4.0f : 4.0f}});
    // Rungs are 0.24 apart and centred on the origin: k = 0, 2 and 4 give y -0.48, 0 and 0.48.
    for (int k = 0; k < 5; ++k) m.Add(Box({0.5f - 0.03f * static_cast<float>(k), 0.06f, 0.06f}), main, {{0, -0.48f + 0.24f * static_cast<float>(k), 0}});
}

void Chair(ModelMesh& m, Color main) {
    // The side view as one closed outline: rear leg, underside of the seat, front leg, top of the
    // seat, then the back.
    Outline chair = {{-0.3f, -0.6f}, {-0.2f, -0.6f}, {-0.2f, -0.06f}, {0.22f, -0.06f}, {0.22f, -0.6f}, {0.32f, -0.6f}, {0.32f, 0.06f},
                     {-0.2f, 0.06f}, {-0.2f, 0.7f}, {-0.3f, 0.7f}};
    m.Add(Extrude(chair, 0.3f, 0.03f), main);
    m.Add(Extrude(RoundedRect(0.28f, 0.36f, 0.06f), 0.1f), Shade(main, 1.3f), {{-0.3f, 0.38f, 0}, {0, 0, 0}, {0.4f, 1, 1}});
}

void Comb(ModelMesh& m, Color main) {
    m.Add(Extrude(RoundedRect(1.2f, 0.2f, 0.08f), 0.08f, 0.02f), main, {{0, 0.2f, 0}});
    for (int k = 0; k < 12; ++k) {
        float x = -0.52f + 0.095f * static_cast<float>(k);
        float len = k < 5 ? 0.32f : 0.26f;
        // A tooth's centre lies half its length below 0.1, the lower edge of the spine, so both
        // lengths start at the spine: 0.32 reaches down to -0.22 and 0.26 to -0.16.
        m.Add(Extrude(RoundedRect(0.05f, len, 0.02f), 0.07f), main, {{x, 0.1f - len * 0.5f, 0}});
    }
}

void Lamp(ModelMesh& m, Color main) {
    m.Add(Extrude({{-0.36f, 0.0f}, {0.36f, 0.0f}, {0.22f, 0.42f}, {-0.22f, 0.42f}}, 0.3f, 0.04f), main, {{0, 0.2f, 0}});
    m.Add(Box({0.06f, 0.56f, 0.06f}), kGold.color, {{0, -0.1f, 0}});
    m.Add(Extrude(RoundedRect(0.46f, 0.1f, 0.04f), 0.2f), kGold.color, {{0, -0.42f, 0}});
    m.Add(Stroke({{0.14f, 0.18f}, {0.14f, 0.02f}}, 0.025f, 0.04f), kGold.color);
    // The bead's top at 0.03 covers the cord's lower end at 0.02.
    m.Add(Sphere(0.03f, 2), kGold.color, {{0.14f, 0.0f, 0}});
}

void Teacup(ModelMesh& m, Color main) {
    Outline cup = {{-0.34f, 0.3f}, {0.34f, 0.3f}};
    std::vector<Vec2> bowl = Arc({0, 0.3f}, 0.34f, 0.42f, 0, -180, 12);
    // The arc starts and ends on the two rim points already in `cup`, so its first and last points
    // are dropped to avoid duplicates.
    cup.insert(cup.end(), bowl.begin() + 1, bowl.end() - 1);
    m.Add(Extrude(cup, 0.28f, 0.05f), main);
    m.Add(Stroke(Arc({0.38f, 0.1f}, 0.12f, 0.13f, -80, 80, 8), 0.06f, 0.12f), main);
    m.Add(Extrude(RoundedRect(1.0f, 0.08f, 0.04f), 0.34f), Shade(main, 1.3f), {{0, -0.16f, 0}});
    // Heart() is about 2 wide, so 0.1 makes it 0.2. Z keeps its scale, and the depth of 0.3
    // against the cup's 0.28 lets the heart show on the surface.
    m.Add(Extrude(Heart(24), 0.3f), kWhite.color, {{0, 0.08f, 0}, {}, {0.1f, 0.1f, 1}});
}

}  // namespace

// The ladder and the comb carry their own angles, which add a turn of their own to the 90 degrees
// about X.
std::vector<Silhouette> RoomSilhouettes() {
    return {
        {"ladder", Ladder, {90, 0, -25}, 0.56f, Finish::Plastic, {kBrown}},
        {"chair", Chair, rest::kFaceUp, 0.5f, Finish::Plastic, {kRed, kBlue, kYellow, kWhite}},
        {"comb", Comb, {90, 0, 20}, 0.56f, Finish::Plastic, {kPink}},
        {"lamp", Lamp, rest::kFaceUp, 0.5f, Finish::Soft, {kRed, kBlue, kWhite}},
        {"teacup", Teacup, rest::kFaceUp, 0.52f, Finish::Ceramic, {kPink, kYellow}},
    };
}

}  // namespace game::content

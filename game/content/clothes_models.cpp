/*
 * Builds garments and accessories from a few overlapping parts, and lists them in a table with
 * pose, finish and colours. A builder receives a mesh and one main colour and appends its slabs,
 * strokes or spheres; many second-tone parts take their colour from Trim. Extruded parts are
 * centred on z = 0 with the front towards -Z, so a detail shows where its slab is thicker than the
 * one it overlaps. The table holds the builder functions themselves, so making it builds no mesh.
 */
#include "game/content/model_family.h"

namespace game::content {

using namespace family;

namespace {

// Stripe or trim: a paler or darker band of the garment's own colour.
Color Trim(Color c) {
    // The weights sum to 1, so channels in 0 to 1 keep luma in that range. Pure yellow gives 0.89
    // and takes the factor 0.75; pure red gives 0.3 and takes 1.45.
    float luma = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return luma > 0.6f ? Shade(c, 0.75f) : Shade(c, 1.45f);
}

void TShirt(ModelMesh& m, Color main) {
    Outline shirt = {{-0.36f, -0.6f}, {0.36f, -0.6f}, {0.36f, 0.22f}, {0.5f, 0.1f}, {0.66f, 0.32f}, {0.36f, 0.6f},
                     {0.14f, 0.6f}, {0.08f, 0.5f}, {0, 0.48f}, {-0.08f, 0.5f}, {-0.14f, 0.6f}, {-0.36f, 0.6f},
                     {-0.66f, 0.32f}, {-0.5f, 0.1f}, {-0.36f, 0.22f}};
    m.Add(Extrude(shirt, 0.14f, 0.04f), main);
    // The star's front lies at -0.08 - 0.01 = -0.09, which is 0.02 in front of the shirt's face at
    // -0.07.
    m.Add(Extrude(Star(5, 0.16f, 0.07f), 0.16f, 0.02f), Trim(main), {{0, 0, -0.01f}});
}

void Sock(ModelMesh& m, Color main) {
    Outline sock = {{-0.16f, 0.6f}, {-0.16f, -0.18f}};
    std::vector<Vec2> heel = Arc({0.02f, -0.2f}, 0.2f, 0.26f, 180, 270, 6);
    // Skips the arc's first point: at 180 degrees it is (-0.18, -0.2), almost on top of the corner
    // (-0.16, -0.18). So short an edge would restrict how far Extrude can move the corner for the
    // bevel.
    sock.insert(sock.end(), heel.begin() + 1, heel.end());
    std::vector<Vec2> toe = Arc({0.4f, -0.28f}, 0.18f, 0.18f, -90, 90, 8);
    sock.insert(sock.end(), toe.begin(), toe.end());
    sock.insert(sock.end(), {{0.16f, -0.1f}, {0.16f, 0.6f}});
    m.Add(Extrude(sock, 0.16f, 0.05f), main);
    m.Add(Extrude(RoundedRect(0.38f, 0.14f, 0.04f), 0.18f, 0.03f), Trim(main), {{0, 0.56f, 0}});
    m.Add(Extrude(Circle(0.12f, 12), 0.18f, 0.03f), Trim(main), {{0.42f, -0.28f, 0}});
}

void Mitten(ModelMesh& m, Color main) {
    m.Add(Extrude(RoundedRect(0.5f, 0.72f, 0.24f, 5), 0.18f, 0.05f), main, {{0, 0.06f, 0}});
    m.Add(Extrude(RoundedRect(0.18f, 0.36f, 0.09f, 4), 0.16f, 0.04f), main, {{0.3f, -0.02f, 0}, {0, 0, -35}});
    m.Add(Extrude(RoundedRect(0.56f, 0.16f, 0.06f), 0.2f, 0.03f), Trim(main), {{0, -0.34f, 0}});
}

void Boot(ModelMesh& m, Color main) {
    Outline boot = {{-0.24f, 0.6f}, {-0.24f, -0.4f}, {0.58f, -0.4f}, {0.58f, -0.22f}, {0.44f, -0.08f}, {0.12f, -0.06f}, {0.12f, 0.6f}};
    m.Add(Extrude(boot, 0.2f, 0.05f), main);
    // The sole runs from x = -0.26 to 0.6, jutting 0.02 past the boot at both ends, and overlaps
    // its bottom by 0.01.
    m.Add(Extrude(RoundedRect(0.86f, 0.1f, 0.03f), 0.22f, 0.02f), kBlack.color, {{0.17f, -0.44f, 0}});
    m.Add(Extrude(RoundedRect(0.42f, 0.12f, 0.04f), 0.22f, 0.02f), Trim(main), {{-0.06f, 0.58f, 0}});
}

void BowTie(ModelMesh& m, Color main) {
    for (float side : {-1.0f, 1.0f}) {
        // Mirroring by side also reverses the winding; Extrude turns a clockwise outline round, so
        // both wings may use the same point order.
        Outline wing = {{0, 0.1f}, {side * 0.62f, 0.36f}, {side * 0.7f, 0}, {side * 0.62f, -0.36f}, {0, -0.1f}};
        m.Add(Extrude(wing, 0.14f, 0.04f), main);
    }
    m.Add(Extrude(RoundedRect(0.22f, 0.3f, 0.06f), 0.2f, 0.03f), Trim(main));
}

void Glasses(ModelMesh& m, Color main) {
    for (float side : {-1.0f, 1.0f}) {
        m.Add(Stroke(Circle(0.26f, 20, {side * 0.36f, 0}), 0.08f, 0.08f, true), main);
        m.Add(Extrude(Circle(0.22f, 18), 0.02f), Shade(main, 1.5f), {{side * 0.36f, 0, 0.01f}});
        m.Add(Stroke({{side * 0.62f, 0.06f}, {side * 0.78f, 0.14f}, {side * 0.82f, -0.06f}}, 0.06f, 0.06f), main);
    }
    m.Add(Stroke({{-0.12f, 0.04f}, {0, 0.1f}, {0.12f, 0.04f}}, 0.06f, 0.06f), main);
}

// A party hat: a striped cone with a bobble on top and a frill round the rim.
void PartyHat(ModelMesh& m, Color main) {
    m.Add(Extrude({{-0.36f, -0.5f}, {0.36f, -0.5f}, {0, 0.5f}}, 0.18f, 0.04f), main);
    for (int k = 0; k < 3; ++k) {
        float y = -0.32f + 0.26f * static_cast<float>(k);
        // Half the hat's width at height y: 0.36 at the rim (-0.5), 0 at the tip (0.5). The lowest
        // stripe, y = -0.32, gets about 0.295.
        float half = 0.36f * (0.5f - y) / 1.0f;
        m.Add(Extrude({{-half, y - 0.05f}, {half, y - 0.05f}, {half * 0.86f, y + 0.05f}, {-half * 0.86f, y + 0.05f}}, 0.2f), Trim(main));
    }
    for (int k = 0; k < 7; ++k) m.Add(Sphere(0.07f, 2), Trim(main), {{-0.36f + 0.12f * static_cast<float>(k), -0.52f, 0}});
    m.Add(Sphere(0.12f, 3), kWhite.color, {{0, 0.56f, 0}});
}

void Dress(ModelMesh& m, Color main) {
    Outline dress = {{-0.16f, 0.6f}, {-0.22f, 0.2f}, {-0.56f, -0.6f}, {0.56f, -0.6f}, {0.22f, 0.2f}, {0.16f, 0.6f},
                     {0.06f, 0.6f}, {0, 0.5f}, {-0.06f, 0.6f}};
    m.Add(Extrude(dress, 0.14f, 0.04f), main);
    m.Add(Extrude(RoundedRect(0.5f, 0.08f, 0.03f), 0.16f, 0.02f), Trim(main), {{0, 0.18f, 0}});
    m.Add(Extrude(RoundedRect(1.14f, 0.08f, 0.03f), 0.16f, 0.02f), Trim(main), {{0, -0.56f, 0}});
}

}  // namespace

std::vector<Silhouette> ClothesSilhouettes() {
    return {
        {"shirt", TShirt, rest::kFaceUp, 0.54f, Finish::Soft, {kRed, kBlue, kYellow, kWhite}},
        {"sock", Sock, rest::kFaceUp, 0.5f, Finish::Soft, {kRed, kBlue}},
        {"mitten", Mitten, rest::kFaceUp, 0.48f, Finish::Soft, {kRed, kBlue, kWhite, kYellow}},
        {"boot", Boot, rest::kFaceUp, 0.52f, Finish::Plastic, {kWhite}},
        {"bowTie", BowTie, rest::kFaceUp, 0.54f, Finish::Soft, {kRed, kBlue, kYellow}},
        {"glasses", Glasses, rest::kFaceUp, 0.56f, Finish::Plastic, {kBlack, kBlue, kWhite}},
        {"partyHat", PartyHat, rest::kFaceUp, 0.5f, Finish::Soft, {kRed, kBlue}},
        {"dress", Dress, rest::kFaceUp, 0.52f, Finish::Soft, {kBlue, kWhite}},
    };
}

}  // namespace game::content

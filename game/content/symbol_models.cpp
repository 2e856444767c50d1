/*
 * Symbols are assembled from overlapping extruded outlines, with differences in depth deciding
 * which part shows in front. SymbolSilhouettes lists the builders with colours that include lone
 * and alternative choices; where a builder adds a fixed accent, it has to stand out from whichever
 * main colour it is given.
 */
#include "game/content/model_family.h"

namespace game::content {

using namespace family;

namespace {

void Spade(ModelMesh& m, Color main) {
    // Half a turn points the heart's tip upwards. The halving leaves Z at 1, so the heart keeps
    // the 0.2 depth of the stem.
    m.Add(Extrude(Heart(36), 0.2f, 0.06f), main, {{0, 0.14f, 0}, {0, 0, 180}, {0.5f, 0.5f, 1}});
    m.Add(Extrude({{0, 0.0f}, {0.2f, -0.5f}, {-0.2f, -0.5f}}, 0.2f, 0.04f), main, {{0, -0.12f, 0}});
}

void Lips(ModelMesh& m, Color main) {
    // After their offsets the two lips meet at y = 0 in the middle, while their corners lie at
    // 0.02 and -0.02.
    Outline upper = {{-0.6f, 0}, {-0.3f, 0.26f}, {-0.12f, 0.22f}, {0, 0.14f}, {0.12f, 0.22f}, {0.3f, 0.26f}, {0.6f, 0}, {0, -0.02f}};
    m.Add(Extrude(upper, 0.18f, 0.06f), main, {{0, 0.02f, 0}});
    Outline lower = {{-0.6f, 0}, {0, 0.02f}, {0.6f, 0}};
    std::vector<Vec2> bottom = Arc({0, 0}, 0.6f, 0.3f, 0, -180, 12);
    // Both ends of the arc are the corners at x = 0.6 and -0.6, which the outline already holds,
    // so both are trimmed.
    lower.insert(lower.end(), bottom.begin() + 1, bottom.end() - 1);
    m.Add(Extrude(lower, 0.18f, 0.06f), Shade(main, 0.9f), {{0, -0.02f, 0}});
}

void Footprint(ModelMesh& m, Color main) {
    m.Add(Extrude(Circle(0.3f, 18), 0.12f, 0.04f), main, {{0, -0.12f, 0}, {}, {0.75f, 1.25f, 1}});
    m.Add(Extrude(Circle(0.16f, 12), 0.12f, 0.04f), main, {{0.02f, -0.54f, 0}, {}, {0.9f, 1, 1}});
    // Rows are x, y and radius. Radii are passed to Circle instead of scaling one shared toe, so
    // the edge rounding stays even.
    const float toes[][3] = {{-0.16f, 0.34f, 0.1f}, {0.0f, 0.4f, 0.08f}, {0.13f, 0.36f, 0.07f}, {0.24f, 0.28f, 0.06f}, {0.31f, 0.18f, 0.05f}};
    for (const auto& t : toes) m.Add(Extrude(Circle(t[2], 10), 0.12f, 0.03f), main, {{t[0], t[1], 0}});
}

void Castle(ModelMesh& m, Color main) {
    m.Add(Extrude(RoundedRect(0.8f, 0.5f, 0.02f), 0.3f), main, {{0, -0.25f, 0}});
    for (float x : {-0.42f, 0.42f}) {
        m.Add(Extrude(RoundedRect(0.26f, 0.84f, 0.02f), 0.32f), main, {{x, -0.08f, 0}});
        // The roof is 0.32 wide on a 0.26 tower, so it overhangs by 0.03 a side. A red castle gets
        // blue roofs, since red ones would blend in.
        m.Add(Extrude({{-0.16f, 0}, {0.16f, 0}, {0, 0.3f}}, 0.32f, 0.02f), kRed.color == main ? kBlue.color : kRed.color, {{x, 0.34f, 0}});
    }
    // The wall's top is at y = 0, and these blocks span 0 to 0.1, standing right on it.
    for (int k = 0; k < 3; ++k) m.Add(Box({0.12f, 0.1f, 0.3f}), main, {{-0.18f + 0.18f * static_cast<float>(k), 0.05f, 0}});
    Outline gate = Arc({0, -0.28f}, 0.12f, 0.12f, 0, 180, 8);
    // The legs run down to -0.5, the foot of the wall. At 0.34 deep, the gate shows through both
    // wall faces.
    gate.insert(gate.end(), {{-0.12f, -0.5f}, {0.12f, -0.5f}});
    m.Add(Extrude(gate, 0.34f), kBrown.color);
}

void Hydrant(ModelMesh& m, Color main) {
    m.Add(Extrude(RoundedRect(0.36f, 0.7f, 0.04f), 0.3f, 0.04f), main, {{0, -0.05f, 0}});
    // The dome's flat side is at y = 0.3, exactly where the body ends, and the band added next
    // covers the seam.
    Outline cap = Arc({0, 0.3f}, 0.2f, 0.18f, 0, 180, 10);
    m.Add(Extrude(cap, 0.3f, 0.04f), main);
    m.Add(Extrude(RoundedRect(0.5f, 0.08f, 0.03f), 0.32f), Shade(main, 0.8f), {{0, 0.3f, 0}});
    m.Add(Extrude(RoundedRect(0.5f, 0.1f, 0.03f), 0.32f), Shade(main, 0.8f), {{0, -0.4f, 0}});
    // The outlets start at x = 0.17, just inside the body's side at 0.18, so no gap opens between
    // them.
    for (float side : {-1.0f, 1.0f}) m.Add(Extrude(RoundedRect(0.14f, 0.16f, 0.04f), 0.24f), main, {{side * 0.24f, 0.06f, 0}});
    m.Add(Extrude(RoundedRect(0.06f, 0.1f, 0.02f), 0.3f), Shade(main, 0.8f), {{0, 0.5f, 0}});
}

}  // namespace

std::vector<Silhouette> SymbolSilhouettes() {
    return {
        {"spade", Spade, rest::kFaceUp, 0.46f, Finish::Glossy, {kBlack, kBlue}},
        {"lips", Lips, rest::kFaceUp, 0.52f, Finish::Glossy, {kRed}},
        {"footprint", Footprint, rest::kFaceUp, 0.46f, Finish::Soft, {kBrown, kBlue, kYellow}},
        {"castle", Castle, rest::kFaceUp, 0.52f, Finish::Plastic, {kGrey, kYellow}},
        {"hydrant", Hydrant, rest::kFaceUp, 0.46f, Finish::Metal, {kRed, kYellow}},
    };
}

}  // namespace game::content

#include <algorithm>

#include "game/content/model_family.h"

namespace game::content {

using namespace family;

namespace {

// Dark bits on light sweets, light bits on dark ones.
Color Contrast(Color c) {
    // Green weighs most, as it looks brightest: pure green scores 0.59 and gets chocolate, pure
    // red scores 0.3 and gets cream.
    float luma = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return luma > 0.5f ? kChocolate.color : kCream.color;
}

void Lollipop(ModelMesh& m, Color main) {
    m.Add(Cylinder(0.45f, 0.16f, 28), main, {{0, 0.55f, 0}, {90, 0, 0}});
    std::vector<Vec2> spiral;
    // From a little way out: the pen is wider than the innermost turn.
    for (int i = 6; i <= 40; ++i) {
        float t = static_cast<float>(i) / 40.0f;
        float a = t * 3 * 2 * engine::kPi;
        spiral.push_back({std::cos(a) * 0.4f * t, 0.55f + std::sin(a) * 0.4f * t});
    }
    m.Add(Stroke(spiral, 0.07f, 0.18f), Shade(main, 1.45f));
    m.Add(Cylinder(0.045f, 1.0f, 8), kWhite.color, {{0, -0.32f, 0}});
}

void WrappedCandy(ModelMesh& m, Color main) {
    m.Add(Sphere(0.3f, 4), main, {{}, {}, {1.25f, 1, 1}});
    for (float side : {-1.0f, 1.0f})
        m.Add(Faceted(Cone(0.24f, 0.32f, 8)), Shade(main, 1.25f), {{side * 0.46f, 0, 0}, {0, 0, side * 90.0f}});
    m.Add(Torus(0.3f, 0.04f, 20, 6), kWhite.color, {{}, {0, 0, 90}, {1, 1.25f, 1}});
}

void Donut(ModelMesh& m, Color main) {
    m.Add(Torus(0.36f, 0.16f, 24, 10), kTan.color);
    m.Add(Torus(0.36f, 0.15f, 24, 10), main, {{0, 0.05f, 0}, {}, {1.02f, 0.75f, 1.02f}});
    const Color sprinkles[] = {kYellow.color, kSky.color, kWhite.color, kRed.color, kLime.color};
    Shape bit = Capsule(0.02f, 0.09f, 1);
    for (int k = 0; k < 10; ++k) {
        float a = 36.0f * static_cast<float>(k) * engine::kDegToRad;
        float r = k % 2 == 0 ? 0.28f : 0.42f;
        m.Add(bit, sprinkles[k % 5], {{std::cos(a) * r, 0.19f, std::sin(a) * r}, {90, 47.0f * static_cast<float>(k), 0}});
    }
}

void Cupcake(ModelMesh& m, Color main) {
    Profile cup;
    cup.Corner(0, 0).Corner(0.28f, 0).Corner(0.38f, 0.4f).Corner(0, 0.4f);
    m.Add(Faceted(Lathe(cup, 14)), Shade(main, 0.85f));
    // A round dome of frosting over a rim that spills past the cup: no
    // pointed top, which would read as a roof.
    m.Add(Torus(0.38f, 0.1f, 20, 8), main, {{0, 0.46f, 0}});
    m.Add(Sphere(0.42f, 4), main, {{0, 0.5f, 0}, {}, {1, 0.62f, 1}});
    m.Add(Sphere(0.11f, 3), kRed.color, {{0, 0.83f, 0}});
    m.Add(Cylinder(0.015f, 0.14f, 5), kDarkGreen.color, {{0.03f, 0.97f, 0}, {0, 0, -20}});
}

void IceCream(ModelMesh& m, Color main) {
    m.Add(Faceted(Cone(0.3f, 0.8f, 10)), kTan.color, {{0, 0.4f, 0}, {180, 0, 0}});
    // A big scoop, so its colour is most of what shows.
    m.Add(Sphere(0.42f, 4), main, {{0, 0.95f, 0}});
    m.Add(Torus(0.34f, 0.1f, 20, 8), main, {{0, 0.8f, 0}});
    m.Add(Sphere(0.08f, 3), kRed.color, {{0, 1.39f, 0}});
}

// An ice lolly with a bite out of its top corner.
Outline BittenLolly() {
    Outline o = RoundedRect(0.55f, 0.8f, 0.16f, 4);
    for (engine::Vec2& p : o) {
        engine::Vec2 bite{0.3f, 0.42f};
        engine::Vec2 d = p - bite;
        float r = d.Length();
        if (r < 0.24f) p = bite + d * (0.24f / std::max(r, 1e-4f));
    }
    return o;
}

void Popsicle(ModelMesh& m, Color main) {
    m.Add(Extrude(BittenLolly(), 0.2f, 0.06f), main, {{0, 0.4f, 0}});
    m.Add(RoundedBox({0.11f, 0.5f, 0.05f}, 0.04f, 2), kTan.color, {{0, -0.15f, 0}});
}

// A round cookie with a bite out of its right side, so it is no plain disc.
Outline BittenCookie() {
    // The bite is a circle centred outside the rim; the outline follows the
    // rim round to where the two circles cross, then the bite back inside.
    const float rim = 0.5f, biteAt = 0.52f, bite = 0.3f;
    float x = (rim * rim - bite * bite + biteAt * biteAt) / (2 * biteAt);
    float y = std::sqrt(rim * rim - x * x);
    float rimDeg = std::atan2(y, x) * engine::kRadToDeg;
    float biteDeg = std::atan2(y, x - biteAt) * engine::kRadToDeg;
    Outline o = Arc({0, 0}, rim, rim, rimDeg, 360 - rimDeg, 30);
    std::vector<Vec2> back = Arc({biteAt, 0}, bite, bite, 360 - biteDeg, biteDeg, 8);
    o.insert(o.end(), back.begin() + 1, back.end() - 1);
    return o;
}

void Cookie(ModelMesh& m, Color main) {
    m.Add(Extrude(BittenCookie(), 0.14f, 0.05f), main, {{0, 0.07f, 0}, {90, 0, 0}});
    Shape chip = Faceted(Sphere(0.05f, 1));
    const Vec2 chips[] = {{-0.05f, 0}, {0.1f, 0.2f}, {-0.2f, 0.22f}, {-0.12f, -0.26f}, {0.12f, -0.22f}, {-0.3f, -0.04f}, {-0.02f, 0.34f}};
    for (Vec2 c : chips) m.Add(chip, Contrast(main), {{c.x, 0.14f, c.y}});
}

void CakeSlice(ModelMesh& m, Color main) {
    Outline wedge = Wedge(0.9f, 70, 8);
    const float layers[][3] = {{0.0f, 0.2f, 0}, {0.2f, 0.08f, 1}, {0.28f, 0.18f, 0}, {0.46f, 0.1f, 1}};
    for (const auto& l : layers) {
        Color c = l[2] > 0 ? main : kCream.color;
        m.Add(Extrude(wedge, l[1]), c, {{0, l[0] + l[1] * 0.5f, 0}, {90, 0, 0}});
    }
    m.Add(Sphere(0.1f, 3), kRed.color, {{0, 0.66f, 0.62f}});
}

void Macaron(ModelMesh& m, Color main) {
    Profile shell;
    shell.Corner(0, 0).Smooth(0.42f, 0.0f).Smooth(0.48f, 0.07f).Smooth(0.4f, 0.17f).Smooth(0, 0.2f);
    Shape s = Lathe(shell, 24);
    m.Add(s, main, {{0, 0.17f, 0}});
    // The same shell mirrored in Y, from 0.13 down to -0.07. The filling spans 0.11 to 0.19,
    // closing the 0.04 gap and reaching 0.02 into both shells.
    m.Add(s, main, {{0, 0.13f, 0}, {}, {1, -1, 1}});
    m.Add(Cylinder(0.42f, 0.08f, 24), Shade(main, 1.5f), {{0, 0.15f, 0}});
}

}  // namespace

std::vector<Silhouette> SweetSilhouettes() {
    return {
        {"lollipop", Lollipop, rest::kFaceUp, 0.54f, Finish::Glossy, {kPink, kYellow, kNavy}},
        {"candy", WrappedCandy, {0, 20, 0}, 0.54f, Finish::Glossy, {kRed, kBlue, kWhite}},
        {"donut", Donut, {15, 0, 0}, 0.5f, Finish::Soft, {kPink, kChocolate, kYellow}},
        {"cupcake", Cupcake, rest::kFaceUp, 0.46f, Finish::Soft, {kPink, kYellow, kChocolate}},
        {"iceCream", IceCream, {90, 0, -30}, 0.52f, Finish::Soft, {kPink}},
        {"popsicle", Popsicle, {90, 0, 20}, 0.52f, Finish::Glossy, {kRed, kWhite, kBlue}},
        {"cookie", Cookie, {15, 0, 0}, 0.46f, Finish::Soft, {kTan, kChocolate}},
        {"cake", CakeSlice, {15, 0, 0}, 0.5f, Finish::Soft, {kPink, kChocolate}},
        {"macaron", Macaron, rest::kFaceUp, 0.44f, Finish::Soft, {kPink, kYellow, kChocolate}},
    };
}

}  // namespace game::content

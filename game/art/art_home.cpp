#include <cmath>

#include "engine/math/angles.h"
#include "game/art/palette.h"
#include "game/art/sprite_art.h"

namespace game::art {

using engine::Color;
using engine::Vec2;

namespace {

// The unit vector at an angle, clockwise on the image from +x.
Vec2 Heading(float degrees) {
    float a = degrees * engine::kDegToRad;
    return {std::cos(a), std::sin(a)};
}

// A gear tooth: a quad along an angle, from one radius out to another.
Shape Tooth(Vec2 centre, float from, float to, float degrees, float halfWidth) {
    Vec2 along = Heading(degrees), side = Heading(degrees + 90) * halfWidth;
    return Polygon({centre + along * from - side, centre + along * to - side, centre + along * to + side,
                    centre + along * from + side});
}

Shape Gear() {
    const Vec2 o{64, 64};
    Shape gear = Circle(o, 27);
    for (int tooth = 0; tooth < 8; ++tooth)
        gear = Union(gear, Offset(Tooth(o, 20, 38, 45.0f * static_cast<float>(tooth), 6), 2));
    return Subtract(gear, Circle(o, 11));
}

Shape Bag() {
    Shape body = RoundedBox({64, 76}, {30, 26}, 7);
    Shape handle = Arc({64, 52}, 15, 4.5f, 180, 360);
    return Union(Subtract(body, Circle({64, 64}, 5)), handle);
}

Shape Trophy() {
    Shape cup = Offset(Polygon({{42, 34}, {86, 34}, {80, 60}, {64, 72}, {48, 60}}), 3);
    Shape handles = Union(Arc({42, 46}, 12, 4, 90, 270), Arc({86, 46}, 12, 4, 270, 450));
    Shape foot = Union(RoundedBox({64, 82}, {5, 10}, 2), RoundedBox({64, 96}, {20, 6}, 3));
    return Union(Union(cup, handles), foot);
}

// The glow behind a ready chest: soft gold rays round a bright middle.
void PaintRays(VectorCanvas& c) {
    const Vec2 o{88, 88};
    for (int ray = 0; ray < 12; ++ray) {
        float a = 30.0f * static_cast<float>(ray);
        c.Paint(Polygon({o, o + Heading(a - 7) * 86, o + Heading(a + 7) * 86}), Color{1.0f, 0.92f, 0.45f, 0.55f});
    }
    c.Paint(Circle(o, 57), Color{1.0f, 0.96f, 0.70f, 0.45f});
    c.Paint(Circle(o, 37), Color{1.0f, 1.0f, 0.85f, 0.55f});
}

// White, so the image's colour tints it: the back of a bar and its filling.
// Drawn at half the size it shows, so that it is scaled evenly.
void PaintBar(VectorCanvas& c) {
    Shape bar = RoundedBox({85, 12}, {83, 10}, 10);
    c.Paint(bar, Fill::Vertical(Color::White(), Color{0.84f, 0.84f, 0.84f}, 2, 22));
    c.Paint(Intersect(bar, RoundedBox({85, 7}, {76, 2.5f}, 2.5f)), Color{1, 1, 1, 0.6f});
}

void PaintCloud(VectorCanvas& c) {
    Shape cloud = Union(Union(Circle({58, 56}, 28), Circle({96, 42}, 34)), Circle({132, 58}, 25));
    cloud = Union(cloud, RoundedBox({94, 70}, {72, 16}, 16));
    c.Paint(cloud, Color::White());
}

}  // namespace

void AddHomeArt(std::vector<SpriteArt>& out) {
    out.push_back({"settings", 128, 128, {}, [](VectorCanvas& c) {
                       PaintRoundBadge(c, {0.55f, 0.78f, 1.0f}, palette::kSecondaryButton, Gear());
                   }});
    out.push_back({"shop", 128, 128, {}, [](VectorCanvas& c) {
                       PaintRoundBadge(c, {1.0f, 0.76f, 0.42f}, palette::kAccent, Bag());
                   }});
    out.push_back({"leaderboard", 128, 128, {}, [](VectorCanvas& c) {
                       PaintRoundBadge(c, {0.80f, 0.64f, 1.0f}, palette::kPurple, Trophy());
                   }});
    out.push_back({"rays", 176, 176, {}, PaintRays});
    out.push_back({"cloud", 176, 96, {}, PaintCloud});
    out.push_back({"progress_bar", 170, 24, {}, PaintBar});
}

}  // namespace game::art

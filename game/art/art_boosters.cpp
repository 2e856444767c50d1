/*
 * Paints the booster, clock, pause, lock and plus icons on 128x128 canvases whose y grows
 * downward. Painters work from back to front, so a later shape hides the edges of earlier ones,
 * and parts that should share one outline are joined with Union before painting. AddBoosterArt
 * pairs each painter with its sprite's name and size.
 */
#include <cmath>

#include "engine/math/angles.h"
#include "game/art/palette.h"
#include "game/art/sprite_art.h"

namespace game::art {

using engine::Color;
using engine::Vec2;

namespace {

// Because y grows downward, angles turn clockwise and -90 is straight up: a radius of 50 round
// (64, 64) gives (64, 14).
Vec2 Polar(Vec2 centre, float radius, float degrees) {
    float a = degrees * engine::kDegToRad;
    return centre + Vec2{std::cos(a), std::sin(a)} * radius;
}

void PaintBulb(VectorCanvas& c) {
    const Color glass = palette::kGold, stroke = Shade(palette::kGoldDark, 0.6f);
    for (float a : {-150.0f, -90.0f, -30.0f, 180.0f, 0.0f})  // rays
        c.Paint(Capsule(Polar({64, 50}, 48, a), Polar({64, 50}, 58, a), 3.5f), palette::kAccent);
    Shape bulb = Union(Circle({64, 50}, 34), Offset(Polygon({{44, 72}, {84, 72}, {76, 92}, {52, 92}}), 2));
    c.PaintOutlined(bulb, Fill::Vertical({1.0f, 0.96f, 0.62f}, glass, 16, 92), stroke, kStroke);
    c.Paint(Arc({64, 54}, 10, 2.5f, 200, 340), Color{1, 1, 1, 0.9f});  // the filament
    // Spans y 92 to 116 and is painted after the glass, so it covers the end of the neck.
    Shape base = RoundedBox({64, 104}, {16, 12}, 5);
    c.PaintOutlined(base, Fill::Solid(palette::kGrey), Shade(palette::kGrey, 0.5f), 4);
    c.Paint(RoundedBox({64, 102}, {15, 1.5f}, 1), Shade(palette::kGrey, 0.6f));
    PaintGloss(c, bulb, {50, 34}, {16, 12});
}

void PaintSnowflake(VectorCanvas& c) {
    const Vec2 o{64, 64};
    Shape flake = Circle(o, 10);
    for (int arm = 0; arm < 6; ++arm) {
        // Arms stand 60 degrees apart, at -90, -30, 30, 90, 150 and 210, the first pointing up.
        float a = -90.0f + 60.0f * static_cast<float>(arm);
        flake = Union(flake, Capsule(o, Polar(o, 50, a), 6));
        Vec2 fork = Polar(o, 32, a);
        // The fork cancels out of the sum, so the branch ends at radius 46, 28 degrees to one side
        // of its arm; the next line mirrors it.
        flake = Union(flake, Capsule(fork, fork + (Polar(o, 46, a - 28) - Polar(o, 32, a)) , 4.5f));
        flake = Union(flake, Capsule(fork, fork + (Polar(o, 46, a + 28) - Polar(o, 32, a)), 4.5f));
    }
    // Painted once as a single shape; outlining arms one by one would draw strokes across the
    // middle.
    c.PaintOutlined(flake, Fill::Vertical(Color::White(), palette::kIce, 14, 114), Shade(palette::kSecondaryButton, 0.6f),
                    kStroke);
}

// The arc's end is written 120 + 360 to keep it above its start: it sweeps 280 degrees from 200 to
// 480. The head sits round the start, near (34, 56).
void PaintRecall(VectorCanvas& c) {
    const Color fill = palette::kAccent, stroke = Shade(palette::kAccent, 0.5f);
    // A round arrow turning back anticlockwise, its head at the upper left.
    Shape arrow = Union(Arc({66, 68}, 34, 9, 200, 120 + 360), Offset(Polygon({{12, 52}, {52, 40}, {38, 80}}), 2));
    c.PaintOutlined(arrow, Fill::Vertical({1.0f, 0.75f, 0.35f}, fill, 20, 110), stroke, kStroke);
}

void PaintClock(VectorCanvas& c) {
    const Color ring = palette::kSecondaryButton, stroke = Shade(ring, 0.5f);
    // Painted before the face, whose top at y 18 covers the knob's lower edge at y 22.
    c.PaintOutlined(RoundedBox({64, 14}, {10, 8}, 3), Fill::Solid(ring), stroke, 4);
    Shape face = Circle({64, 68}, 50);
    c.PaintOutlined(face, Fill::Solid(ring), stroke, kStroke);
    // Radius 40 inside 50 leaves a rim 10 wide.
    c.Paint(Circle({64, 68}, 40), Fill::Vertical(Color::White(), Color{0.90f, 0.95f, 1.0f}, 28, 108));
    // Steps of three hours give four dots, at 0, 90, 180 and 270 degrees.
    for (int tick = 0; tick < 12; tick += 3) c.Paint(Circle(Polar({64, 68}, 32, 30.0f * static_cast<float>(tick)), 3), ring);
    c.Paint(Capsule({64, 68}, {64, 42}, 4.5f), palette::kOutline);
    c.Paint(Capsule({64, 68}, {84, 76}, 4.5f), palette::kOutline);
    // Last, to cover the joint of the two hands.
    c.Paint(Circle({64, 68}, 6), palette::kDangerButton);
}

void PaintPause(VectorCanvas& c) {
    for (float x : {44.0f, 84.0f}) {
        // The shadow is the same bar moved by (2, 4), painted first so that just its right and
        // lower edges show.
        c.Paint(RoundedBox({x + 2, 68}, {13, 42}, 9), Color{0, 0, 0, 0.22f});
        c.Paint(RoundedBox({x, 64}, {13, 42}, 9), Fill::Vertical(Color::White(), Color{0.9f, 0.92f, 0.96f}, 22, 106));
    }
}

void PaintLock(VectorCanvas& c) {
    const Color steel = palette::kGrey;
    // The upper half ring meets its legs at x 38 and 90, which is 64 minus and plus the radius 26.
    // The legs run to y 72, and the body, starting at y 58, hides their ends.
    Shape shackle = Union(Arc({64, 52}, 26, 8, 180, 360), Union(Capsule({38, 52}, {38, 72}, 8), Capsule({90, 52}, {90, 72}, 8)));
    c.PaintOutlined(shackle, Fill::Vertical(Color{0.86f, 0.88f, 0.92f}, steel, 18, 72), Shade(steel, 0.45f), kStroke);
    Shape body = RoundedBox({64, 90}, {44, 32}, 12);
    c.PaintOutlined(body, Fill::Vertical({1.0f, 0.86f, 0.35f}, palette::kGoldDark, 58, 122),
                    Shade(palette::kGoldDark, 0.55f), kStroke);
    c.Paint(Union(Circle({64, 86}, 8), Capsule({64, 88}, {64, 104}, 4)), Shade(palette::kGoldDark, 0.45f));
    PaintGloss(c, body, {44, 68}, {26, 10});
}

void PaintPlus(VectorCanvas& c) {
    PaintRoundBadge(c, {0.55f, 0.90f, 0.45f}, palette::kPrimaryButton,
                    Union(Capsule({64, 36}, {64, 92}, 10), Capsule({36, 64}, {92, 64}, 10)));
}

}  // namespace

void AddBoosterArt(std::vector<SpriteArt>& out) {
    out.push_back({"booster_tip", 128, 128, {}, PaintBulb});
    out.push_back({"booster_freeze", 128, 128, {}, PaintSnowflake});
    out.push_back({"booster_recall", 128, 128, {}, PaintRecall});
    out.push_back({"clock", 128, 128, {}, PaintClock});
    out.push_back({"pause", 128, 128, {}, PaintPause});
    out.push_back({"lock", 128, 128, {}, PaintLock});
    out.push_back({"plus_badge", 128, 128, {}, PaintPlus});
}

}  // namespace game::art

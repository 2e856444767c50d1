/*
 * Builds the sprites of the settings screen and appends them to the caller's list as names, sizes
 * and painter functions. Seven symbols are plain shapes laid out around (64, 64), which
 * PaintRoundBadge later puts on coloured badges. The switch, the empty star and the gift have
 * painters of their own, which draw in larger design coordinates and multiply everything by a
 * factor k to fit the sprite. Nothing is painted here until a painter is called with a canvas.
 */
#include "game/art/palette.h"
#include "game/art/sprite_art.h"

namespace game::art {

using engine::Color;
using engine::Vec2;

namespace {

Shape Speaker() {
    Shape cone = Polygon({{30, 52}, {46, 52}, {66, 34}, {66, 94}, {46, 76}, {30, 76}});
    Shape waves = Union(Arc({66, 64}, 16, 4.5f, -50, 50), Arc({66, 64}, 30, 4.5f, -50, 50));
    return Union(Offset(cone, 2), waves);
}

// Each stem stands 10 right of its head's centre, inside the head's edge at 12, and the slanted
// beam covers both stem tops, so the union leaves no gaps.
Shape Note() {
    Shape heads = Union(Ellipse({42, 88}, {12, 9}), Ellipse({84, 80}, {12, 9}));
    Shape stems = Union(Capsule({52, 86}, {52, 36}, 4), Capsule({94, 78}, {94, 28}, 4));
    Shape beam = Polygon({{50, 32}, {96, 22}, {96, 36}, {50, 46}});
    return Union(Union(heads, stems), beam);
}

// The screen cut-out ends at y = 84 and the body at 96, which leaves a solid strip for the dot at
// 90 to sit in.
Shape Phone() {
    Shape body = Subtract(RoundedBox({64, 64}, {19, 32}, 7), RoundedBox({64, 62}, {12, 22}, 3));
    Shape waves = Union(Arc({64, 64}, 32, 4, 140, 220), Arc({64, 64}, 32, 4, -40, 40));
    return Union(Union(body, Circle({64, 90}, 3)), waves);
}

Shape Envelope() {
    Shape body = Subtract(RoundedBox({64, 66}, {32, 22}, 5), RoundedBox({64, 66}, {25, 15}, 2));
    Shape flap = Union(Capsule({36, 48}, {64, 70}, 4), Capsule({92, 48}, {64, 70}, 4));
    return Union(body, flap);
}

Shape Globe() {
    Shape ring = Arc({64, 64}, 30, 4, 0, 359.9f);
    Shape meridian = Subtract(Ellipse({64, 64}, {15, 32}), Ellipse({64, 64}, {8, 26}));
    Shape lines = Union(Capsule({36, 64}, {92, 64}, 3.5f), Union(Capsule({42, 48}, {86, 48}, 3), Capsule({42, 80}, {86, 80}, 3)));
    // The clip keeps the lines' rounded ends from passing the ring's radius.
    return Union(Union(ring, meridian), Intersect(lines, Circle({64, 64}, 30)));
}

// The corners average to (64, 64), so the triangle looks centred although it reaches further right
// than left.
Shape PlayTriangle() { return Offset(Polygon({{52, 40}, {88, 64}, {52, 88}}), 4); }

Shape Chevron() { return Union(Capsule({54, 40}, {78, 64}, 7), Capsule({78, 64}, {54, 88}, 7)); }

// The other sprites here are drawn for these sizes and scaled to fit the
// sheet: a switch for 160 × 88, the star and the gift for 128.
constexpr int kBadge = 100;
// The toggles' sprite size is written out as 120 × 66, which is 160 × 88 times this, so the two
// must change together.
constexpr float kSwitchScale = 0.75f;

// A switch: a round-ended track with its knob at one end.
void PaintToggle(VectorCanvas& c, bool on) {
    const float k = kSwitchScale;
    const Color track = on ? palette::kPrimaryButton : palette::kGrey;
    // Scaled affects the shape alone, so gradient ends and stroke widths are multiplied by k as
    // well: 8 to 80 becomes 6 to 60.
    Shape pill = Scaled(RoundedBox({80, 44}, {74, 38}, 38), k);
    c.PaintOutlined(pill, Fill::Vertical(Shade(track, 0.85f), track, 8 * k, 80 * k), Shade(track, 0.55f), kStroke * k);
    // The track's round ends are centred at 80 ± (74 - 38), that is 44 and 116, so the knob sits
    // concentric with either end.
    Shape knob = Scaled(Circle({on ? 116.0f : 44.0f, 44}, 29), k);
    c.PaintOutlined(knob, Fill::Vertical(Color::White(), Color{0.90f, 0.90f, 0.92f}, 16 * k, 72 * k),
                    Shade(track, 0.5f), 3 * k);
}

void PaintEmptyStar(VectorCanvas& c) {
    // The cast matters: 100 / 128 in integers would be 0, while this gives 0.78125.
    const float k = static_cast<float>(kBadge) / 128;
    Shape star = Scaled(Offset(Polygon(StarPoints({64, 68}, 50, 23, 5)), 7), k);
    c.PaintOutlined(star, Fill::Vertical(Color{0.88f, 0.86f, 0.82f}, Color{0.74f, 0.71f, 0.66f}, 14 * k, 120 * k),
                    Color{0.55f, 0.50f, 0.45f}, kStroke * k);
}

void PaintGift(VectorCanvas& c) {
    const float k = static_cast<float>(kBadge) / 128;
    const Color red = palette::kDangerButton, ribbon = palette::kGold;
    const Color stroke = Shade(red, 0.5f);
    // Painted from back to front: the lid covers the bow's lower part and the box's top edge.
    Shape bow = Scaled(Union(Offset(Polygon({{64, 34}, {36, 16}, {34, 38}}), 4),
                             Offset(Polygon({{64, 34}, {92, 16}, {94, 38}}), 4)),
                       k);
    c.PaintOutlined(bow, Fill::Solid(ribbon), Shade(palette::kGoldDark, 0.6f), kStroke * k);
    Shape box = Scaled(RoundedBox({64, 84}, {44, 34}, 8), k);
    c.PaintOutlined(box, Fill::Vertical(Color{1.0f, 0.52f, 0.48f}, red, 50 * k, 118 * k), stroke, kStroke * k);
    Shape lid = Scaled(RoundedBox({64, 46}, {52, 12}, 6), k);
    c.PaintOutlined(lid, Fill::Vertical(Color{1.0f, 0.60f, 0.55f}, red, 34 * k, 58 * k), stroke, kStroke * k);
    // The ribbon's strip runs down to y = 126 before scaling, and the intersection ends it at the
    // box's bottom, 118.
    c.Paint(Intersect(Union(box, lid), Scaled(RoundedBox({64, 80}, {9, 46}, 2), k)), ribbon);
    PaintGloss(c, box, Vec2{40, 66} * k, Vec2{22, 10} * k);
}

}  // namespace

void AddSettingsArt(std::vector<SpriteArt>& out) {
    const struct {
        const char* name;
        Color top, color;
        Shape symbol;
    } badges[] = {
        {"sound", {0.55f, 0.78f, 1.0f}, palette::kSecondaryButton, Speaker()},
        {"music", {0.80f, 0.64f, 1.0f}, palette::kPurple, Note()},
        {"vibration", {1.0f, 0.76f, 0.42f}, palette::kAccent, Phone()},
        {"mail", {0.60f, 0.92f, 0.50f}, palette::kPrimaryButton, Envelope()},
        {"language", {0.55f, 0.90f, 0.95f}, Color{0.16f, 0.66f, 0.75f}, Globe()},
        {"video", {1.0f, 0.55f, 0.50f}, palette::kDangerButton, PlayTriangle()},
        {"arrow", {0.55f, 0.78f, 1.0f}, palette::kSecondaryButton, Chevron()},
    };
    for (const auto& badge : badges)
        out.push_back({badge.name, kBadge, kBadge, {}, [badge](VectorCanvas& c) {
                           PaintRoundBadge(c, badge.top, badge.color, badge.symbol);
                       }});
    out.push_back({"toggle_on", 120, 66, {}, [](VectorCanvas& c) { PaintToggle(c, true); }});
    out.push_back({"toggle_off", 120, 66, {}, [](VectorCanvas& c) { PaintToggle(c, false); }});
    out.push_back({"star_empty", kBadge, kBadge, {}, PaintEmptyStar});
    out.push_back({"gift", kBadge, kBadge, {}, PaintGift});
}

}  // namespace game::art

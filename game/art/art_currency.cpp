/*
 * Paints the coin, star, chests and piggy bank. PaintCoin takes a centre and a radius, so one
 * drawing serves as the coin sprite, the treasure in an open chest and the coin above a full piggy
 * bank. Colour and state are painter arguments, which AddCurrencyArt fixes in a lambda for each
 * sprite.
 */
#include "game/art/palette.h"
#include "game/art/sprite_art.h"

namespace game::art {

using engine::Color;
using engine::Vec2;

namespace {

// Sizes are fractions of r, the outline included: it is kStroke at r = 54 and about a quarter of
// that for the chest's coins at r = 14.
void PaintCoin(VectorCanvas& c, Vec2 centre, float r) {
    Shape disc = Circle(centre, r);
    c.PaintOutlined(disc, Fill::Vertical({1.0f, 0.88f, 0.35f}, palette::kGoldDark, centre.y - r, centre.y + r),
                    Shade(palette::kGoldDark, 0.6f), kStroke * r / 54);
    // Stops just short of 360, where both ends of the arc would point the same way.
    c.Paint(Arc(centre, r * 0.74f, r * 0.06f, 0, 359.9f), Color{0.80f, 0.48f, 0.05f, 0.55f});
    Shape star = Offset(Polygon(StarPoints(centre + Vec2{0, r * 0.04f}, r * 0.42f, r * 0.19f, 5)), r * 0.05f);
    c.Paint(star, Color{0.90f, 0.56f, 0.06f});
    PaintGloss(c, disc, centre - Vec2{r * 0.35f, r * 0.45f}, {r * 0.55f, r * 0.35f});
}

// The body spans y 58 to 134 whether open or closed; the lid, treasure, lock plate and gloss
// depend on the state.
void PaintChest(VectorCanvas& c, Color wood, bool open) {
    const Color stroke = Shade(wood, 0.45f);
    const Color band = palette::kGold;
    Fill woodFill = Fill::Vertical(wood, Shade(wood, 0.78f), 40, 136);
    Shape body = RoundedBox({80, 96}, {66, 38}, 12);
    if (open) {
        // The lid thrown back shows its inside; treasure glows over the rim.
        Shape lid = RoundedBox({80, 24}, {64, 16}, 14);
        c.PaintOutlined(lid, Fill::Vertical(Shade(wood, 0.62f), Shade(wood, 0.85f), 8, 40), stroke, kStroke);
        // The bands are taller than the lid, and Intersect trims them to its rounded outline.
        for (float x : {38.0f, 122.0f}) c.Paint(Intersect(lid, RoundedBox({x, 24}, {7, 20}, 3)), band);
        c.Paint(Ellipse({80, 56}, {64, 22}), Color{1.0f, 0.93f, 0.55f, 0.7f});
        // The body is painted later and starts at y 58, so it hides the lower part of these coins
        // and they seem to lie inside.
        for (Vec2 p : {Vec2{48, 58}, Vec2{112, 58}, Vec2{68, 52}, Vec2{94, 50}, Vec2{80, 60}}) PaintCoin(c, p, 14);
    } else {
        Shape lid = RoundedBox({80, 50}, {70, 26}, 18);
        c.PaintOutlined(Union(lid, body), woodFill, stroke, kStroke);
    }
    // Painted again over the closed shape, so that its own outline draws the seam under the lid.
    // Both use woodFill, which keeps the wood's shading continuous.
    c.PaintOutlined(body, woodFill, stroke, kStroke);
    c.Paint(RoundedBox({80, 64}, {66, 3}, 2), Shade(wood, 0.6f));
    for (float x : {36.0f, 124.0f}) c.Paint(Intersect(body, RoundedBox({x, 96}, {7, 44}, 3)), band);
    // Closed, the plate spans y 51 to 85 and bridges the seam at 58; open, it moves down to 63 to
    // 97, wholly on the body.
    Shape plate = RoundedBox({80, open ? 80.0f : 68.0f}, {14, 17}, 5);
    c.PaintOutlined(plate, Fill::Solid(band), Shade(palette::kGoldDark, 0.6f), 3);
    Vec2 hole{80, open ? 78.0f : 66.0f};
    c.Paint(Union(Circle(hole, 4), Capsule(hole, hole + Vec2{0, 8}, 2)), Shade(wood, 0.35f));
    if (!open) PaintGloss(c, RoundedBox({80, 50}, {70, 26}, 18), {50, 34}, {40, 12});
}

// Order matters: the coin, legs, tail and ear come before the body, which covers their inner ends.
// The coin reaches y 44 and the body's top is at 32, so it looks half dropped in.
void PaintPiggy(VectorCanvas& c, bool full) {
    const Color pink = palette::kPink, stroke = Shade(pink, 0.5f);
    const Color deep{0.95f, 0.45f, 0.58f};
    if (full) PaintCoin(c, {72, 24}, 20);
    for (Vec2 leg : {Vec2{46, 116}, Vec2{100, 116}}) c.PaintOutlined(RoundedBox(leg, {11, 12}, 5), Fill::Solid(deep), stroke, kStroke);
    // From 90 to 400 is a sweep of 310 degrees, which leaves a gap of 50 in the curl.
    c.Paint(Arc({18, 70}, 9, 3, 90, 400), stroke);  // the curly tail
    Shape ear = Offset(Polygon({{84, 42}, {100, 20}, {108, 48}}), 3);
    c.PaintOutlined(ear, Fill::Solid(deep), stroke, kStroke);
    Shape body = Ellipse({76, 76}, {58, 44});
    c.PaintOutlined(body, Fill::Vertical({1.0f, 0.76f, 0.82f}, pink, 32, 120), stroke, kStroke);
    Shape snout = Ellipse({130, 80}, {16, 14});
    c.PaintOutlined(snout, Fill::Solid(deep), stroke, 4);
    for (float y : {75.0f, 85.0f}) c.Paint(Ellipse({130, y}, {3.5f, 3}), stroke);
    c.Paint(Circle({104, 62}, 5), palette::kOutline);
    // The glint sits 1.5 up and left of the eye's centre, on the side where the gloss is.
    c.Paint(Circle({102.5f, 60.5f}, 1.6f), Color::White());
    c.Paint(RoundedBox({72, 38}, {17, 4}, 4), stroke);  // the coin slot
    PaintGloss(c, body, {52, 50}, {30, 16});
}

}  // namespace

void AddCurrencyArt(std::vector<SpriteArt>& out) {
    out.push_back({"coin", 128, 128, {}, [](VectorCanvas& c) { PaintCoin(c, {64, 64}, 54); }});
    out.push_back({"star", 128, 128, {}, [](VectorCanvas& c) {
                       Shape star = Offset(Polygon(StarPoints({64, 68}, 50, 23, 5)), 7);
                       c.PaintOutlined(star, Fill::Vertical({1.0f, 0.92f, 0.40f}, palette::kAccent, 14, 120),
                                       Shade(palette::kAccent, 0.55f), kStroke);
                       PaintGloss(c, star, {48, 40}, {28, 20});
                   }});
    // Closed and open chests share a canvas size and body position, so swapping the sprites does
    // not shift the chest.
    out.push_back({"chest_closed", 160, 144, {}, [](VectorCanvas& c) { PaintChest(c, palette::kWood, false); }});
    out.push_back({"chest_open", 160, 144, {}, [](VectorCanvas& c) { PaintChest(c, palette::kWood, true); }});
    out.push_back({"chest_purple_closed", 160, 144, {}, [](VectorCanvas& c) { PaintChest(c, palette::kPurple, false); }});
    out.push_back({"chest_purple_open", 160, 144, {}, [](VectorCanvas& c) { PaintChest(c, palette::kPurple, true); }});
    out.push_back({"piggy_bank", 160, 136, {}, [](VectorCanvas& c) { PaintPiggy(c, false); }});
    out.push_back({"piggy_bank_full", 160, 136, {}, [](VectorCanvas& c) { PaintPiggy(c, true); }});
}

}  // namespace game::art

/*
 * Paints the button and panel backgrounds and a few signs. The backgrounds and the plain circle
 * use white and grey, leaving the hue to the image's tint, while the close, check and hand sprites
 * carry palette colours. Depth comes from a darker shape that shows below a lighter one painted
 * over it.
 */
#include "game/art/palette.h"
#include "game/art/sprite_art.h"

namespace game::art {

using engine::Color;
using engine::Vec2;

namespace {

// White, so an image's colour tints it; the lip below gives it depth.
void PaintButton(VectorCanvas& c) {
    const float r = kCornerRadius;
    // Reaches y 126 while the face ends at 114, so a grey lip 12 high stays visible below.
    c.Paint(RoundedBox({64, 64}, {62, 62}, r), Color{0.70f, 0.70f, 0.70f});
    Shape face = RoundedBox({64, 58}, {62, 56}, r);
    c.Paint(face, Fill::Vertical(Color::White(), Color{0.90f, 0.90f, 0.90f}, 2, 114));
    c.Paint(RoundedBox({64, 26}, {48, 14}, 14), Color{1, 1, 1, 0.45f});
}

void PaintRoundButton(VectorCanvas& c) {
    // The same circle 6 lower, which leaves a crescent as the lip.
    c.Paint(Circle({64, 66}, 60), Color{0.70f, 0.70f, 0.70f});
    c.Paint(Circle({64, 60}, 60), Fill::Vertical(Color::White(), Color{0.90f, 0.90f, 0.90f}, 0, 120));
    c.Paint(Ellipse({64, 28}, {38, 14}), Color{1, 1, 1, 0.45f});
}

void PaintPanel(VectorCanvas& c) {
    const float r = kCornerRadius;
    c.Paint(RoundedBox({80, 80}, {78, 78}, r), Color{0.84f, 0.84f, 0.84f});
    // Leaves a border of 8 at the top and sides and 12 at the bottom. The radius shrinks by the
    // same 8, so the upper corners curve round a common centre.
    c.Paint(RoundedBox({80, 78}, {70, 68}, r - 8), Color::White());
}

void PaintClose(VectorCanvas& c) {
    PaintRoundBadge(c, {1.0f, 0.55f, 0.50f}, palette::kDangerButton,
                    Union(Capsule({44, 44}, {84, 84}, 9), Capsule({84, 44}, {44, 84}, 9)));
}

void PaintCheck(VectorCanvas& c) {
    const Color green = palette::kPrimaryButton;
    // The strokes share the point (52, 92), so their round ends merge into one corner.
    Shape tick = Union(Capsule({26, 66}, {52, 92}, 11), Capsule({52, 92}, {104, 34}, 11));
    c.PaintOutlined(tick, Fill::Vertical({0.60f, 0.92f, 0.50f}, green, 24, 104), Shade(green, 0.45f), kStroke);
}

// The tutorial hand, index finger up; its tip is the point it shows.
void PaintHand(VectorCanvas& c) {
    Shape hand = RoundedBox({72, 102}, {32, 26}, 16);
    // The fingertip is at (56, 6), the capsule's end less its radius; moving it moves the point
    // the hand shows.
    hand = Union(hand, Capsule({56, 18}, {56, 86}, 12));   // index finger
    hand = Union(hand, Capsule({78, 64}, {78, 88}, 11));   // middle
    hand = Union(hand, Capsule({96, 70}, {96, 92}, 10));   // ring
    hand = Union(hand, Capsule({36, 104}, {24, 80}, 10));  // thumb
    c.PaintOutlined(hand, Fill::Vertical(Color::White(), Color{0.93f, 0.93f, 0.96f}, 10, 128), palette::kOutline, kStroke);
    // Union removes the edges between the fingers, so these two short creases mark them again.
    c.Paint(Capsule({68, 76}, {68, 86}, 1.5f), Color{0.75f, 0.75f, 0.80f});
    c.Paint(Capsule({88, 80}, {88, 90}, 1.5f), Color{0.75f, 0.75f, 0.80f});
    // Covers the palm's lower edge at y 128 and reaches 143, hence the taller 148 canvas.
    Shape cuff = RoundedBox({74, 134}, {30, 9}, 6);
    c.PaintOutlined(cuff, Fill::Solid(palette::kSecondaryButton), palette::kOutline, kStroke);
}

}  // namespace

void AddFrameArt(std::vector<SpriteArt>& out) {
    const float r = kCornerRadius;
    out.push_back({"button", 128, 128, {r + 4, r + 10, r + 4, r + 4}, PaintButton});
    out.push_back({"button_round", 128, 128, {}, PaintRoundButton});
    out.push_back({"panel", 160, 160, {r + 8, r + 8, r + 8, r + 8}, PaintPanel});
    out.push_back({"close", 128, 128, {}, PaintClose});
    out.push_back({"check", 128, 128, {}, PaintCheck});
    out.push_back({"hand", 128, 148, {}, PaintHand});
    out.push_back({"circle", 64, 64, {}, [](VectorCanvas& c) { c.Paint(Circle({32, 32}, 30), Color::White()); }});
}

}  // namespace game::art

#include "game/art/sprite_art.h"

namespace game::art {

std::vector<SpriteArt> SpriteCatalogue() {
    std::vector<SpriteArt> out;
    AddFrameArt(out);
    AddCurrencyArt(out);
    AddBoosterArt(out);
    AddHomeArt(out);
    AddLoadingArt(out);
    return out;
}

engine::Color Shade(engine::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

void PaintGloss(VectorCanvas& canvas, const Shape& shape, engine::Vec2 centre, engine::Vec2 radii) {
    canvas.Paint(Intersect(Offset(shape, -2), Ellipse(centre, radii)), engine::Color{1, 1, 1, 0.38f});
}

void PaintRoundBadge(VectorCanvas& canvas, engine::Color top, engine::Color color, const Shape& symbol) {
    Shape disc = Circle({64, 64}, 54);
    canvas.PaintOutlined(disc, Fill::Vertical(top, color, 10, 118), Shade(color, 0.5f), kStroke);
    canvas.Paint(symbol, engine::Color::White());
    PaintGloss(canvas, disc, {44, 32}, {30, 16});
}

}  // namespace game::art

/*
 * Gathers the sprite families into one list and holds the painting helpers they share.
 */
#include "game/art/sprite_art.h"

namespace game::art {

std::vector<SpriteArt> SpriteCatalogue() {
    // MakeSpriteSheet places sprites in this order even over cached pixels, so a new order needs a
    // new art version.
    std::vector<SpriteArt> out;
    AddFrameArt(out);
    AddCurrencyArt(out);
    AddBoosterArt(out);
    AddHomeArt(out);
    AddLoadingArt(out);
    AddEffectArt(out);
    AddSettingsArt(out);
    return out;
}

engine::Color Shade(engine::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

void PaintGloss(VectorCanvas& canvas, const Shape& shape, engine::Vec2 centre, engine::Vec2 radii) {
    canvas.Paint(Intersect(Offset(shape, -2), Ellipse(centre, radii)), engine::Color{1, 1, 1, 0.38f});
}

void PaintRoundBadge(VectorCanvas& canvas, engine::Color top, engine::Color color, const Shape& symbol) {
    // A 256 pixel canvas gives k = 2 and a disc of radius 108. Only the width counts, so the
    // canvas should be square.
    const float k = static_cast<float>(canvas.Width()) / 128;
    Shape disc = Scaled(Circle({64, 64}, 54), k);
    canvas.PaintOutlined(disc, Fill::Vertical(top, color, 10 * k, 118 * k), Shade(color, 0.5f), kStroke * k);
    canvas.Paint(Scaled(symbol, k), engine::Color::White());
    PaintGloss(canvas, disc, engine::Vec2{44, 32} * k, engine::Vec2{30, 16} * k);
}

}  // namespace game::art

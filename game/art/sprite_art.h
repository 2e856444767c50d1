#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "game/art/vector_canvas.h"

namespace game::art {

// One sprite of the game as code: its name, its size in pixels, its 9-slice
// border (left, bottom, right, top; zero for icons) and how to paint it.
struct SpriteArt {
    std::string name;
    int width, height;
    engine::Vec4 border;
    std::function<void(VectorCanvas&)> paint;
};

// Every sprite the game draws, in contact-sheet order.
std::vector<SpriteArt> SpriteCatalogue();

// The families, each in its own file.
void AddCurrencyArt(std::vector<SpriteArt>& out);  // coin, star, chests, piggy banks
void AddBoosterArt(std::vector<SpriteArt>& out);   // tip, freeze, recall, clock, pause, lock, plus
void AddFrameArt(std::vector<SpriteArt>& out);     // buttons, panel, close, check, hand, circle
void AddHomeArt(std::vector<SpriteArt>& out);      // home buttons, chest glow, bars, clouds
void AddLoadingArt(std::vector<SpriteArt>& out);   // the loading screen's light, the spinner
void AddEffectArt(std::vector<SpriteArt>& out);    // particles: spark, confetti, flake
void AddSettingsArt(std::vector<SpriteArt>& out);  // settings and shop icons, switches, rating stars, gift

// Shared strokes of the style.
constexpr float kStroke = 5;  // outline width at 128 pixels
// A darker shade of a colour, for its outline.
engine::Color Shade(engine::Color c, float k = 0.55f);
// The soft white sheen over the upper left of a shape.
void PaintGloss(VectorCanvas& canvas, const Shape& shape, engine::Vec2 centre, engine::Vec2 radii);
// A glossy round badge filling its square, from a light top to its colour,
// with a white symbol on it; the badge and the symbol are drawn for 128
// pixels and scaled to the canvas.
void PaintRoundBadge(VectorCanvas& canvas, engine::Color top, engine::Color color, const Shape& symbol);

}  // namespace game::art

#include <cmath>

#include "engine/math/angles.h"
#include "game/art/sprite_art.h"

namespace game::art {

using engine::Color;
using engine::Vec2;

namespace {

Vec2 Heading(float degrees) {
    const float a = degrees * engine::kDegToRad;
    return {std::cos(a), std::sin(a)};
}

// The loading screen's light: broad white rays round a glow, made faint by
// its image's colour and turned slowly behind the title.
void PaintLight(VectorCanvas& c) {
    const Vec2 o{128, 128};
    for (int ray = 0; ray < 16; ++ray) {
        const float a = 22.5f * static_cast<float>(ray);
        c.Paint(Polygon({o, o + Heading(a - 5) * 124, o + Heading(a + 5) * 124}), Color::White());
    }
    c.Paint(Circle(o, 56), Color::White());
}

// Eight dots round a circle, growing towards the leading one: turned, it spins.
void PaintSpinner(VectorCanvas& c) {
    const Vec2 o{64, 64};
    for (int dot = 0; dot < 8; ++dot) {
        const float a = -90.0f + 45.0f * static_cast<float>(dot);
        c.Paint(Circle(o + Heading(a) * 44, 5.0f + 9.0f * static_cast<float>(dot) / 7.0f), Color::White());
    }
}

}  // namespace

void AddLoadingArt(std::vector<SpriteArt>& out) {
    out.push_back({"loading_light", 256, 256, {}, PaintLight});
    out.push_back({"spinner", 128, 128, {}, PaintSpinner});
}

}  // namespace game::art

#include <cmath>
#include <numbers>

#include "game/art/palette.h"
#include "game/art/sprite_art.h"

namespace game::art {

using engine::Color;
using engine::Vec2;

namespace {

// A round glow, white so that a particle's colour tints it: a solid core
// fading out in rings.
void PaintSpark(VectorCanvas& c) {
    const float rings[] = {30, 25, 20, 15};
    const float alphas[] = {0.12f, 0.2f, 0.35f, 0.6f};
    for (int i = 0; i < 4; ++i) c.Paint(Circle({32, 32}, rings[i]), Color{1, 1, 1, alphas[i]});
    c.Paint(Circle({32, 32}, 11), Color::White());
}

// A snowflake: six arms, each with two twigs, and a light blue rim so that it
// shows over the pale board.
void PaintFlake(VectorCanvas& c) {
    Shape flake = Circle({32, 32}, 5);
    for (int arm = 0; arm < 6; ++arm) {
        const float a = static_cast<float>(arm) * std::numbers::pi_v<float> / 3;
        const Vec2 dir{std::cos(a), std::sin(a)}, side{-dir.y, dir.x};
        const Vec2 tip = Vec2{32, 32} + dir * 26, knot = Vec2{32, 32} + dir * 16;
        flake = Union(flake, Capsule({32, 32}, tip, 3));
        flake = Union(flake, Capsule(knot, knot + (dir + side) * 7, 2.5f));
        flake = Union(flake, Capsule(knot, knot + (dir - side) * 7, 2.5f));
    }
    c.PaintOutlined(flake, Fill::Solid(Color::White()), palette::kIce, 3);
}

}  // namespace

void AddEffectArt(std::vector<SpriteArt>& out) {
    out.push_back({"spark", 64, 64, {}, PaintSpark});
    out.push_back({"confetti", 40, 24, {}, [](VectorCanvas& c) { c.Paint(RoundedBox({20, 12}, {17, 9}, 3), Color::White()); }});
    out.push_back({"flake", 64, 64, {}, PaintFlake});
}

}  // namespace game::art

#pragma once

#include <string_view>

#include "engine/math/color.h"

namespace game::content {

// A colour with the name that goes into model names ("appleRed").
struct NamedColor {
    std::string_view name;
    engine::Color color;
};

// The game's item colours: saturated but soft, so neighbours on a crowded
// board stay apart and nothing glares.
namespace palette {
inline constexpr NamedColor kRed{"Red", {0.80f, 0.13f, 0.16f}};
inline constexpr NamedColor kDarkRed{"DarkRed", {0.58f, 0.07f, 0.13f}};
inline constexpr NamedColor kPink{"Pink", {0.98f, 0.56f, 0.72f}};
inline constexpr NamedColor kOrange{"Orange", {0.99f, 0.56f, 0.13f}};
inline constexpr NamedColor kYellow{"Yellow", {0.99f, 0.83f, 0.18f}};
inline constexpr NamedColor kCream{"Cream", {0.98f, 0.92f, 0.74f}};
inline constexpr NamedColor kLime{"Lime", {0.62f, 0.86f, 0.22f}};
inline constexpr NamedColor kGreen{"Green", {0.33f, 0.70f, 0.26f}};
inline constexpr NamedColor kDarkGreen{"DarkGreen", {0.14f, 0.44f, 0.22f}};
inline constexpr NamedColor kMint{"Mint", {0.55f, 0.90f, 0.76f}};
inline constexpr NamedColor kTeal{"Teal", {0.10f, 0.62f, 0.66f}};
inline constexpr NamedColor kSky{"Sky", {0.46f, 0.76f, 0.98f}};
inline constexpr NamedColor kBlue{"Blue", {0.20f, 0.46f, 0.90f}};
inline constexpr NamedColor kNavy{"Navy", {0.16f, 0.21f, 0.50f}};
inline constexpr NamedColor kPurple{"Purple", {0.56f, 0.30f, 0.78f}};
inline constexpr NamedColor kLilac{"Lilac", {0.77f, 0.62f, 0.96f}};
inline constexpr NamedColor kBrown{"Brown", {0.56f, 0.34f, 0.18f}};
inline constexpr NamedColor kChocolate{"Chocolate", {0.38f, 0.22f, 0.13f}};
inline constexpr NamedColor kTan{"Tan", {0.86f, 0.66f, 0.42f}};
inline constexpr NamedColor kWhite{"White", {0.95f, 0.95f, 0.93f}};
inline constexpr NamedColor kBlack{"Black", {0.17f, 0.17f, 0.19f}};
inline constexpr NamedColor kGrey{"Grey", {0.58f, 0.60f, 0.64f}};
inline constexpr NamedColor kSilver{"Silver", {0.80f, 0.82f, 0.86f}};
inline constexpr NamedColor kGold{"Gold", {0.96f, 0.73f, 0.22f}};
inline constexpr NamedColor kBronze{"Bronze", {0.74f, 0.46f, 0.24f}};
}  // namespace palette

// The colour scaled towards black (k < 1) or towards white (k > 1).
constexpr engine::Color Shade(engine::Color c, float k) {
    if (k <= 1) return {c.r * k, c.g * k, c.b * k, c.a};
    float t = k - 1;
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

}  // namespace game::content

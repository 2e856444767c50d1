#pragma once

#include "engine/math/color.h"

namespace game::art {

// The game's one friendly look: warm, soft colours, dark text on light
// panels, and the same rounded corners on every panel and button.
namespace palette {
inline constexpr engine::Color kBackground{0.56f, 0.80f, 0.96f};     // sky blue behind the board
inline constexpr engine::Color kPanel{1.00f, 0.97f, 0.90f};          // cream card
inline constexpr engine::Color kPanelEdge{0.91f, 0.78f, 0.58f};      // the card's rim
inline constexpr engine::Color kPrimaryButton{0.36f, 0.78f, 0.30f};  // green: play, claim, continue
inline constexpr engine::Color kSecondaryButton{0.27f, 0.60f, 0.95f};  // blue: settings, other choices
inline constexpr engine::Color kDangerButton{0.94f, 0.33f, 0.30f};   // red: close, quit
inline constexpr engine::Color kAccent{1.00f, 0.55f, 0.20f};         // orange highlights
inline constexpr engine::Color kGold{1.00f, 0.79f, 0.16f};
inline constexpr engine::Color kGoldDark{0.86f, 0.52f, 0.06f};
inline constexpr engine::Color kBarTrack{0.45f, 0.32f, 0.22f, 0.35f};  // under a progress bar's fill
inline constexpr engine::Color kTextDark{0.29f, 0.20f, 0.14f};       // cocoa, on cream
inline constexpr engine::Color kTextLight{1.00f, 1.00f, 1.00f};      // on buttons
inline constexpr engine::Color kOutline{0.24f, 0.16f, 0.10f};        // strokes round icons
inline constexpr engine::Color kIce{0.55f, 0.86f, 1.00f};
inline constexpr engine::Color kPink{1.00f, 0.62f, 0.72f};
inline constexpr engine::Color kPurple{0.62f, 0.40f, 0.88f};
inline constexpr engine::Color kWood{0.80f, 0.36f, 0.20f};
inline constexpr engine::Color kGrey{0.62f, 0.66f, 0.72f};
}  // namespace palette

// Corner radius of every panel and button, in canvas units (of the 1080 wide
// reference); their sprites are drawn with it at one pixel per unit.
inline constexpr float kCornerRadius = 36;

}  // namespace game::art

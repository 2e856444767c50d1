#pragma once

#include <array>

#include "game/content/look_alike/color_vision.h"
#include "game/content/look_alike/top_view.h"

namespace game::content {

// How alike two models look from above.
struct Likeness {
    // How well the two outlines' edges coincide: the intersection over union
    // of the bands along them (TopView), either outline turned, and turned
    // over, to fit the other best. 1 for one outline; two letters picked at
    // random come to about 0.2, a star and a heart to 0.17.
    float outline = 0;
    // CIEDE2000 between the colours their tops show, for each Vision.
    std::array<double, kVisions.size()> color{};

    double Color(Vision v) const { return color[static_cast<std::size_t>(v)]; }
    // The closest the two colours come for any of the eyes.
    double NearestColor() const;
};

// The content's rule: models whose outlines are at least this alike must
// differ by at least kFarColor for every eye, or a player who cannot tell
// their colours apart cannot tell them apart at all. The line sits where
// the letters play-testers mixed up began (a G and a Q came to 0.40, a 5
// and an S to 0.44, an 8 and a B to 0.48), well above what one in ten pairs
// of models reaches (0.26).
inline constexpr float kAlikeOutline = 0.4f;
inline constexpr double kFarColor = 25;

bool BreaksTheRule(const Likeness& l);

Likeness Compare(const TopView& a, const TopView& b);
float OutlineLikeness(const TopView& a, const TopView& b);
double ColorDistance(const TopView& a, const TopView& b, Vision v);

}  // namespace game::content

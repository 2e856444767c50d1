#pragma once

#include <array>

#include "game/content/look_alike/color_vision.h"
#include "game/content/look_alike/top_view.h"

namespace game::content {

// How alike two models look from above.
struct Likeness {
    // How well the two outlines' edges coincide: the intersection over union
    // of the bands along them (TopView), the second outline turned, and
    // turned over, to fit the first best. 1 for one outline; two letters
    // picked at random come to about 0.55, a star and a heart to 0.35.
    float outline = 0;
    // CIEDE2000 between the colours their tops show, for each Vision.
    std::array<double, kVisions.size()> color{};

    double Color(Vision v) const { return color[static_cast<std::size_t>(v)]; }
    // The closest the two colours come for any of the eyes.
    double NearestColor() const;
};

// The content's rule: models whose outlines are at least this alike must
// differ by at least kFarColor for every eye, or a player who cannot tell
// their colours apart cannot tell them apart at all. The outline line sits
// where the pairs play-testers mixed up begin (a 5 and an S, 0.67; a top
// and a yo-yo, 0.63; a G and a Q, 0.62), above two random letters.
inline constexpr float kAlikeOutline = 0.4f;
inline constexpr double kFarColor = 25;

bool BreaksTheRule(const Likeness& l);

Likeness Compare(const TopView& a, const TopView& b);
float OutlineLikeness(const TopView& a, const TopView& b);
double ColorDistance(const TopView& a, const TopView& b, Vision v);

}  // namespace game::content

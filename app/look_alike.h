#pragma once

#include <string_view>

namespace app {

// How alike two item models look at a glance on the board: 1 for the same
// model, near 0 for nothing in common. The modelled player's eye is drawn to
// look-alikes while it searches for a twin, and now and then takes one for it.
class LookAlike {
public:
    virtual ~LookAlike() = default;
    // Template names, "(Clone)" or not; an unknown name is like nothing.
    virtual double Likeness(std::string_view modelA, std::string_view modelB) const = 0;
};

// The content's measure of two models seen from above, for a player with
// normal colour vision: how well their outlines coincide and how close
// (CIEDE2000) the colours of their tops are, folded into one number.
// Each pair is measured once and kept.
class TopViewLookAlike final : public LookAlike {
public:
    double Likeness(std::string_view modelA, std::string_view modelB) const override;
};

// The measure the bots use.
const LookAlike& DefaultLookAlike();

}  // namespace app

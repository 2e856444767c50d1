#pragma once

#include <string_view>

namespace app {

// How alike two item models look at a glance on the board: 1 for the same
// model, near 0 for nothing in common. The modelled player's eye is drawn to
// look-alikes while it searches for a twin, and now and then takes one for it.
class LookAlike {
public:
    virtual ~LookAlike() = default;
    // Model names as in the item model table; an unknown name is like nothing.
    virtual double Likeness(std::string_view modelA, std::string_view modelB) const = 0;
};

// Colour and silhouette, from the item model table: a colour distance that
// weighs the channels as the eye does, and the silhouette each model is a
// colour of (different silhouettes still look alike by footprint).
class ColourAndSilhouette final : public LookAlike {
public:
    double Likeness(std::string_view modelA, std::string_view modelB) const override;
};

// The measure the bots use.
const LookAlike& DefaultLookAlike();

}  // namespace app

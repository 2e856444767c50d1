#pragma once

#include <functional>

#include "engine/tween/tween.h"

namespace engine {

// Handle to a timeline of tweens and callbacks, played as one (Tweens::NewSequence).
// Configure a tween fully before adding it: the sequence lays it out by its
// delay, duration and loop count (endless counts as one pass) and drives it from
// then on; the tween's own time-scale setting and controls are ignored, except
// Kill, which leaves it out. Killing a nested tween's target stops the whole
// sequence, and so does the destruction of that target.
// Callbacks run on forward passes only (not while a back-and-forth loop plays back).
class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenId id) : TweenControls(id) {}

    // After everything placed so far.
    Sequence& Append(const Tween& tween);
    // At the same time as the tween last appended or inserted.
    Sequence& Join(const Tween& tween);
    // At a time from the start of the sequence.
    Sequence& Insert(float atSeconds, const Tween& tween);
    // Empty time after everything placed so far.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    // Length of one pass.
    float Duration() const;
};

extern template class TweenControls<Sequence>;

}  // namespace engine

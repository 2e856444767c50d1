#pragma once

#include <functional>

#include "engine/tween/ease.h"
#include "engine/tween/tween_id.h"

namespace engine {

// Controls shared by tweens and sequences. A handle is two numbers, cheap to
// copy and keep; once its tween has ended (completed, killed, or its target
// destroyed) every call on it does nothing and the queries read false.
template <class Self>
class TweenControls {
public:
    // Waits this long (after the tween is made) before starting; the start
    // value is read when the wait ends.
    Self& SetDelay(float seconds);
    // count passes in all, or -1 for endless.
    Self& SetLoops(int count, LoopType type = LoopType::Restart);
    // true: advance by real time, unaffected by the time scale.
    Self& SetUpdate(bool unscaled);
    // Runs once, after the last pass (also when completed early).
    Self& OnComplete(std::function<void()> callback);
    // Runs at the end of every pass.
    Self& OnStepComplete(std::function<void()> callback);

    // Stops it; with complete, it first jumps to its end and OnComplete runs.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();
    // Back to the start of its first pass and playing; the delay is waited again.
    void Restart();

    bool IsActive() const;
    bool IsPlaying() const;
    TweenId Id() const { return id_; }

protected:
    TweenControls() = default;
    explicit TweenControls(TweenId id) : id_(id) {}
    Self& Me() { return static_cast<Self&>(*this); }

    TweenId id_;
};

// Handle to a value tween (Tweens::Move and friends).
class Tween : public TweenControls<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenId id) : TweenControls(id) {}

    Tween& SetEase(Ease ease);
    // The end value is an offset from the start value (for rotations: a turn
    // after the start rotation; for paths: every point is offset by the start).
    Tween& SetRelative(bool relative = true);
};

extern template class TweenControls<Tween>;

}  // namespace engine

/*
 * Implements the tween and sequence handles, which hold only an id and look up the record in the
 * current runner on each call. When the lookup finds nothing, setters and controls do nothing and
 * chaining still works. Plain settings are written straight into the record, while completing,
 * restarting and placing are left to the runner. Sequence building depends on call order, because
 * each placement moves the end and start marks that later calls read.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"

namespace engine {

namespace {

TweenRecord* Lookup(TweenId id) { return TweenRunner::HasCurrent() ? TweenRunner::Current().Find(id) : nullptr; }

}  // namespace

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
    if (TweenRecord* r = Lookup(id_)) {
        // A change after the start is stored but does not touch the delay countdown.
        r->delay = std::max(0.0f, seconds);
        if (!r->started) r->delayLeft = r->delay;
    }
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int count, LoopType type) {
    if (TweenRecord* r = Lookup(id_)) {
        // Any negative count means endless, and 0 is raised to a single pass.
        r->loops = count < 0 ? TweenRecord::kEndless : std::max(1, count);
        r->loopType = type;
    }
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetUpdate(bool unscaled) {
    if (TweenRecord* r = Lookup(id_)) r->unscaled = unscaled;
    return Me();
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> callback) {
    if (TweenRecord* r = Lookup(id_)) r->onComplete = std::move(callback);
    return Me();
}

template <class Self>
Self& TweenControls<Self>::OnStepComplete(std::function<void()> callback) {
    if (TweenRecord* r = Lookup(id_)) r->onStepComplete = std::move(callback);
    return Me();
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) {
    TweenRecord* r = Lookup(id_);
    if (!r) return;
    if (complete) {
        TweenRunner::Current().CompleteRecord(*r);
    } else {
        // Only marks the record dead; onComplete is not called from here.
        r->alive = false;
    }
}

template <class Self>
void TweenControls<Self>::Pause() {
    if (TweenRecord* r = Lookup(id_)) r->playing = false;
}

template <class Self>
void TweenControls<Self>::Play() {
    if (TweenRecord* r = Lookup(id_)) r->playing = true;
}

template <class Self>
void TweenControls<Self>::Restart() {
    if (TweenRecord* r = Lookup(id_)) TweenRunner::Current().RestartRecord(*r);
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
    return Lookup(id_) != nullptr;
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    TweenRecord* r = Lookup(id_);
    return r && r->playing;
}

// The member bodies are defined only in this file, so other files link against these two
// instantiations.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

Tween& Tween::SetEase(Ease ease) {
    if (TweenRecord* r = Lookup(id_)) r->ease = ease;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenRecord* r = Lookup(id_)) r->relative = relative;
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    // Starts at the current end: with 2 s already placed, a 1 s tween runs from 2 to 3.
    if (TweenRecord* s = Lookup(id_)) return Insert(s->duration, tween);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // Only placing a tween sets lastStart, so an interval or callback added in between does not
    // change where Join lands.
    if (TweenRecord* s = Lookup(id_)) return Insert(s->lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    TweenRecord* s = Lookup(id_);
    TweenRecord* child = Lookup(tween.Id());
    // A tween belongs to one sequence at most and sequences do not nest; such a request is
    // silently ignored.
    if (s && child && !child->nested && !child->isSequence) {
        TweenRunner::Current().Place(*s, atSeconds, *child, tween.Id().index);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Adds no item, only moves the end that the next Append starts from.
    if (TweenRecord* s = Lookup(id_)) s->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (TweenRecord* s = Lookup(id_)) TweenRunner::Current().PlaceCallback(*s, s->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    // A negative time becomes 0, and a time past the end lengthens the sequence to reach it.
    if (TweenRecord* s = Lookup(id_)) TweenRunner::Current().PlaceCallback(*s, atSeconds, std::move(callback));
    return *this;
}

float Sequence::Duration() const {
    TweenRecord* s = Lookup(id_);
    return s ? s->duration : 0.0f;
}

}  // namespace engine

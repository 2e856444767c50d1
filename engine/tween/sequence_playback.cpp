// The runner's sequence timeline: placing items and playing passes over them.
#include <algorithm>

#include "engine/tween/tween_playback.h"
#include "engine/tween/tween_runner.h"

namespace engine {

namespace {

bool IsBackwardPass(const TweenRecord& s) { return s.loopType == LoopType::Yoyo && s.completedLoops % 2 == 1; }

}  // namespace

void TweenRunner::Place(TweenRecord& seq, float at, TweenRecord& child, std::uint32_t childIndex) {
    child.nested = true;
    SequenceItem item;
    item.start = std::max(0.0f, at);
    item.end = item.start + child.Span();
    item.child = childIndex;
    item.childSerial = child.serial;
    seq.lastStart = item.start;
    seq.duration = std::max(seq.duration, item.end);
    // Stable by start time: items at the same time keep the order they were added.
    auto pos = std::upper_bound(seq.items.begin(), seq.items.end(), item.start,
                                [](float t, const SequenceItem& i) { return t < i.start; });
    seq.items.insert(pos, std::move(item));
}

void TweenRunner::PlaceCallback(TweenRecord& seq, float at, std::function<void()> callback) {
    SequenceItem item;
    item.start = item.end = std::max(0.0f, at);
    item.callback = callback ? std::move(callback) : [] {};
    seq.duration = std::max(seq.duration, item.start);
    auto pos = std::upper_bound(seq.items.begin(), seq.items.end(), item.start,
                                [](float t, const SequenceItem& i) { return t < i.start; });
    seq.items.insert(pos, std::move(item));
}

TweenRecord* TweenRunner::ChildOf(const SequenceItem& item) {
    if (item.callback) return nullptr;
    TweenRecord& child = At(item.child);
    return child.serial == item.childSerial && child.alive ? &child : nullptr;
}

bool TweenRunner::AnyChildGone(TweenRecord& s) {
    for (const SequenceItem& item : s.items) {
        TweenRecord* child = ChildOf(item);
        if (child && child->TargetGone()) return true;
    }
    return false;
}

void TweenRunner::StepSequence(TweenRecord& s, float dt) {
    s.started = true;
    s.loopTime += dt;
    for (;;) {
        if (!PlayPass(s, std::min(s.loopTime, s.duration), true)) return;
        if (s.loopTime < s.duration) return;
        if (!EndPass(s)) return;
        if (s.loopType == LoopType::Yoyo) {
            BeginPass(s);
        } else {
            RewindSequence(s);  // each pass starts from the values at time 0
        }
        if (s.duration <= 0) return;
    }
}

// Moves the current pass on to `to` (seconds into the pass). False once the
// sequence has ended: killed by a callback, or a target was destroyed.
bool TweenRunner::PlayPass(TweenRecord& s, float to, bool notify) {
    if (AnyChildGone(s)) {
        s.alive = false;
        return false;
    }
    float from = s.passTime;
    s.passTime = to;
    if (!IsBackwardPass(s)) return RenderForward(s, from, to, notify);
    // A backward pass walks the timeline from its end.
    return RenderBackward(s, from < 0 ? s.duration : s.duration - from, s.duration - to);
}

bool TweenRunner::RenderForward(TweenRecord& s, float from, float to, bool notify) {
    // Items are sorted by start; index loop, as callbacks may add to other sequences.
    for (std::size_t i = 0; i < s.items.size(); ++i) {
        const SequenceItem& item = s.items[i];
        if (item.start > to) break;
        if (item.callback) {
            if (notify && from < item.start) item.callback();
        } else if (item.end >= from) {
            if (!SetChildTime(s, item, to - item.start, notify)) return false;
        }
        if (!s.alive) return false;
    }
    return true;
}

bool TweenRunner::RenderBackward(TweenRecord& s, float from, float to) {
    for (std::size_t i = s.items.size(); i-- > 0;) {
        const SequenceItem& item = s.items[i];
        if (item.callback || item.start > from || item.end < to) continue;
        if (!SetChildTime(s, item, std::max(0.0f, to - item.start), false)) return false;
    }
    return true;
}

bool TweenRunner::SetChildTime(TweenRecord& s, const SequenceItem& item, float local, bool notify) {
    TweenRecord* child = ChildOf(item);
    if (!child) return true;  // killed on its own: left out
    if (child->TargetGone()) {
        s.alive = false;
        return false;
    }
    float active = local - child->delay;
    if (active < 0) {
        if (child->started) ApplyPass(*child, 0, 0.0f);
        return true;
    }
    if (!child->started) StartTween(*child);
    int passes = child->LoopCount();
    if (active >= child->duration * static_cast<float>(passes)) {
        ApplyPass(*child, passes - 1, 1.0f);
        if (notify && !child->doneInPass) {
            child->doneInPass = true;
            Notify(child->onComplete);
        }
        return true;
    }
    int pass = std::min(static_cast<int>(active / child->duration), passes - 1);
    ApplyPass(*child, pass, (active - child->duration * static_cast<float>(pass)) / child->duration);
    return true;
}

void TweenRunner::RewindSequence(TweenRecord& s) {
    if (s.started && !AnyChildGone(s)) RenderBackward(s, s.duration, 0);
    BeginPass(s);
}

void TweenRunner::BeginPass(TweenRecord& s) {
    for (SequenceItem& item : s.items)
        if (TweenRecord* child = ChildOf(item)) child->doneInPass = false;
    s.passTime = -1;
}

void TweenRunner::CompleteSequence(TweenRecord& s) {
    s.started = true;
    // Finish the pass under way, then show the end of the last pass.
    if (!PlayPass(s, s.duration, true)) return;
    if (s.loops != TweenRecord::kEndless) {
        bool endsBackward = s.loopType == LoopType::Yoyo && s.loops % 2 == 0;
        if (endsBackward && !IsBackwardPass(s)) {
            RenderBackward(s, s.duration, 0);
        } else if (!endsBackward && IsBackwardPass(s)) {
            RenderForward(s, -1, s.duration, false);
        }
    }
    s.alive = false;
    Notify(s.onComplete);
}

}  // namespace engine

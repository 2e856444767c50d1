/*
 * Pools tween records in blocks and steps the live ones each frame. Create hands out a slot with a
 * new serial and lists it in active_; Animate steps the listed records, and Step uses up the delay
 * before StepTween writes values and closes passes. Ending a tween just clears alive, because a
 * callback may be running while the list is walked; Compact, run before and after Animate's loop,
 * returns the slots to free_. Animate and Kill walk active_ by index, since callbacks may add to
 * it.
 */
#include "engine/tween/tween_runner.h"

#include <cassert>

#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time_state.h"
#include "engine/tween/tween_playback.h"

namespace engine {

namespace {

TweenRunner* g_current = nullptr;
// Shared by every runner, so a handle from an earlier runner never matches.
std::uint32_t g_lastSerial = 0;

// Steps over 0 when the counter wraps, as 0 marks a free slot and an empty handle.
std::uint32_t NextSerial() {
    if (++g_lastSerial == 0) ++g_lastSerial;
    return g_lastSerial;
}

}  // namespace

TweenRunner::TweenRunner(Engine& engine) : engine_(engine) {
    assert(!g_current && "one tween runner at a time");
    g_current = this;
    engine_.AddSystem(*this);
}

TweenRunner::~TweenRunner() {
    engine_.RemoveSystem(*this);
    g_current = nullptr;
}

TweenRunner& TweenRunner::Current() {
    assert(g_current && "no tween runner: create an engine::TweenRunner with the engine");
    return *g_current;
}

bool TweenRunner::HasCurrent() { return g_current != nullptr; }

void TweenRunner::Reserve(std::size_t records) {
    while (blocks_.size() * kBlockSize < records) Grow();
}

void TweenRunner::Grow() {
    auto first = static_cast<std::uint32_t>(blocks_.size() * kBlockSize);
    // Blocks are held by pointer, so references to records stay good when blocks_ itself
    // reallocates.
    blocks_.push_back(std::make_unique<Block>());
    std::size_t capacity = blocks_.size() * kBlockSize;
    // Every record is in the active list at most once, so it never outgrows this.
    active_.reserve(capacity);
    free_.reserve(capacity);
    for (std::uint32_t i = kBlockSize; i > 0; --i) free_.push_back(first + i - 1);
}

TweenId TweenRunner::Create() {
    if (free_.empty()) Grow();
    std::uint32_t index = free_.back();
    free_.pop_back();
    TweenRecord& r = At(index);
    r.serial = NextSerial();
    r.alive = true;
    active_.push_back(index);
    return {index, r.serial};
}

TweenRecord* TweenRunner::Find(TweenId id) {
    // The index is checked too, because a handle from an earlier runner may point past this one's
    // blocks.
    if (id.serial == 0 || id.index >= blocks_.size() * kBlockSize) return nullptr;
    TweenRecord& r = At(id.index);
    return r.serial == id.serial && r.alive ? &r : nullptr;
}

void TweenRunner::Free(std::uint32_t index) {
    TweenRecord& r = At(index);
    // A nested record still listed in active_ may already have been freed with its sequence in the
    // same Compact; this stops the slot from entering free_ twice.
    if (r.serial == 0) return;
    if (r.isSequence) {
        // Compact drops nested records from active_, so they are freed through their sequence. The
        // serial check skips a slot that has since been freed or reused.
        for (const SequenceItem& item : r.items)
            if (!item.callback && At(item.child).serial == item.childSerial) Free(item.child);
    }
    // Keep the buffers' capacity for the slot's next tween.
    auto items = std::move(r.items);
    items.clear();
    TweenPath path = std::move(r.path);
    path.Clear();
    r = TweenRecord{};
    r.items = std::move(items);
    r.path = std::move(path);
    free_.push_back(index);
}

void TweenRunner::Compact() {
    std::size_t kept = 0;
    for (std::uint32_t index : active_) {
        TweenRecord& r = At(index);
        if (r.nested) continue;  // its sequence owns it now
        if (!r.alive) {
            Free(index);
            continue;
        }
        active_[kept++] = index;
    }
    active_.resize(kept);
}

std::size_t TweenRunner::ActiveCount() const {
    std::size_t count = 0;
    for (std::uint32_t index : active_) {
        const TweenRecord& r = (*blocks_[index / kBlockSize])[index % kBlockSize];
        if (r.alive && !r.nested) ++count;
    }
    return count;
}

void TweenRunner::Animate() {
    Compact();
    const TimeState& time = GameTime();
    float scaled = time.DeltaTime(), unscaled = time.UnscaledDeltaTime();
    // Tweens made by callbacks during this loop land past `count`: next frame.
    std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenRecord& r = At(active_[i]);
        if (r.alive && !r.nested && r.playing) Step(r, r.unscaled ? unscaled : scaled);
    }
    Compact();
}

void TweenRunner::Step(TweenRecord& r, float dt) {
    if (r.delayLeft > 0) {
        r.delayLeft -= dt;
        if (r.delayLeft > 0) return;
        // The time left over goes to the tween: 0.02 s of delay and a step of 0.05 s leave dt =
        // 0.03.
        dt = -r.delayLeft;
        r.delayLeft = 0;
    }
    if (r.isSequence) {
        StepSequence(r, dt);
    } else {
        StepTween(r, dt);
    }
}

void TweenRunner::StepTween(TweenRecord& r, float dt) {
    if (r.TargetGone()) {
        r.alive = false;
        return;
    }
    if (!r.started) StartTween(r);
    r.loopTime += dt;
    // One long step can cover several passes: with duration 1, loopTime 2.2 and loops to spare,
    // two passes are written at their ends and closed, then the third is shown at 0.2.
    for (;;) {
        if (r.loopTime < r.duration) {
            ApplyPass(r, r.completedLoops, r.loopTime / r.duration);
            return;
        }
        ApplyPass(r, r.completedLoops, 1.0f);
        if (!EndPass(r)) return;
        // The step callback may have destroyed the target, and the next pass would write to it.
        if (r.TargetGone()) {
            r.alive = false;
            return;
        }
        if (r.loopType == LoopType::Incremental) AdvanceIncrement(r);
        if (r.duration <= 0) return;  // an endless zero-length loop: one pass a frame
    }
}

bool TweenRunner::EndPass(TweenRecord& r) {
    r.loopTime -= r.duration;
    ++r.completedLoops;
    if (r.loops != TweenRecord::kEndless && r.completedLoops >= r.loops) {
        Finish(r);
        return false;
    }
    Notify(r.onStepComplete);
    return r.alive && r.playing;  // the callback may have stopped it
}

void TweenRunner::Finish(TweenRecord& r) {
    // Cleared first, so Find already gives null inside the callbacks and a handle cannot end the
    // tween a second time.
    r.alive = false;
    Notify(r.onStepComplete);
    Notify(r.onComplete);
}

void TweenRunner::CompleteRecord(TweenRecord& r) {
    if (!r.alive || r.nested) return;
    if (r.isSequence) {
        CompleteSequence(r);
        return;
    }
    if (r.TargetGone()) {
        r.alive = false;
        return;
    }
    if (!r.started) StartTween(r);
    // The pass number decides where a Yoyo tween lands: 2 loops end on pass 1, which plays
    // backwards to the start. An endless tween ends with the pass it is in.
    int lastPass = r.loops == TweenRecord::kEndless ? r.completedLoops : r.loops - 1;
    ApplyPass(r, lastPass, 1.0f);
    r.alive = false;
    Notify(r.onComplete);
}

void TweenRunner::RestartRecord(TweenRecord& r) {
    if (!r.alive || r.nested) return;
    if (r.isSequence) {
        RewindSequence(r);
    } else if (r.started && !r.TargetGone()) {
        // Moves the target back at once, not when the delay is over. started stays set, so the
        // start value is not read again.
        ApplyPass(r, 0, 0.0f);
    }
    r.completedLoops = 0;
    r.loopTime = 0;
    r.delayLeft = r.delay;
    r.playing = true;
}

bool TweenRunner::Matches(TweenRecord& r, const Object& target) {
    if (r.isSequence) {
        for (const SequenceItem& item : r.items) {
            TweenRecord* child = ChildOf(item);
            if (child && Matches(*child, target)) return true;
        }
        return false;
    }
    // An expired token is ruled out first, since a new object may have the address of a destroyed
    // one.
    return !r.TargetGone() && (r.target == &target || static_cast<const Object*>(r.owner) == &target);
}

int TweenRunner::Kill(const Object& target, bool complete) {
    int killed = 0;
    // Completion callbacks may start tweens; those are new and stay.
    std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenRecord& r = At(active_[i]);
        if (!r.alive || r.nested || !Matches(r, target)) continue;
        ++killed;
        if (complete) {
            CompleteRecord(r);
        } else {
            r.alive = false;
        }
    }
    return killed;
}

}  // namespace engine

/*
 * Runs coroutines that pause until a frame, a deadline or a condition. The Wait functions build a
 * WaitState, which co_await stores in the coroutine's promise; Resume reads it there and lets Step
 * run the coroutine to its next wait. Entries that end become empty slots, and Compact removes
 * them once no Resume loop is indexing the list. A shared flag tells outstanding RoutineHandles
 * that their routine has ended.
 */
#include "engine/scene/routine.h"

#include <cstdio>
#include <exception>

#include "engine/scene/component.h"
#include "engine/time/time_state.h"

namespace engine {

// Ends the program here, because an exception leaving resume() would skip the code in Step that
// restores running_.
void Routine::promise_type::unhandled_exception() {
    std::fputs("fatal: exception escaped a stepwise routine\n", stderr);
    std::terminate();
}

WaitAwaiter NextFrame() { return {WaitState{}}; }

// The deadline is absolute and fixed when this is called: at time 10, WaitSeconds(2) waits for 12.
WaitAwaiter WaitSeconds(double seconds) {
    return {WaitState{WaitState::Kind::ScaledUntil, GameTime().Time() + seconds, {}}};
}

WaitAwaiter WaitRealSeconds(double seconds) {
    return {WaitState{WaitState::Kind::RealUntil, GameTime().UnscaledTime() + seconds, {}}};
}

WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {WaitState{WaitState::Kind::Condition, 0, std::move(condition)}};
}

RoutineScheduler::~RoutineScheduler() {
    for (Entry& e : entries_) Finish(e);
}

// Saves and restores the outer routine's state, since a running routine may start another, which
// nests a second Step inside the first.
bool RoutineScheduler::Step(Routine::Handle h) {
    Routine::Handle outer = running_;
    bool outerStopped = runningStopped_;
    running_ = h;
    runningStopped_ = false;
    h.resume();
    bool keep = !runningStopped_ && !h.done();
    if (!keep) h.destroy();
    running_ = outer;
    runningStopped_ = outerStopped;
    return keep;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    auto alive = std::make_shared<bool>(true);
    Routine::Handle h = routine.Release();
    // The first step runs before an entry exists, so a routine that ends without waiting is never
    // listed and its handle already reads as not running.
    if (!Step(h)) {
        *alive = false;
        return RoutineHandle(alive);
    }
    entries_.push_back({h, &owner, Ref<Component>(owner), alive});
    return RoutineHandle(alive);
}

void RoutineScheduler::Finish(Entry& entry) {
    if (!entry.handle) return;
    if (entry.handle == running_)
        runningStopped_ = true;  // Step destroys it once it suspends
    else
        entry.handle.destroy();
    entry.handle = {};
    *entry.alive = false;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    // An empty handle matches nothing, as each entry's flag is non-null.
    for (Entry& e : entries_)
        if (e.alive == handle.alive_) Finish(e);
    if (!resuming_) Compact();
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (Entry& e : entries_)
        if (e.owner == &owner) Finish(e);
    if (!resuming_) Compact();
}

namespace {
// 0.2f is about 0.200000003, so at time 0.2 the bare test would fail and cost a 13th frame.
constexpr double kRoundingSlack = 1e-6;  // seconds
}  // namespace

bool RoutineScheduler::ReadyToResume(const WaitState& wait) const {
    const TimeState& time = GameTime();
    switch (wait.kind) {
        case WaitState::Kind::NextFrame: return true;
        // A wait of 0.2f seconds is 12 frames at 60 a second, though 0.2f
        // is a little more than 0.2: rounding never costs a frame.
        case WaitState::Kind::ScaledUntil: return time.Time() >= wait.until - kRoundingSlack;
        case WaitState::Kind::RealUntil: return time.UnscaledTime() >= wait.until - kRoundingSlack;
        // An empty function counts as met; calling it would throw.
        case WaitState::Kind::Condition: return !wait.condition || wait.condition();
    }
    return true;
}

void RoutineScheduler::Resume() {
    resuming_ = true;
    // Routines started while resuming wait for the next frame.
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (!e.handle) continue;
        Component* owner = e.ownerRef.Get();
        // An inactive owner ends the routine for good rather than pausing it.
        if (!owner || !owner->IsActiveAndEnabled()) {
            Finish(e);
            continue;
        }
        if (!ReadyToResume(e.handle.promise().wait)) continue;
        Routine::Handle h = e.handle;
        bool keep = Step(h);  // may start routines: entries_ may grow, so index again
        Entry& after = entries_[i];
        // A routine that stopped itself was already cleared by Finish; this handles one that ran
        // to its end.
        if (!keep && after.handle == h) {
            after.handle = {};
            *after.alive = false;
        }
    }
    resuming_ = false;
    Compact();
}

void RoutineScheduler::Compact() {
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

std::size_t RoutineScheduler::RunningCount() const {
    std::size_t n = 0;
    for (const Entry& e : entries_) n += e.handle ? 1 : 0;
    return n;
}

namespace {
// The parameters live in the coroutine frame, so action survives the wait. Even zero seconds
// suspends once, so action runs from a later Resume and not from the first step.
Routine DelayedCall(double seconds, std::function<void()> action, bool unscaled) {
    if (unscaled)
        co_await WaitRealSeconds(seconds);
    else
        co_await WaitSeconds(seconds);
    action();
}
}  // namespace

RoutineHandle InvokeAfter(Component& owner, double seconds, std::function<void()> action, bool unscaled) {
    return owner.StartRoutine(DelayedCall(seconds, std::move(action), unscaled));
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/coroutine.h"
#include "engine/scene/ref.h"

namespace engine {

class Component;

// What a stepwise routine is waiting for.
struct WaitState {
    enum class Kind { NextFrame, ScaledUntil, RealUntil, Condition } kind = Kind::NextFrame;
    double until = 0;
    std::function<bool()> condition;
};

// A stepwise routine: a coroutine that co_awaits NextFrame(), WaitSeconds(s),
// WaitRealSeconds(s) or WaitUntil(cond). Start it with Component::StartRoutine.
// Write routines as member or free functions taking parameters by value: a
// lambda's captures do not outlive the lambda.
class Routine {
public:
    struct promise_type {
        WaitState wait;
        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Awaitables for routines.
struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(state); }
    void await_resume() const noexcept {}
};
WaitAwaiter NextFrame();
WaitAwaiter WaitSeconds(double seconds);      // scaled time: stops while the time scale is 0
WaitAwaiter WaitRealSeconds(double seconds);  // unscaled time
WaitAwaiter WaitUntil(std::function<bool()> condition);

// Identifies a running routine, for stopping it. Empty once it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool Running() const { return alive_ && *alive_; }

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::shared_ptr<bool> alive) : alive_(std::move(alive)) {}
    std::shared_ptr<bool> alive_;
};

// Runs the routines of one scene, each owned by a component.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine at once up to its first wait.
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component& owner);
    // Resumes every routine whose wait is over (once per frame).
    void Resume();
    std::size_t RunningCount() const;

private:
    struct Entry {
        Routine::Handle handle;
        const Component* owner;
        Ref<Component> ownerRef;
        std::shared_ptr<bool> alive;
    };
    bool ReadyToResume(const WaitState& wait) const;
    void Finish(Entry& entry);
    // Resumes h; false when h finished or was stopped while it ran (then it is gone).
    bool Step(Routine::Handle h);
    void Compact();

    std::vector<Entry> entries_;
    bool resuming_ = false;
    // The routine now running, and whether it was stopped from inside itself:
    // its frame can only be destroyed once it has suspended.
    Routine::Handle running_{};
    bool runningStopped_ = false;
};

// Calls action after the given seconds (scaled, or real time when unscaled),
// unless the owner is disabled or destroyed first.
RoutineHandle InvokeAfter(Component& owner, double seconds, std::function<void()> action, bool unscaled = false);

}  // namespace engine

// Advancing running tweens: the per-frame cost and the steady-state
// allocations (none allowed) of the tween runner.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/loop/headless_driver.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/tweens.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// Every heap allocation in the process goes through here and is counted. The
// replacements pair malloc with free, which the compiler cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tweens;
using engine::Vec3;

constexpr int kTweens = 1000;

// An engine one frame in, so the frame time is set, with a runner.
struct World {
    engine::ManualClock clock;
    engine::Engine engine{&clock};
    engine::TweenRunner runner{engine};
    std::vector<engine::Transform*> items;
    std::vector<float> values = std::vector<float>(kTweens);

    World() {
        for (int i = 0; i < kTweens; ++i) items.push_back(&engine.GetScene().CreateObject("Item").GetTransform());
        engine::HeadlessDriver(engine, clock, 1.0 / 60.0).RunFrames(1);
    }
};

// The kinds of tween the game runs, endless so that they keep running.
engine::Tween MakeTween(World& w, int i) {
    engine::Transform& t = *w.items[static_cast<std::size_t>(i)];
    float& v = w.values[static_cast<std::size_t>(i)];
    float d = 0.5f + 0.001f * static_cast<float>(i);
    switch (i % 5) {
        case 0: return Tweens::Move(t, {1, 2, 3}, d).SetEase(Ease::InOutCubic);
        case 1: return Tweens::LocalMove(t, {0, 300, 0}, d).SetEase(Ease::OutBack);
        case 2: return Tweens::Scale(t, 1.2f, d).SetEase(Ease::OutElastic);
        case 3: return Tweens::LocalRotate(t, {0, 0, 360}, d, engine::RotateMode::FastBeyond360);
        default: return Tweens::To<float>(t, [&v] { return v; }, [&v](float x) { v = x; }, 1.0f, d);
    }
}

void Measure(benchmark::State& state, World& w) {
    for (int i = 0; i < 3; ++i) w.runner.Animate();  // starts every tween
    long before = g_allocations.load();
    for (auto _ : state) w.runner.Animate();
    long allocations = g_allocations.load() - before;
    state.counters["tweens"] = static_cast<double>(kTweens);
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (allocations != 0) state.SkipWithError("heap allocation while advancing running tweens");
}

void BM_AdvanceThousandTweens(benchmark::State& state) {
    World w;
    w.runner.Reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) MakeTween(w, i).SetLoops(-1, LoopType::Yoyo);
    Measure(state, w);
}
BENCHMARK(BM_AdvanceThousandTweens)->Unit(benchmark::kMicrosecond);

// The same thousand tweens, four to a looping sequence.
void BM_AdvanceThousandTweensInSequences(benchmark::State& state) {
    World w;
    w.runner.Reserve(kTweens + kTweens / 4);
    for (int i = 0; i < kTweens; i += 4) {
        engine::Sequence s = Tweens::NewSequence();
        s.Append(MakeTween(w, i)).Join(MakeTween(w, i + 1)).Append(MakeTween(w, i + 2)).Insert(0.2f, MakeTween(w, i + 3));
        s.AppendCallback([] {}).SetLoops(-1, LoopType::Restart);
    }
    Measure(state, w);
}
BENCHMARK(BM_AdvanceThousandTweensInSequences)->Unit(benchmark::kMicrosecond);

}  // namespace

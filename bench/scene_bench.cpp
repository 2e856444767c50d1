// One frame over 1,000 active objects with three components each, where only
// the per-frame step does work: the cost of the engine's own loop.
#include <benchmark/benchmark.h>

#include "engine/loop/engine.h"

namespace {

class Ticker : public engine::Component {
public:
    int ticks = 0;
    void OnUpdate() override { ++ticks; }
};

void BM_FrameOverThousandObjects(benchmark::State& state) {
    engine::ManualClock clock;
    engine::Engine eng(&clock);
    for (int i = 0; i < 1000; ++i) {
        engine::SceneObject& o = eng.GetScene().CreateObject("Object");
        for (int c = 0; c < 3; ++c) o.AddComponent<Ticker>();
    }
    eng.RunFrame(1.0 / 60);  // starts
    for (auto _ : state) {
        // Scaled time 0: no physics steps, only the per-frame work.
        eng.Time().SetTimeScale(0);
        eng.RunFrame(1.0 / 60);
    }
}
BENCHMARK(BM_FrameOverThousandObjects)->Unit(benchmark::kMicrosecond);

}  // namespace

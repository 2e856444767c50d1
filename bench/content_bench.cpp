// The game builds all of its 3D content at every start-up.
#include <benchmark/benchmark.h>

#include "engine/scene/scene.h"
#include "game/content/content_library.h"

static void BuildAllContent(benchmark::State& state) {
    for (auto _ : state) {
        engine::Scene scene;
        game::content::ContentLibrary lib = game::content::BuildContent(scene);
        benchmark::DoNotOptimize(lib.chessModels.data());
    }
}
BENCHMARK(BuildAllContent)->Unit(benchmark::kMillisecond);

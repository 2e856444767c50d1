// The game builds all of its 3D content at every start-up.
#include <benchmark/benchmark.h>

#include "engine/scene/scene.h"
#include "game/content/content_library.h"
#include "game/content/look_alike/model_views.h"

static void BuildAllContent(benchmark::State& state) {
    for (auto _ : state) {
        engine::Scene scene;
        game::content::ContentLibrary lib = game::content::BuildContent(scene);
        benchmark::DoNotOptimize(lib.chessModels.data());
    }
}
BENCHMARK(BuildAllContent)->Unit(benchmark::kMillisecond);

// The look-alike rule over every pickable model, as the content test runs it:
// every top view, then every pair.
static void LookAlikeRuleOverTheTable(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<game::content::ModelView> views = game::content::PickableModelViews();
        benchmark::DoNotOptimize(game::content::RuleBreakingPairs(views).size());
    }
}
BENCHMARK(LookAlikeRuleOverTheTable)->Unit(benchmark::kMillisecond);

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/store/data_folder.h"
#include "engine/store/settings_store.h"
#include "tests/engine/store/temp_dir.h"

namespace {

// Goal: one write, committed and durable against a killed process, in at most 1 ms.
void BM_SettingsSetInt(benchmark::State& state) {
    // Beside the working directory, so the figure is for the disk in use there.
    engine::testing::TempDir dir(std::filesystem::current_path());
    engine::DataFolder folder(dir.Path());
    engine::SettingsStore store(folder);
    int coins = 0;
    for (auto _ : state) {
        if (!store.SetInt("LOCALKEY_COINS", ++coins)) state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_SettingsSetInt)->Unit(benchmark::kMicrosecond);

}  // namespace

// Building the largest board of the built-in table, the bot playing that
// level headless, without rendering, and the modelled person playing a
// stretch of the table (what retuning runs 250 rows of at a time).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>

#include "app/autoplay_bot.h"
#include "app/table_run.h"
#include "engine/log/log.h"
#include "engine/random/game_random.h"
#include "engine/store/settings_store.h"
#include "game/data/level_data_manager.h"
#include "game/scene/headless_game.h"

namespace {

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The level of the built-in table with the most pairs.
int LargestLevel() {
    // The level table is the one the game itself reads, so the benchmark follows changes to it
    // without a fixed level number.
    const auto& rows = game::LevelDataManager::Instance().models;
    auto it = std::max_element(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.amount < b.amount; });
    // Levels count from 1 and rows from 0, so a largest row at index 9 gives level 10. Among rows
    // with equal amounts max_element keeps the first.
    return static_cast<int>(it - rows.begin()) + 1;
}

void BM_BuildLargestBoard(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    engine::SettingsStore settings;
    engine::SettingsStore::SetCurrent(&settings);
    game::HeadlessGame world;
    // Set before GameStart, so that the game starts on this level.
    world.game.manager->maxLevelID = LargestLevel();
    world.game.manager->GameStart();
    world.driver.RunFrames(1);
    game::GamePlay& play = *world.game.play;
    for (auto _ : state) {
        // Clearing the board and the frame that removes its items stay outside the timing; only
        // CreatChess is measured, on an empty board each time.
        state.PauseTiming();
        play.boardBuilder->Clear();
        world.driver.RunFrames(1);  // the old items go at the frame's end
        state.ResumeTiming();
        play.boardBuilder->CreatChess();  // creation, prop marking, scatter
    }
    state.counters["items"] = static_cast<double>(play.boardBuilder->allChess.size());
    // The store is a local, so the current pointer is taken back before it dies.
    engine::SettingsStore::SetCurrent(nullptr);
}
BENCHMARK(BM_BuildLargestBoard)->Unit(benchmark::kMillisecond);

void BM_BotPlaysLargestLevel(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    double played = 0, cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::SettingsStore settings;
        engine::SettingsStore::SetCurrent(&settings);
        engine::SeedGameRandom(1);
        auto world = std::make_unique<game::HeadlessGame>();
        world->game.manager->maxLevelID = LargestLevel();
        app::AutoplayBot bot(*world, 1.0);
        state.ResumeTiming();
        const double begin = CpuSeconds();
        app::BotLevelResult r = bot.PlayLevel();
        cpu += CpuSeconds() - begin;
        played += r.secondsUsed;
        state.PauseTiming();
        world.reset();
        engine::SettingsStore::SetCurrent(nullptr);
        state.ResumeTiming();
    }
    // Game seconds per second of the process's CPU time: a busy machine
    // stretches wall time, not the work done.
    state.counters["x_real_time"] = cpu > 0 ? played / cpu : 0;
}
BENCHMARK(BM_BotPlaysLargestLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

// Ten rows from level 120 on, where the boards are full; seconds_per_table
// projects the time to 250 such rows (the early rows of a table are cheaper).
void BM_HumanBotPlaysTenFullRows(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    constexpr int kRows = 10;
    double real = 0;
    int played = 0;
    for (auto _ : state) {
        app::TableRun run;
        run.fromLevel = 120;
        run.levels = kRows;
        run.folder = std::filesystem::temp_directory_path() / "pm_human_bot_bench";
        auto begin = std::chrono::steady_clock::now();
        played += static_cast<int>(app::PlayTable(run).size());
        real += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        std::filesystem::remove_all(run.folder);
    }
    state.counters["seconds_per_table"] = played > 0 ? real / played * game::kLevelTableRows : 0;
}
BENCHMARK(BM_HumanBotPlaysTenFullRows)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

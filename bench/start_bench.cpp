// Start-up of the game executable to its first home frame, as a player
// starts it: headless (GL-free) and in an offscreen window, each with a warm
// sprite cache (the data folder of an earlier start) and a cold one (a fresh
// data folder), by turns in one run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Seconds from spawning the game until it has drawn one frame and quit.
double StartOnce(bool windowed, const fs::path& dataDir) {
    std::vector<std::string> args = {PM_GAME_EXECUTABLE, "--frames", "1", "--data-dir", dataDir.string()};
    if (!windowed) args.insert(args.begin() + 1, "--headless");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0) return -1;
    waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&quiet);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_StartToFirstHomeFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    const fs::path root = fs::temp_directory_path() / ("pm_start_bench_" + std::to_string(getpid()));
    const fs::path warm = root / "warm";
    std::vector<double> times[2][2];  // [windowed][warm]
    for (bool windowed : {false, true}) StartOnce(windowed, warm);  // fills the cache (and the GL shader cache)
    int run = 0;
    for (auto _ : state) {
        for (bool windowed : {false, true}) {
            const fs::path cold = root / ("cold" + std::to_string(run++));
            const double c = StartOnce(windowed, cold), w = StartOnce(windowed, warm);
            if (c < 0 || w < 0) return state.SkipWithError("the game did not start and quit cleanly");
            times[windowed][0].push_back(c);
            times[windowed][1].push_back(w);
            fs::remove_all(cold);
        }
    }
    fs::remove_all(root);
    const char* names[2][2] = {{"headless_cold_ms", "headless_warm_ms"}, {"window_cold_ms", "window_warm_ms"}};
    for (int w = 0; w < 2; ++w)
        for (int c = 0; c < 2; ++c) {
            std::vector<double>& t = times[w][c];
            std::sort(t.begin(), t.end());
            state.counters[names[w][c]] = t[t.size() / 2] * 1e3;
        }
}
BENCHMARK(BM_StartToFirstHomeFrame)->Unit(benchmark::kMillisecond)->Iterations(7);

}  // namespace

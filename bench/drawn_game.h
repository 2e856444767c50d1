#pragma once

// The real game in an offscreen window, drawn by the GL renderer every frame
// and timed frame by frame, for the frame benchmarks.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/renderer.h"
#include "engine/log/log.h"
#include "engine/store/data_folder.h"
#include "engine/store/settings_store.h"
#include "engine/ui/canvas_draw_source.h"
#include "engine/window/window.h"
#include "game/data/level_data_manager.h"
#include "game/scene/headless_game.h"

namespace bench {

// Wall time from one rendered frame to the next, the GPU's work finished.
class FrameTimes : public engine::EngineSystem {
public:
    explicit FrameTimes(engine::Renderer& renderer) : renderer_(renderer) {}
    void Render() override {
        renderer_.Finish();
        const auto now = std::chrono::steady_clock::now();
        if (recording_ && started_) seconds.push_back(std::chrono::duration<double>(now - last_).count());
        last_ = now;
        started_ = true;
    }
    // Frames before this are not counted (shaders compiling, meshes uploading).
    void Record(bool on) {
        recording_ = on;
        started_ = false;
    }
    std::vector<double> seconds;

private:
    engine::Renderer& renderer_;
    std::chrono::steady_clock::time_point last_;
    bool started_ = false;
    bool recording_ = false;
};

inline double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

inline double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

inline double Mean(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values) sum += v;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

// The level of the built-in table with the most pairs.
inline int LargestLevel() {
    const auto& rows = game::LevelDataManager::Instance().models;
    auto it = std::max_element(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.amount < b.amount; });
    return static_cast<int>(it - rows.begin()) + 1;
}

// The game in a window of this size (the canvases lay out for it), on a
// settings store in memory and a data folder of its own.
class DrawnGame {
public:
    DrawnGame(int width, int height) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::Log::SetMinLevel(engine::LogLevel::Error);
        engine::WindowOptions options;
        options.frameCap = 0;
        options.width = width;
        options.height = height;
        engine::WindowOpenResult opened = engine::WindowSystem::Open(options);
        if (!opened.window) {
            error = opened.error;
            return;
        }
        window = std::move(opened.window);
        engine::RendererCreateResult made = engine::Renderer::Create(*window);
        if (!made.renderer) {
            error = made.error;
            return;
        }
        renderer = std::move(made.renderer);
        folder = std::filesystem::temp_directory_path() / ("pm_bench_" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        engine::DataFolder::SetCurrent(folder);
        engine::SettingsStore::SetCurrent(&settings);
        world = std::make_unique<game::HeadlessGame>();
        ui = std::make_unique<engine::CanvasDrawSource>(world->engine.GetScene());
        renderer->SetUiSource(ui.get());
        times = std::make_unique<FrameTimes>(*renderer);
        Draw(true);
    }
    ~DrawnGame() {
        if (world) {
            Draw(false);
            world->engine.ResetScene();
            world.reset();
        }
        engine::SettingsStore::SetCurrent(nullptr);
        engine::DataFolder::SetCurrent({});
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }
    DrawnGame(const DrawnGame&) = delete;
    DrawnGame& operator=(const DrawnGame&) = delete;

    bool Ok() const { return error.empty(); }
    // Drawing on or off: off, frames run headless (fast) in between.
    void Draw(bool on) {
        if (on == drawing_) return;
        drawing_ = on;
        if (on) {
            world->engine.AddSystem(*renderer);
            world->engine.AddSystem(*times);
        } else {
            world->engine.RemoveSystem(*times);
            world->engine.RemoveSystem(*renderer);
        }
    }
    void StartLevel(int level) {
        world->game.manager->maxLevelID = level;
        world->game.manager->GameStart();
    }
    // One frame, timed with the GPU's work; seconds. The process's CPU time
    // of it (every thread: the software GL's too) goes to cpuSeconds: on a
    // busy machine that is the work done, where wall time also counts waiting.
    double Frame() {
        const double cpuStart = ProcessCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        world->driver.RunFrames(1);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpuSeconds.push_back(ProcessCpuSeconds() - cpuStart);
        return wall;
    }
    std::vector<double> cpuSeconds;

    std::string error;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
    std::filesystem::path folder;
    engine::SettingsStore settings;
    std::unique_ptr<game::HeadlessGame> world;
    std::unique_ptr<engine::CanvasDrawSource> ui;
    std::unique_ptr<FrameTimes> times;

private:
    bool drawing_ = false;
};

}  // namespace bench

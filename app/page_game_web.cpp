#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/game_app.h"
#include "app/page_game.h"
#include "app/page_probe.h"
#include "engine/gfx/renderer.h"
#include "engine/i18n/localization.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "engine/store/data_folder.h"
#include "engine/store/folder_lock.h"
#include "engine/store/indexed_db_folder.h"
#include "engine/text/fonts.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas_draw_source.h"
#include "engine/window/window.h"
#include "game/data/level_data_manager.h"
#include "game/scene/game_scene.h"

namespace app {
namespace {

// The folder IndexedDB keeps, in the page's file system.
constexpr const char* kDataFolder = "/pairmatch";
// Where the bundle keeps the Japanese font, fetched only for Japanese players.
constexpr const char* kJapaneseFontUrl = "fonts/VL-Gothic-Regular.ttf";
constexpr const char* kJapaneseFontFile = "/fonts/VL-Gothic-Regular.ttf";

// Tells the page's script (app/web/page.js) what it shows the player.
EM_JS(void, pm_tell_page, (const char* kind, const char* text), {
    if (Module.onGameEvent) Module.onGameEvent(UTF8ToString(kind), UTF8ToString(text));
});

void TellPage(const char* kind, const std::string& text) { pm_tell_page(kind, text.c_str()); }

// A picture of a fixed number of fixed-length frames (?frames=N), as the
// desktop's --screenshot takes: the same picture every run.
constexpr double kFixedFrame = 1.0 / 60.0;

// The developers' frame measure (bench/web_page_bench.cpp), taken on the
// page's own frames as level_frame_bench takes it on the desktop: the
// table's largest level, the pile settled, then fixed-length frames each
// finished by the GPU.
struct FrameMeasure {
    int settleLeft = 12 * 60;
    int framesLeft = 0;
    int frames = 0;
    double work = 0;  // milliseconds in the game's frames and the GPU's finish
    double begun = 0;  // when the first timed frame began
};

// Everything that lives as long as the page plays.
struct PageGame {
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
    engine::SystemClock systemClock;
    engine::ManualClock fixedClock;
    const engine::Clock* clock = &systemClock;
    int framesLeft = -1;  // fixed-length frames still to run; -1 runs on the wall clock
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::CanvasDrawSource> ui;
    game::GameScene scene;
    double last = 0;
    bool firstFrameShown = false;
    std::optional<FrameMeasure> measure;
};

CliOptions g_options;
std::unique_ptr<engine::FolderLock> g_folderLock;  // for as long as the page plays
std::unique_ptr<PageGame> g_game;

void MeasureFrame(PageGame& game) {
    engine::Engine& engine = game.runtime->GetEngine();
    FrameMeasure& measure = *game.measure;
    if (measure.settleLeft > 0) {
        engine.RunFrame(kFixedFrame);
        if (--measure.settleLeft == 0) game.renderer->Finish();  // what settling queued is not timed
        return;
    }
    const double start = emscripten_get_now();
    if (measure.framesLeft == measure.frames) measure.begun = start;
    engine.RunFrame(kFixedFrame);
    game.renderer->Finish();
    const double end = emscripten_get_now();
    measure.work += end - start;
    if (--measure.framesLeft > 0) return;
    // The interval also holds what the browser does between frames: showing
    // the canvas, which a software renderer pays for too.
    TellPage("largest-level-frame", std::to_string(measure.work / measure.frames) + " " +
                                        std::to_string((end - measure.begun) / measure.frames));
    game.measure.reset();
    game.last = game.clock->MonotonicSeconds();
}

void Frame(void*) {
    PageGame& game = *g_game;
    engine::Engine& engine = game.runtime->GetEngine();
    game.window->PumpEvents(engine);
    if (game.measure) {
        MeasureFrame(game);
        return;
    }
    if (game.framesLeft == 0) return;  // the picture stays as the last frame left it
    if (game.framesLeft > 0) {
        game.fixedClock.Advance(kFixedFrame);
        if (--game.framesLeft == 0) TellPage("frames-done", "");
    }
    const double now = game.clock->MonotonicSeconds();
    engine.RunFrame(now - game.last);
    game.last = now;
    game.window->Present();
    if (!game.firstFrameShown) {
        game.firstFrameShown = true;
        TellPage("first-frame", "");
    }
    if (engine.QuitRequested()) {
        // A page cannot close itself: the game stops as when sent away, saved.
        engine.SetAppPaused(true);
        emscripten_cancel_main_loop();
        TellPage("ended", "The game has ended. Reload the page to play again.");
    }
}

void Play() {
    auto game = std::make_unique<PageGame>();
    engine::WindowOptions windowOptions;
    windowOptions.frameCap = g_options.fps;
    engine::WindowOpenResult opened = engine::WindowSystem::Open(windowOptions);
    if (!opened.window) {
        TellPage("fatal", "This browser cannot show the game: it needs WebGL 2, which is turned off or missing here.");
        return;
    }
    game->window = std::move(opened.window);
    engine::RendererCreateResult made = engine::Renderer::Create(*game->window);
    if (!made.renderer) {
        TellPage("fatal", "This browser cannot draw the game (" + made.error + ").");
        return;
    }
    game->renderer = std::move(made.renderer);
    if (g_options.frames >= 0) {
        game->clock = &game->fixedClock;
        game->framesLeft = g_options.frames;
    }
    game->runtime = std::make_unique<engine::Runtime>(game->clock, engine::AudioOutput::Device);
    engine::Engine& engine = game->runtime->GetEngine();
    game->ui = std::make_unique<engine::CanvasDrawSource>(engine.GetScene());
    game->renderer->SetUiSource(game->ui.get());
    engine.AddSystem(*game->renderer);
    game->scene = game::BuildGameScene(engine.GetScene());
    game->last = game->clock->MonotonicSeconds();
    g_game = std::move(game);
    // The page's animation frames pace the game: every one, or every other for 30.
    emscripten_set_main_loop_arg(Frame, nullptr, 0, false);
    emscripten_set_main_loop_timing(EM_TIMING_RAF, g_options.fps > 0 && g_options.fps <= 30 ? 2 : 1);
}

void OnJapaneseFont(const char* file) {
    engine::Fonts::Register(std::string(engine::Fonts::kJapaneseName), file);
    Play();
}

void OnJapaneseFontMissing(const char*) {
    engine::Log::Error(std::string("the Japanese font could not be downloaded from ") + kJapaneseFontUrl +
                       "; texts use the default font");
    Play();
}

void OnDataFolder(bool persistent) {
    if (!SetUpServices(g_options, g_folderLock)) return;
    if (!persistent) {
        engine::Log::Warning("IndexedDB is not available: the data folder is kept in memory for this visit");
        TellPage("notice", "This browser does not let the game store data here: your progress will not be kept.");
    }
    if (engine::Localization::Shared().CurrentLanguage() != "Japanese") {
        Play();
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(kJapaneseFontFile).parent_path(), ec);
    emscripten_async_wget(kJapaneseFontUrl, kJapaneseFontFile, OnJapaneseFont, OnJapaneseFontMissing);
}

}  // namespace

int StartPageGame(const CliOptions& options) {
    g_options = options;
    if (g_options.dataDir.empty()) g_options.dataDir = kDataFolder;
    engine::OpenIndexedDbFolder(g_options.dataDir, OnDataFolder);
    return 0;
}

}  // namespace app

// Starts the developers' frame measure; the page hears "largest-level-frame"
// with the mean milliseconds of a frame's work and of the interval between
// frames when it is over.
extern "C" EMSCRIPTEN_KEEPALIVE void pm_page_measure_largest_level(int frames) {
    if (!app::g_game || frames <= 0) return;
    app::PageGame& game = *app::g_game;
    const auto& rows = game::LevelDataManager::Instance().models;
    const auto largest = std::max_element(rows.begin(), rows.end(),
                                          [](const auto& a, const auto& b) { return a.amount < b.amount; });
    game.scene.manager->maxLevelID = static_cast<int>(largest - rows.begin()) + 1;
    game.scene.manager->GameStart();
    game.measure = app::FrameMeasure{};
    game.measure->framesLeft = game.measure->frames = frames;
}

// The page's script reads the game's state through this (app/web/page.js).
extern "C" EMSCRIPTEN_KEEPALIVE const char* pm_page_state() {
    static std::string state;
    state = app::g_game ? app::PageState(app::g_game->scene) : "{}";
    return state.c_str();
}

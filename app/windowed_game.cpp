#include "app/windowed_game.h"

#include <cstdio>
#include <memory>

#include "engine/gfx/renderer.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas_draw_source.h"
#include "engine/ui/safe_area.h"
#include "engine/window/window.h"
#include "game/scene/game_scene.h"

namespace app {

namespace {

constexpr double kScreenshotFrame = 1.0 / 60.0;
constexpr int kDefaultScreenshotFrames = 60;
// The events' last chance to reach the server before the window goes.
constexpr double kEventDrainSeconds = 1.5;

}  // namespace

std::optional<int> RunWindowed(const CliOptions& options, bool haveDisplay) {
    const bool screenshot = !options.screenshot.empty();
    engine::WindowOptions windowOptions;
    // A screenshot is a picture of a fixed number of fixed-length frames: the
    // same picture every run, at full speed.
    windowOptions.frameCap = screenshot ? 0 : options.fps;
    if (!haveDisplay) windowOptions.videoDriver = "offscreen";
    if (options.width > 0) {
        windowOptions.width = options.width;
        windowOptions.height = options.height;
    }
    engine::WindowOpenResult opened = engine::WindowSystem::Open(windowOptions);
    if (!opened.window) {
        engine::Log::Error("no window (" + opened.error + "); running headless");
        return std::nullopt;
    }
    // After the window has set the screen's size, which resets the safe area.
    engine::SafeArea::SimulateNotch(options.notch);
    engine::RendererCreateResult made = engine::Renderer::Create(*opened.window);
    if (!made.renderer) {
        engine::Log::Error("no renderer (" + made.error + "); running headless");
        return std::nullopt;
    }

    engine::SystemClock systemClock;
    engine::ManualClock manualClock;
    const engine::Clock* clock = screenshot ? static_cast<const engine::Clock*>(&manualClock) : &systemClock;
    engine::Runtime runtime(clock, screenshot ? engine::AudioOutput::Silent : engine::AudioOutput::Device);
    engine::Engine& engine = runtime.GetEngine();
    engine::Renderer& renderer = *made.renderer;
    engine::CanvasDrawSource ui(engine.GetScene());
    renderer.SetUiSource(&ui);
    engine.AddSystem(renderer);
    // A screenshot's frames are quicker than real ones: they wait for the
    // network as a real frame would, so the picture is the same every run.
    if (screenshot) runtime.Http().SetFrameWait(kScreenshotFrame);
    game::BuildGameScene(engine.GetScene());

    const int frames = options.frames >= 0 ? options.frames : (screenshot ? kDefaultScreenshotFrames : -1);
    int exitCode = 0;
    double last = clock->MonotonicSeconds();
    for (int frame = 1; !engine.QuitRequested(); ++frame) {
        opened.window->PumpEvents(engine);
        double dt = kScreenshotFrame;
        if (screenshot) {
            manualClock.Advance(dt);
        } else {
            double now = clock->MonotonicSeconds();
            dt = now - last;
            last = now;
        }
        engine.RunFrame(dt);
        if (frame == frames) {
            if (screenshot) {
                std::string error;
                if (renderer.SaveScreenshot(options.screenshot, error)) {
                    std::printf("screenshot of frame %d written to %s\n", frame, options.screenshot.c_str());
                } else {
                    engine::Log::Error("screenshot " + options.screenshot + " not written: " + error);
                    exitCode = 1;
                }
            }
            break;
        }
        opened.window->Present();
    }
    // Closing the window is leaving the app: the game saves an unfinished
    // level as it does when sent to the background.
    engine.SetAppPaused(true);
    runtime.Events().Drain(kEventDrainSeconds);
    // The scene goes while the renderer and window still exist, then they go.
    engine.ResetScene();
    engine.RemoveSystem(renderer);
    return exitCode;
}

}  // namespace app

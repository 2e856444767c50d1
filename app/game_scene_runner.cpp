#include "app/game_scene_runner.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/autoplay_bot.h"
#include "engine/render/screen.h"
#include "engine/ui/safe_area.h"
#include "game/scene/headless_game.h"

namespace app {

namespace {

// Long enough for a local server to take a long run's events, short enough
// not to hold up the end when it is slow.
constexpr double kEventDrainSeconds = 3;

std::unique_ptr<AutoplayBot> MakeBot(game::HeadlessGame& world, const CliOptions& options) {
    if (options.player == "oracle") return std::make_unique<AutoplayBot>(world, options.pace);
    return std::make_unique<AutoplayBot>(world, options.player == "slower" ? SlowerPlayer() : AveragePlayer(),
                                         options.seed);
}

int RunBot(game::HeadlessGame& world, const CliOptions& options) {
    std::unique_ptr<AutoplayBot> bot = MakeBot(world, options);
    int won = 0, timedOut = 0, interstitials = 0, videos = 0;
    double played = 0;
    auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < options.levels && !world.engine.QuitRequested(); ++i) {
        BotLevelResult r = bot->PlayLevel();
        if (world.engine.QuitRequested()) break;  // stopped in the middle: not a result
        std::printf("%s\n", r.Line().c_str());
        std::fflush(stdout);
        won += r.won ? 1 : 0;
        timedOut += r.timedOut ? 1 : 0;
        played += r.secondsUsed;
        for (const std::string& event : r.events) {
            interstitials += event.rfind("interstitial closed", 0) == 0 ? 1 : 0;
            videos += event == "video watched" ? 1 : 0;
        }
        if (!r.won) break;  // the board could not be finished: the run ends here
    }
    double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::printf("summary: %d levels won, %d timed out at least once; %d interstitials closed, %d videos watched; "
                "%.0f s of play in %.1f s (%.0fx real time)\n",
                won, timedOut, interstitials, videos, played, real, real > 0 ? played / real : 0.0);
    return won > 0 ? 0 : 1;
}

}  // namespace

int RunGameSceneHeadless(const CliOptions& options) {
    if (options.width > 0) engine::Screen::SetSize(options.width, options.height);
    engine::SafeArea::SimulateNotch(options.notch);
    game::HeadlessGame world;
    // The app comes to the front as it launches, as a window's does.
    world.engine.SetAppFocused(true);
    int code = 0;
    if (options.autoplay) {
        code = RunBot(world, options);
    } else {
        int frames = options.frames < 0 ? 600 : options.frames;
        world.driver.RunFrames(frames);
        std::printf("headless run: %lld frames, %.2f s of game time, %zu objects\n",
                    static_cast<long long>(world.engine.Time().FrameCount()), world.engine.Time().Time(),
                    world.engine.GetScene().ObjectCount());
    }
    // The end of a run is leaving the app, as closing the window is: an
    // unfinished level is saved, and the events go to the server if they can.
    world.engine.SetAppPaused(true);
    world.runtime.Events().Drain(kEventDrainSeconds);
    return code;
}

}  // namespace app

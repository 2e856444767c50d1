// The game's frame at home with and without a 5 MB download in flight: the
// HTTP client works on its own thread, so the frame should not notice. A
// local server hands out the body at about 50 MB/s, so that a download is
// always under way; each one that lands is delivered and the next one sent.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "engine/store/data_folder.h"
#include "engine/store/settings_store.h"
#include "game/scene/game_scene.h"
#include "game/util/deployment_settings.h"

namespace {

constexpr std::size_t kBody = std::size_t{5} << 20;
constexpr std::size_t kChunk = 64 * 1024;

void BM_HomeFrame(benchmark::State& state) {
    const bool downloading = state.range(0) != 0;
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    const auto folder = std::filesystem::temp_directory_path() / ("pm_http_bench_" + std::to_string(getpid()));
    engine::DataFolder::SetCurrent(folder);
    engine::SettingsStore settings;
    engine::SettingsStore::SetCurrent(&settings);
    game::DeploymentSettings::Clear();

    httplib::Server http;
    const std::string chunk(kChunk, 'x');
    http.Get("/big", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(kBody, "application/octet-stream",
                                      [&](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                          std::this_thread::sleep_for(std::chrono::microseconds(1300));
                                          sink.write(chunk.data(), std::min(length, kChunk));
                                          (void)offset;
                                          return true;
                                      });
    });
    const int port = http.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { http.listen_after_bind(); });

    int delivered = 0;
    {
        engine::ManualClock clock;
        engine::Runtime runtime(&clock);
        game::GameScene game = game::BuildGameScene(runtime.GetScene());
        const double frame = 1.0 / 60;
        for (int i = 0; i < 120; ++i) {  // past the loading screen
            clock.Advance(frame);
            runtime.GetEngine().RunFrame(frame);
        }
        engine::HttpRequest request;
        request.url = "http://127.0.0.1:" + std::to_string(port) + "/big";
        request.timeoutSeconds = 60;
        auto sendNext = [&] {
            runtime.Http().Send(request, *game.manager, [&](const engine::HttpResponse& r) {
                delivered += r.body.size() == kBody;
            });
        };
        if (downloading) sendNext();
        for (auto _ : state) {
            clock.Advance(frame);
            runtime.GetEngine().RunFrame(frame);
            if (downloading && runtime.Http().InFlight() == 0) sendNext();
        }
        runtime.GetEngine().ResetScene();
    }
    state.counters["downloads_landed"] = delivered;
    http.stop();
    serving.join();
    engine::SettingsStore::SetCurrent(nullptr);
    engine::DataFolder::SetCurrent({});
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_HomeFrame)->ArgName("download_in_flight")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(3.0)
    ->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

// The web bundle in Debian's headless Chromium (software WebGL2): the time
// from the page's start to the home screen's first frame with the bundle in
// the browser's cache, and a settled frame of the largest level, the same
// frame level_frame_bench takes on the desktop, on the page's own frames.
// Needs the bundle of ./web.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tests/app/web/cdp_browser.h"
#include "tests/app/web/web_bundle.h"
#include "tests/support/local_game_server.h"

namespace {

namespace fs = std::filesystem;

struct Page {
    std::unique_ptr<testing_support::LocalGameServer> server;
    std::unique_ptr<web_test::CdpBrowser> browser;
    fs::path profile = fs::temp_directory_path() / ("pm_web_bench_" + std::to_string(::getpid()));

    bool Open(benchmark::State& state) {
        fs::remove_all(profile);
        server = std::make_unique<testing_support::LocalGameServer>(
            "web_bench", testing_support::LocalGameServer::Setup::Serving(web_test::BundleDir()));
        std::string error;
        browser = web_test::CdpBrowser::Launch({540, 960, profile, {}}, error);
        if (!browser) {
            state.SkipWithError(("no browser on the bundle: " + error).c_str());
            return false;
        }
        return Load(state);
    }
    bool Load(benchmark::State& state) {
        browser->Navigate(server->BaseUrl() + "/");
        if (browser->WaitFor("window.pairmatch && pairmatch.timings.firstFrame", 120)) return true;
        state.SkipWithError("the game did not start in the page");
        return false;
    }
    ~Page() {
        browser.reset();
        server.reset();
        fs::remove_all(profile);
    }
};

void BM_PageStartToFirstFrame(benchmark::State& state) {
    Page page;
    if (!page.Open(state)) return;  // the first visit fills the cache
    for (auto _ : state) {
        if (!page.Load(state)) return;
        state.SetIterationTime(page.browser->Evaluate("pairmatch.timings.firstFrame").get<double>() / 1000.0);
    }
}
BENCHMARK(BM_PageStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LargestLevelFrameInBrowser(benchmark::State& state) {
    Page page;
    if (!page.Open(state)) return;
    // The time is the interval between shown frames; "work_ms" the game's own
    // part of it (its frame and the GPU's finish), as level_frame_bench times.
    for (auto _ : state) {
        const nlohmann::json figures = page.browser->Evaluate("pairmatch.largestLevelFrameMs(120)", true, 900);
        state.SetIterationTime(figures["interval"].get<double>() / 1000.0);
        state.counters["work_ms"] = figures["work"].get<double>();
    }
}
BENCHMARK(BM_LargestLevelFrameInBrowser)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

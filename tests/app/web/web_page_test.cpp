// The web build in Debian's headless Chromium: the page, touch, saving and
// the bot, against the desktop build's own pictures and lines. Needs the
// bundle of `./web` (PM_WEB_BUNDLE overrides where it is).
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/gfx/png_file.h"
#include "tests/app/web/cdp_browser.h"
#include "tests/app/web/web_bundle.h"
#include "tests/support/local_game_server.h"

namespace web_test {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// What a desktop run of the game prints.
std::vector<std::string> DesktopLines(const std::string& arguments) {
    std::vector<std::string> lines;
    FILE* out = ::popen((std::string(PM_DESKTOP_GAME) + " " + arguments).c_str(), "r");
    if (!out) return lines;
    char line[4096];
    while (std::fgets(line, sizeof line, out)) {
        std::string text = line;
        if (!text.empty() && text.back() == '\n') text.pop_back();
        lines.push_back(text);
    }
    ::pclose(out);
    return lines;
}

std::vector<std::string> LevelLines(const std::vector<std::string>& lines) {
    std::vector<std::string> levels;
    for (const std::string& line : lines)
        if (line.rfind("level ", 0) == 0) levels.push_back(line);
    return levels;
}

class WebPage : public ::testing::Test {
protected:
    static constexpr double kWait = 90;  // software WebGL on a busy machine is slow

    void SetUp() override {
        ASSERT_TRUE(fs::exists(BundleDir() / "pairmatch.wasm"))
            << "no web bundle in " << BundleDir() << ": build it with ./web";
        work_ = fs::temp_directory_path() /
                ("pm_web_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                 std::to_string(::getpid()));
        fs::remove_all(work_);
        fs::create_directories(work_);
        server_ = std::make_unique<testing_support::LocalGameServer>(
            ::testing::UnitTest::GetInstance()->current_test_info()->name(), testing_support::LocalGameServer::Setup::Serving(BundleDir()));
    }

    void TearDown() override {
        browser_.reset();
        server_.reset();
        if (!HasFailure()) fs::remove_all(work_);
    }

    CdpBrowser& Browser(std::vector<std::string> flags = {}) {
        CdpBrowser::Options options;
        options.profile = work_ / "profile";
        options.extraFlags = std::move(flags);
        return Browser(options);
    }
    CdpBrowser& Browser(const CdpBrowser::Options& options) {
        std::string error;
        browser_ = CdpBrowser::Launch(options, error);
        if (!browser_) throw std::runtime_error(error);
        return *browser_;
    }

    std::string Url(const std::string& query = "") const { return server_->BaseUrl() + "/" + query; }

    // Opens the page and waits for the game's first frame.
    void OpenGame(CdpBrowser& browser, const std::string& query = "") {
        browser.Navigate(Url(query));
        ASSERT_TRUE(browser.WaitFor("window.pairmatch && pairmatch.timings.firstFrame", kWait)) << Diagnosis();
    }

    json State() { return browser_->Evaluate("pairmatch.state()"); }

    // The server's dashboard counts level 1 won once (waits for the upload).
    bool FunnelShowsLevelOneWon() {
        httplib::Client client("127.0.0.1", server_->Port());
        const std::regex won(R"(<tr data-level="1">.*?<td class="won">1</td>)");
        for (int i = 0; i < static_cast<int>(kWait * 10); ++i) {
            auto page = client.Get("/dashboard");
            if (page && page->status == 200 && std::regex_search(page->body, won)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    // A point given as fractions of the canvas, which fills a 9:16 viewport.
    void TapFraction(const json& point) {
        browser_->Tap(point[0].get<double>() * viewWidth_, point[1].get<double>() * viewHeight_);
    }

    // From home, as a player: the play button (again if the home screen was
    // still flying in and took no taps), then the items come to rest.
    void StartLevel(int level) {
        ASSERT_TRUE(browser_->WaitFor("pairmatch.state().playButton", kWait)) << Diagnosis();
        bool playing = false;
        for (int tries = 0; tries < 5 && !playing; ++tries) {
            TapFraction(State()["playButton"]);
            playing = browser_->WaitFor("pairmatch.state().playing", 5);
        }
        ASSERT_TRUE(playing) << Diagnosis();
        EXPECT_EQ(State()["level"], level);
        std::this_thread::sleep_for(std::chrono::seconds(3));
    }

    // Taps the first item in sight and waits for it to land in the tray.
    json PickOne() {
        const json state = State();
        EXPECT_FALSE(state["itemsInSight"].empty()) << state.dump();
        if (state["itemsInSight"].empty()) return {};
        const json item = state["itemsInSight"][0];
        const int tray = state["tray"];
        TapFraction(item);
        EXPECT_TRUE(browser_->WaitFor("pairmatch.state().tray === " + std::to_string(tray + 1), kWait))
            << State().dump();
        // The tray takes no new item while one is still flying in.
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        return item;
    }

    // With one item in the tray: taps one of its kind, and the pair clears.
    void PickPartnerOf(const json& picked) {
        const json state = State();
        const int before = state["board"].get<int>() + state["tray"].get<int>();
        bool tapped = false;
        for (const json& item : state["itemsInSight"]) {
            if (item[2] != picked[2]) continue;
            TapFraction(item);
            tapped = true;
            break;
        }
        ASSERT_TRUE(tapped) << "no partner in sight: " << state.dump();
        ASSERT_TRUE(browser_->WaitFor(
            "(function (s) { return s.board + s.tray === " + std::to_string(before - 2) + "; })(pairmatch.state())",
            kWait))
            << "the pair did not clear: " << State().dump();
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
    }

    // From an empty tray: an item and its partner, pairs times.
    void ClearPairs(int pairs) {
        for (int i = 0; i < pairs && !HasFatalFailure(); ++i) {
            const json picked = PickOne();
            ASSERT_FALSE(picked.empty());
            PickPartnerOf(picked);
        }
    }

    // The page as a phone hides it, and the data folder written to IndexedDB after.
    void HidePage() {
        browser_->Evaluate(
            "(function () {"
            "  var written = pairmatch.flushed();"
            "  Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});"
            "  Object.defineProperty(document, 'hidden', {value: true, configurable: true});"
            "  document.dispatchEvent(new Event('visibilitychange'));"
            "  return written;"
            "})()",
            true, kWait);
    }

    std::string Diagnosis() const {
        std::string text = "console:\n";
        if (browser_)
            for (const std::string& line : browser_->Console()) text += "  " + line + "\n";
        return text;
    }

    fs::path work_;
    std::unique_ptr<testing_support::LocalGameServer> server_;
    std::unique_ptr<CdpBrowser> browser_;
    double viewWidth_ = 540, viewHeight_ = 960;
};

// The same frame of the home screen, drawn by SwiftShader in the page and by
// Mesa on the desktop: only rasterisation may tell them apart.
TEST_F(WebPage, HomeScreenLooksAsOnTheDesktop) {
    constexpr int kFrames = 120;
    const fs::path desktopShot = work_ / "desktop.png";
    DesktopLines("--screenshot " + desktopShot.string() + " --frames " + std::to_string(kFrames) + " --data-dir " +
                 (work_ / "desktop-data").string() + " --api-url " + server_->BaseUrl());
    const std::optional<engine::PixelImage> desktop = engine::ReadPng(desktopShot);
    ASSERT_TRUE(desktop) << "the desktop game wrote no screenshot";

    CdpBrowser& browser = Browser();
    OpenGame(browser, "?frames=" + std::to_string(kFrames));
    ASSERT_TRUE(browser.WaitFor("pairmatch.timings.framesDone", kWait)) << Diagnosis();
    ASSERT_TRUE(browser.WaitFor("pairmatch.state().home", kWait));
    const engine::PixelImage page = browser.Screenshot();
    ASSERT_EQ(page.width, desktop->width);
    ASSERT_EQ(page.height, desktop->height);

    long off = 0;
    double total = 0;
    for (std::size_t p = 0; p < page.rgba.size(); p += 4) {
        int worst = 0;
        for (int c = 0; c < 3; ++c) {
            const int diff = std::abs(int(page.rgba[p + c]) - int(desktop->rgba[p + c]));
            worst = std::max(worst, diff);
            total += diff;
        }
        if (worst > 8) ++off;
    }
    const double pixels = static_cast<double>(page.width) * page.height;
    std::string error;
    engine::WritePng(work_ / "page.png", page, error);
    EXPECT_LT(off / pixels, 0.002) << off << " pixels differ by more than 8; pictures in " << work_;
    EXPECT_LT(total / (pixels * 3), 1.0) << "mean difference per channel; pictures in " << work_;
}

// One finger: a tap presses play (and lets the sound start, which browsers
// hold until the player touches the page), a tap on an item picks exactly
// that item (the browser's own mouse events after a touch would pick a
// second one), two of a kind clear, and clearing the board wins the level.
TEST_F(WebPage, TapsStartLevelOneAndPickItsPairsUntilItIsWon) {
    CdpBrowser& browser = Browser();
    OpenGame(browser);
    EXPECT_EQ(browser.Evaluate("pairmatch.audioStates()"), json::array({"suspended"}));
    StartLevel(1);
    EXPECT_TRUE(browser.WaitFor("pairmatch.audioStates()[0] === 'running'", kWait)) << "the tap did not start the sound";
    const int items = State()["board"];
    ASSERT_GT(items, 0);
    const json first = PickOne();
    EXPECT_EQ(State()["board"], items - 1);
    EXPECT_EQ(State()["tray"], 1) << "one tap picked more than one item";
    PickPartnerOf(first);
    ClearPairs(items / 2 - 1);
    EXPECT_EQ(State()["board"], 0);
    EXPECT_TRUE(browser.WaitFor("pairmatch.state().unlocked === 2", kWait)) << State().dump();
    // Leaving the page sends what the game tracked, over the page's fetch:
    // the operator's funnel has the level won.
    HidePage();
    EXPECT_TRUE(FunnelShowsLevelOneWon()) << "the browser's events never reached the server";
}

// A phone ends background tabs: what the game saves when the page is hidden
// is what the next visit plays.
TEST_F(WebPage, AReloadKeepsTheProfileAndTheLevelSavedWhenThePageWasHidden) {
    CdpBrowser& browser = Browser();
    OpenGame(browser);
    StartLevel(1);  // the first level is never saved unfinished: play it through
    ClearPairs(State()["board"].get<int>() / 2);
    ASSERT_TRUE(browser.WaitFor("pairmatch.state().unlocked === 2", kWait));
    // Every save is flushed by itself, hidden page or not.
    ASSERT_TRUE(browser.WaitFor("pairmatch.written()", kWait));
    browser.Reload();
    ASSERT_TRUE(browser.WaitFor("window.pairmatch && pairmatch.timings.firstFrame", kWait)) << Diagnosis();
    EXPECT_EQ(State()["unlocked"], 2) << "the won level was forgotten";

    StartLevel(2);
    ClearPairs(1);
    PickOne();
    const int items = State()["board"].get<int>() + State()["tray"].get<int>();
    HidePage();
    const json saved = browser.Evaluate("pairmatch.dataFile('data/GamePreviousSessionData.dat')");
    const json profile = browser.Evaluate("pairmatch.dataFile('userInfo.dat')");
    ASSERT_TRUE(saved.is_string()) << "the hidden page saved no unfinished level";
    ASSERT_TRUE(profile.is_string()) << "the hidden page saved no profile";

    browser.Reload();
    ASSERT_TRUE(browser.WaitFor("window.pairmatch && pairmatch.timings.firstFrame", kWait)) << Diagnosis();
    EXPECT_EQ(browser.Evaluate("pairmatch.dataFile('data/GamePreviousSessionData.dat')"), saved);
    EXPECT_EQ(browser.Evaluate("pairmatch.dataFile('userInfo.dat')"), profile);
    StartLevel(2);
    EXPECT_EQ(State()["board"].get<int>() + State()["tray"].get<int>(), items) << "the saved level was not played";
}

// Both bots ask the same server for the configuration.
TEST_F(WebPage, TheBotsLinesEqualTheDesktopBotsForTheSameSeed) {
    const std::vector<std::string> desktop = LevelLines(DesktopLines("--headless --autoplay --levels 10 --seed 3 --data-dir " +
                                                                     (work_ / "bot").string() + " --api-url " +
                                                                     server_->BaseUrl()));
    ASSERT_EQ(desktop.size(), 10u);
    CdpBrowser& browser = Browser();
    OpenGame(browser);
    const json lines = browser.Evaluate("pairmatch.autoplay(10, 3)", true, 600);
    EXPECT_EQ(LevelLines(lines.get<std::vector<std::string>>()), desktop);
}

// A 1080 x 2400 phone with a notch: the canvas has every device pixel, the
// game leaves the notch and the home bar out of its safe area, and a tap
// still lands where the game draws.
TEST_F(WebPage, OnANotchedPhoneTheCanvasIsAtDevicePixelsAndTheNotchIsOutsideTheSafeArea) {
    CdpBrowser::Options phone;
    phone.profile = work_ / "profile";
    phone.width = 360;
    phone.height = 800;
    phone.deviceScale = 3;
    phone.safeTop = 48;
    phone.safeBottom = 34;
    viewWidth_ = 360;
    viewHeight_ = 800;
    CdpBrowser& browser = Browser(phone);
    OpenGame(browser);
    const json state = State();
    EXPECT_EQ(state["screen"], json::array({1080, 2400}));
    EXPECT_EQ(state["safeArea"], json::array({0, 34 * 3, 1080, 2400 - (48 + 34) * 3}));
    StartLevel(1);
}

// A phone types into the page's focused text box: its keyboard's text comes
// as input events (Input.insertText, as a phone's keyboard delivers it, and a
// composition committed), never as key presses. A backspace on the empty box
// still takes the field's own text; a desktop's key types once, not twice;
// Enter saves the name on the server and the box lets the keyboard go.
TEST_F(WebPage, APhonesKeyboardTypesTheLeaderboardNameAndEnterSavesIt) {
    CdpBrowser& browser = Browser();
    OpenGame(browser);
    ASSERT_TRUE(browser.WaitFor("pairmatch.state().leaderboardButton", kWait)) << Diagnosis();
    bool open = false;
    for (int tries = 0; tries < 5 && !open; ++tries) {
        TapFraction(State()["leaderboardButton"]);
        open = browser.WaitFor("pairmatch.state().nameField", 10);
    }
    ASSERT_TRUE(open) << "no name field on the leaderboard: " << State().dump() << Diagnosis();
    const int given = browser.Evaluate("Array.from(pairmatch.state().name).length");
    ASSERT_GT(given, 0) << "the server gave no name";
    const std::string box = "document.getElementById('pm-text-input')";
    EXPECT_FALSE(browser.Evaluate("document.activeElement === " + box).get<bool>());

    // Again if the popup was still growing in and took no taps.
    bool editing = false;
    for (int tries = 0; tries < 5 && !editing; ++tries) {
        TapFraction(State()["nameField"]);
        editing = browser.WaitFor("pairmatch.state().editingName", 5);
    }
    ASSERT_TRUE(editing) << State().dump();
    ASSERT_TRUE(browser.WaitFor("document.activeElement === " + box, kWait)) << "the hidden text box has no focus";
    EXPECT_NE(browser.Evaluate("getComputedStyle(" + box + ").display"), "none");

    const auto key = [&browser](const std::string& name, int code, const std::string& text) {
        json down = {{"type", "keyDown"}, {"key", name}, {"code", name}, {"windowsVirtualKeyCode", code}};
        if (!text.empty()) down["text"] = text;
        browser.Call("Input.dispatchKeyEvent", down);
        browser.Call("Input.dispatchKeyEvent",
                     {{"type", "keyUp"}, {"key", name}, {"code", name}, {"windowsVirtualKeyCode", code}});
    };
    // A letter, then backspaces: the first erases it from the box, the rest
    // find the box empty and take the server's name away.
    browser.Call("Input.insertText", {{"text", "x"}});
    for (int i = 0; i <= given; ++i) key("Backspace", 8, "");
    ASSERT_TRUE(browser.WaitFor("pairmatch.state().name === ''", kWait)) << State().dump();

    browser.Call("Input.insertText", {{"text", "Ann"}});
    browser.Call("Input.imeSetComposition", {{"text", "e"}, {"selectionStart", 1}, {"selectionEnd", 1}});
    browser.Call("Input.insertText", {{"text", "\xC3\xA9"}});  // the composition committed as é
    key("s", 83, "s");  // a desktop's key press
    ASSERT_TRUE(browser.WaitFor("pairmatch.state().name === 'Ann\\u00e9s'", kWait)) << State().dump();

    key("Enter", 13, "\r");
    // Said only when the server took it; the board then comes again with the name it keeps.
    ASSERT_TRUE(browser.WaitFor("pairmatch.state().nameMessage === 'Name saved'", kWait)) << State().dump();
    EXPECT_FALSE(State()["editingName"].get<bool>());
    EXPECT_TRUE(browser.WaitFor("document.activeElement !== " + box, kWait)) << "the keyboard was kept open";
    EXPECT_TRUE(browser.WaitFor("pairmatch.state().name === 'Ann\\u00e9s'", kWait)) << State().dump();
}

TEST_F(WebPage, WithoutWebGL2ThePageSaysSoInsteadOfABlankCanvas) {
    CdpBrowser& browser = Browser({"--disable-3d-apis"});
    browser.Navigate(Url());
    ASSERT_TRUE(browser.WaitFor("document.getElementById('status').textContent.indexOf('WebGL 2') >= 0", kWait));
    EXPECT_EQ(browser.Evaluate("getComputedStyle(document.getElementById('loader')).display"), "flex");
}

TEST_F(WebPage, WithoutIndexedDbTheGamePlaysInMemoryAndSaysProgressIsNotKept) {
    CdpBrowser& browser = Browser();
    browser.Call("Page.addScriptToEvaluateOnNewDocument",
                 {{"source", "Object.defineProperty(window, 'indexedDB', {value: undefined});"}});
    OpenGame(browser);
    EXPECT_EQ(browser.Evaluate("getComputedStyle(document.getElementById('notice')).display"), "block");
    EXPECT_NE(browser.Evaluate("document.getElementById('notice').textContent").get<std::string>().find("not be kept"),
              std::string::npos);
    EXPECT_TRUE(browser.WaitFor("pairmatch.state().playButton", kWait));
}

TEST_F(WebPage, AFailedDownloadOffersARetryThatStartsTheGame) {
    CdpBrowser& browser = Browser();
    browser.FailRequests("*pairmatch.wasm*");
    browser.Navigate(Url());
    ASSERT_TRUE(browser.WaitFor("getComputedStyle(document.getElementById('retry')).display !== 'none'", kWait))
        << Diagnosis();
    browser.FailRequests("");
    browser.Evaluate("document.getElementById('retry').click()");
    EXPECT_TRUE(browser.WaitFor("pairmatch.timings.firstFrame", kWait)) << Diagnosis();
}

}  // namespace
}  // namespace web_test

// The house-ad network behind the mediation, on a bare engine: its timing
// (latency, the interstitial's 5 s, the video's 15 s, the banner's 30 s),
// what the viewer can and cannot do, clicks, and where its inventory comes
// from when the server sends something it cannot use.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/ads/ad_mediation.h"
#include "engine/ads/ad_view_rect.h"
#include "engine/ads/house_ad_views.h"
#include "engine/input/key_input.h"
#include "engine/input/pointer_input.h"
#include "engine/log/log_capture.h"
#include "engine/loop/headless_driver.h"
#include "engine/render/screen.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/scripted_http_server.h"

using namespace engine;
using testing_support::ScriptedHttpServer;

namespace {

using Names = HouseAdNames;

// A one-pixel PNG, red.
const std::string kPng = std::string(
    "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x02\0\0\0\x90wS\xde\0\0\0\x0cIDAT\x08\xd7"
    "c\xf8\xcf\xc0\0\0\x03\x01\x01\0\x18\xdd\x8d\xb0\0\0\0\0IEND\xae" "B`\x82",
    69);

// The head of a PNG as large as that: what decoding would take is read from it.
std::string PngHeadOf(std::uint32_t width, std::uint32_t height) {
    // The first 16 bytes of a PNG are the 8-byte signature, the length of the first chunk and its
    // name IHDR. Width and height follow as four bytes each, so the copy resumes at byte 24 with
    // the bit depth; everything from there on stays that of the one-pixel picture.
    std::string head = kPng.substr(0, 16);
    // PNG numbers are big-endian, so the highest byte goes first: 40000 is 0x9C40 and is written
    // as 00 00 9C 40.
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) head.push_back(static_cast<char>((v >> shift) & 0xff));
    return head + kPng.substr(24);
}

// The ad promotes its own id and carries it in its title, so a test can tell from an opened
// promotion or a title on screen which ad was shown.
nlohmann::json Ad(const std::string& id, std::vector<std::string> formats = {"interstitial", "rewarded", "banner"}) {
    return {{"id", id}, {"formats", formats}, {"title", "Title " + id}, {"text", "Text"}, {"promotes", id}};
}

// The latency of half a second is what the waits in this fixture are measured against: 0.6 s is
// enough for a load to answer. A test that passes another latency in knobs has to wait
// accordingly.
std::string Inventory(nlohmann::json ads, const std::string& network, nlohmann::json knobs = nlohmann::json::object()) {
    nlohmann::json inventory = {{"network", network}, {"load_latency_seconds", 0.5}, {"ads", std::move(ads)}};
    // Knobs go in last and replace keys of the same name at the top level; {"fill_rate": 0} adds a
    // fill rate and leaves the ads and the latency alone.
    inventory.update(knobs);
    return inventory.dump();
}

const char* FormatName(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::Banner: return "banner";
    default: return "mrec";
    }
}

// Tests drive the mediation and read back what it reported. The callbacks set in Start append one
// line to events per call, in order of arrival, and time moves by running frames on a manual
// clock, so waits of many seconds need no real waiting.
class HouseNetworkTest : public testing::Test {
protected:
    // One engine at a time: a test that needs a second network starts a new world.
    struct World {
        // The order matters: the runtime is given the clock's address and the driver takes both
        // the engine and the clock, so the clock is built first and, as members die in reverse,
        // destroyed last.
        ManualClock clock;
        Runtime runtime{&clock};
        HeadlessDriver driver{runtime.GetEngine(), clock};
    };
    std::unique_ptr<World> world;
    // This and frames point into world, which owns what they refer to; NewWorld sets them again
    // after replacing it, so a test must not keep copies across that call.
    AdMediation* mediation = nullptr;
    HeadlessDriver* frames = nullptr;
    std::vector<std::string> events;
    std::vector<std::string> promotions;
    // The answer openPromotion gives: true when the game opened what was promoted, false when it
    // could not, in which case the network records the click in the log.
    bool promotionFits = true;
    bool initialized = false;

    void SetUp() override {
        Screen::SetSize(540, 960);
        NewWorld();
    }
    void NewWorld() {
        // The old engine has to be gone before the next is built, hence the reset ahead of
        // make_unique. Pointer and key input are static queues that outlive a world; a tap or key
        // left in them would reach the next one.
        world.reset();
        PointerInput::Drain();
        KeyInput::Drain();
        events.clear();
        initialized = false;
        world = std::make_unique<World>();
        world->runtime.GetScene().CreateObject("EventSystem").AddComponent<EventSystem>();
        world->runtime.Http().SetFrameWait(world->driver.FrameSeconds());
        mediation = &world->runtime.Ads();
        frames = &world->driver;
    }
    AdMediation& Ads() { return *mediation; }
    // The screen is static too, and the banner test changes its size, so the usual 540 x 960 is
    // put back for whichever test runs next.
    void TearDown() override { Screen::SetSize(540, 960); }

    // No inventory address is set here, so the built-in inventory is what gets used. The promotion
    // hook captures the fixture and notes each promotion before it answers.
    HouseAdOptions Options(std::string builtIn = Inventory({Ad("a"), Ad("b")}, "built-in")) {
        HouseAdOptions options;
        options.builtInInventory = std::move(builtIn);
        options.openPromotion = [this](const std::string& promotion) {
            promotions.push_back(promotion);
            return promotionFits;
        };
        return options;
    }
    // To be called once for each world, before any load. Callbacks are registered ahead of
    // InitializeSdk so that no event can be missed, and the call returns once the network has
    // reported itself ready.
    void Start(HouseAdOptions options) {
        Ads().UseNetwork(MakeHouseAdNetwork(std::move(options)));
        for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner}) {
            const std::string f = FormatName(format);
            // The callbacks go by position: loaded, load failed, displayed, display failed,
            // clicked, hidden, reward. The format's name is captured by copy because they run long
            // after this loop has ended. The unit is dropped, so events of two units of one format
            // would look alike.
            Ads().SetCallbacks(format, {[this, f](const std::string&) { events.push_back(f + " loaded"); },
                                      [this, f](const std::string&, int code) {
                                          events.push_back(f + " load failed " + std::to_string(code));
                                      },
                                      [this, f](const std::string&) { events.push_back(f + " displayed"); },
                                      [this, f](const std::string&, int code) {
                                          events.push_back(f + " display failed " + std::to_string(code));
                                      },
                                      [this, f](const std::string&) { events.push_back(f + " clicked"); },
                                      [this, f](const std::string&) { events.push_back(f + " hidden"); },
                                      [this, f](const std::string&, const AdReward&) { events.push_back(f + " reward"); }});
        }
        Ads().SetSdkInitializedCallback([this] { initialized = true; });
        Ads().InitializeSdk();
        ASSERT_TRUE(frames->RunUntil([this] { return initialized; }, 600));
    }
    // Loads the unit and waits for its answer.
    void Loaded(AdFormat format, const std::string& unit = "u") {
        Ads().Load(format, unit);
        // Half a second of latency and a margin of a tenth.
        frames->RunSeconds(0.6);
        ASSERT_TRUE(Ads().IsReady(format, unit)) << testing::PrintToString(events);
    }
    // Loads the unit, shows its ad; where the events of the show begin.
    std::size_t Show(AdFormat format) {
        Loaded(format);
        // Taken after the load, so Since(before) begins with "displayed" and not with "loaded".
        const std::size_t before = events.size();
        Ads().Show(format, "u");
        frames->RunFrames(1);
        return before;
    }
    SceneObject* View(const std::string& path) {
        // A missing object and an inactive one both give null, so EXPECT_FALSE(View(...)) holds
        // whether the network destroys a view or merely hides it.
        SceneObject* found = world->runtime.GetScene().Find(std::string(Names::kCanvas) + "/" + path);
        return found && found->ActiveInHierarchy() ? found : nullptr;
    }
    void Tap(SceneObject& widget) {
        // Corners 0 and 2 lie opposite each other, so their mean is the middle: (100, 200) and
        // (300, 260) give a tap at (200, 230). The frame after it is what delivers the tap.
        auto corners = static_cast<RectTransform&>(widget.GetTransform()).WorldCorners();
        PointerInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        frames->RunFrames(1);
    }
    void Seconds(double s) { frames->RunSeconds(s); }
    std::vector<std::string> Since(std::size_t from) const { return {events.begin() + static_cast<long>(from), events.end()}; }
};

// Parts of an ad sit under the view's Content. The confirmation of a video lies beside Content,
// not in it, so the tests spell that path out themselves.
std::string Path(const char* view, const char* part) { return std::string(view) + "/Content/" + part; }

TEST_F(HouseNetworkTest, LoadsAnswerAfterTheLatencyFromTheBuiltInInventoryAndNameItsNetwork) {
    LogCapture log;
    Ads().SetSdkKey("Zq8-secret-sdk-key");
    // The second ad serves rewarded videos only, so the interstitial load has one candidate.
    Start(Options(Inventory({Ad("a"), Ad("partner", {"rewarded"})}, "built-in")));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "SDK key set")) << log.Dump();
    // A search for the first three characters also catches a key that was logged in part.
    EXPECT_EQ(log.Dump().find("Zq8"), std::string::npos) << "the key is a secret";
    EXPECT_EQ(Ads().NetworkName("u"), "");  // no ad yet
    Ads().Load(AdFormat::Interstitial, "u");
    Seconds(0.4);
    EXPECT_FALSE(Ads().IsReady(AdFormat::Interstitial, "u"));
    EXPECT_TRUE(events.empty());
    // Now 0.55 s after the load, just past the latency; at 0.4 s there was neither an ad nor an
    // event.
    Seconds(0.15);
    EXPECT_TRUE(Ads().IsReady(AdFormat::Interstitial, "u"));
    EXPECT_EQ(events, std::vector<std::string>{"interstitial loaded"});
    EXPECT_EQ(Ads().NetworkName("u"), "built-in");
}

TEST_F(HouseNetworkTest, TheOperatorsFillRateAndFailureCodesDecideLoadsAndShows) {
    Start(Options(Inventory({Ad("a")}, "house", {{"fill_rate", 0}, {"load_failure_code", 777}})));
    for (int i = 0; i < 3; ++i) {
        Ads().Load(AdFormat::Rewarded, "u");
        Seconds(0.6);
    }
    // Comparing the whole list also rules out a stray "loaded" between the three failures.
    EXPECT_EQ(events, std::vector<std::string>(3, "rewarded load failed 777"));
    EXPECT_FALSE(Ads().IsReady(AdFormat::Rewarded, "u"));
    EXPECT_EQ(Ads().NetworkName("u"), "");
}

TEST_F(HouseNetworkTest, AHalfFillRateFillsSomeLoadsTheSameWayEveryRun) {
    // One run of 40 loads as a string, F for filled and - for not. Each run gets a new world, so
    // the random sequence starts again from its seed and the runs can be compared letter by
    // letter.
    auto outcomes = [this](std::uint64_t seed) {
        NewWorld();
        HouseAdOptions options = Options(Inventory({Ad("a")}, "house", {{"fill_rate", 0.5}}));
        options.seed = seed;
        Start(options);
        std::string seen;
        for (int i = 0; i < 40; ++i) {
            Ads().Load(AdFormat::Rewarded, "u");
            Seconds(0.6);
            seen += Ads().IsReady(AdFormat::Rewarded, "u") ? "F" : "-";
            // A filled ad is shown to its end to use it up; otherwise it would still be ready
            // after the next load and hide that load's own outcome. The video lasts 15 s and
            // closes by itself, so 15.2 s suffice.
            if (Ads().IsReady(AdFormat::Rewarded, "u")) {
                Ads().Show(AdFormat::Rewarded, "u");
                Seconds(15.2);
            }
        }
        return seen;
    };
    const std::string first = outcomes(5);
    const auto fills = std::count(first.begin(), first.end(), 'F');
    // Half of 40 is 20; the limits of 9 to 31 are wide enough for chance and still catch a rate
    // that is ignored or taken as all or nothing.
    EXPECT_GT(fills, 8) << first;
    EXPECT_LT(fills, 32) << first;
    EXPECT_EQ(outcomes(5), first);
    EXPECT_NE(outcomes(6), first);
}

TEST_F(HouseNetworkTest, ADisplayFailureCodeFailsEveryShowAndUsesTheAdUp) {
    Start(Options(Inventory({Ad("a")}, "house", {{"display_failure_code", 42}})));
    // The load still succeeds: the display code takes effect at the show.
    Loaded(AdFormat::Interstitial);
    Ads().Show(AdFormat::Interstitial, "u");
    frames->RunFrames(1);
    EXPECT_EQ(events.back(), "interstitial display failed 42");
    EXPECT_FALSE(View(Names::kInterstitial));
    EXPECT_FALSE(Ads().IsReady(AdFormat::Interstitial, "u"));
    Ads().Show(AdFormat::Interstitial, "u");
    frames->RunFrames(1);
    // The second show finds no ad left, so it fails with the mediation's not-ready code instead of
    // the operator's 42.
    EXPECT_EQ(events.back(), "interstitial display failed " + std::to_string(kAdErrorNotReady));
}

TEST_F(HouseNetworkTest, AnInterstitialClosesByItsButtonOrBackOnlyOnceFiveSecondsHavePassed) {
    for (bool byBack : {false, true}) {
        SCOPED_TRACE(byBack ? "back" : "button");
        // The second round goes on in the same world with the network of the first, which also
        // shows that another interstitial can be loaded and shown after one was closed.
        if (!Ads().HasNetwork()) Start(Options());
        const std::size_t before = Show(AdFormat::Interstitial);
        EXPECT_EQ(Since(before), std::vector<std::string>{"interstitial displayed"});
        ASSERT_TRUE(View(Names::kInterstitial));
        Seconds(4.8);
        EXPECT_FALSE(View(Path(Names::kInterstitial, Names::kClose)));
        EXPECT_TRUE(View(Path(Names::kInterstitial, Names::kCountdown)));
        KeyInput::Push(Key::Escape);
        PointerInput::Tap({500, 920});  // where the close button will be: the backdrop takes it
        frames->RunFrames(1);
        EXPECT_TRUE(View(Names::kInterstitial)) << "back and taps before 5 s do nothing";
        // With the 4.8 s before and the frames run for the show and the early tap, this passes the
        // five seconds, and the button takes the countdown's place.
        Seconds(0.2);
        SceneObject* close = View(Path(Names::kInterstitial, Names::kClose));
        ASSERT_TRUE(close);
        if (byBack) {
            KeyInput::Push(Key::Escape);
            frames->RunFrames(1);
        } else {
            Tap(*close);
        }
        frames->RunFrames(1);
        EXPECT_EQ(Since(before), (std::vector<std::string>{"interstitial displayed", "interstitial hidden"}));
        EXPECT_FALSE(View(Names::kInterstitial));
    }
}

TEST_F(HouseNetworkTest, ARewardedVideoPaysAtTheEndOfItsFifteenSecondsThenCloses) {
    Start(Options());
    const std::size_t before = Show(AdFormat::Rewarded);
    SceneObject* countdown = View(Path(Names::kRewarded, Names::kCountdown));
    ASSERT_TRUE(countdown);
    // The seconds left are rounded up: one frame in it still says 15, and with about 0.2 s to go
    // it says 1, not 0.
    EXPECT_EQ(countdown->GetComponentInChildren<Text>()->text, "Reward in 15 s");
    Seconds(14.8);
    EXPECT_EQ(countdown->GetComponentInChildren<Text>()->text, "Reward in 1 s");
    EXPECT_EQ(Since(before), std::vector<std::string>{"rewarded displayed"});
    Seconds(0.3);
    // The reward comes before the hiding, so the game knows of the payment by the time it hears
    // that the ad is gone.
    EXPECT_EQ(Since(before), (std::vector<std::string>{"rewarded displayed", "rewarded reward", "rewarded hidden"}));
    EXPECT_FALSE(View(Names::kRewarded));
}

TEST_F(HouseNetworkTest, ClosingAVideoEarlyAsksFirstHoldsTheCountdownAndPaysNothing) {
    Start(Options());
    const std::size_t before = Show(AdFormat::Rewarded);
    Seconds(5);
    Tap(*View(Path(Names::kRewarded, Names::kClose)));
    ASSERT_TRUE(View(std::string(Names::kRewarded) + "/" + Names::kConfirm));
    Seconds(30);  // the question waits; the video does not run on
    EXPECT_EQ(Since(before), std::vector<std::string>{"rewarded displayed"});
    KeyInput::Push(Key::Escape);  // back answers "keep watching"
    frames->RunFrames(1);
    EXPECT_FALSE(View(std::string(Names::kRewarded) + "/" + Names::kConfirm));
    // About 14.5 s of video have been watched now, 5 before the question and 9.5 after it. Had the
    // 30 s of waiting counted, the reward would long have been paid.
    Seconds(9.5);
    EXPECT_EQ(Since(before), std::vector<std::string>{"rewarded displayed"});
    KeyInput::Push(Key::Escape);  // back asks too
    frames->RunFrames(1);
    SceneObject* leave = View(std::string(Names::kRewarded) + "/" + Names::kConfirm + "/Box/" + Names::kCloseVideo);
    ASSERT_TRUE(leave);
    Tap(*leave);
    frames->RunFrames(1);
    // Leaving through the question gives "hidden" without "reward".
    EXPECT_EQ(Since(before), (std::vector<std::string>{"rewarded displayed", "rewarded hidden"}));
    EXPECT_FALSE(View(Names::kRewarded));
}

TEST_F(HouseNetworkTest, ABannerSitsAtTheBottomOfTheSafeAreaAndRefreshesEveryThirtySecondsWhileShown) {
    Screen::SetSize(1080, 2400);
    // The area starts 60 pixels above the bottom edge and leaves 120 free at the top (2400 - 60 -
    // 2220), so a banner placed by the screen instead of the safe area would sit at 0.
    Screen::SetSafeArea({0, 60, 1080, 2220});
    Start(Options());
    // Creating the view loads its first ad without a call to Load; the view stays hidden until
    // ShowView.
    Ads().CreateView(AdFormat::Banner, "b", AdViewPosition::BottomCenter);
    Seconds(0.6);
    EXPECT_EQ(events, std::vector<std::string>{"banner loaded"});
    EXPECT_FALSE(View(Names::kBanner)) << "made hidden";
    Seconds(60);
    EXPECT_EQ(events.size(), 1u) << "a hidden banner does not refresh";
    Ads().ShowView(AdFormat::Banner, "b");
    frames->RunFrames(1);
    SceneObject* banner = View(Names::kBanner);
    ASSERT_TRUE(banner);
    auto corners = static_cast<RectTransform&>(banner->GetTransform()).WorldCorners();
    const Rect expected = AdViewScreenRect(AdFormat::Banner, AdViewPosition::BottomCenter);
    EXPECT_NEAR(corners[0].x, expected.x, 1);
    EXPECT_NEAR(corners[0].y, 60, 1);
    EXPECT_NEAR(corners[2].x, expected.XMax(), 1);
    // The banner's height scales with the screen's: 150 of 1920 becomes 187.5 of 2400, which puts
    // its top edge at 247.5.
    EXPECT_NEAR(corners[2].y, 60 + 2400 * 150.0f / 1920, 1);
    Seconds(29.5);
    EXPECT_EQ(events.size(), 1u);
    // 30.7 s after showing: the refresh at 30 s plus the half second its load takes.
    Seconds(1.2);
    EXPECT_EQ(events, (std::vector<std::string>{"banner loaded", "banner loaded"}));
    // At 60.7 s the third ad must be in. The thirty seconds therefore run from refresh to refresh;
    // counted from the arrival of the last ad, it would come at about 61 s.
    Seconds(30);
    EXPECT_EQ(events.size(), 3u);
    Ads().HideView(AdFormat::Banner, "b");
    frames->RunFrames(1);
    EXPECT_FALSE(View(Names::kBanner));
}

TEST_F(HouseNetworkTest, AClickOpensThePromotionOnceTheAdHasClosedOrRecordsIt) {
    Start(Options(Inventory({Ad("shop_free_coins"), Ad("chests")}, "house")));
    Loaded(AdFormat::Interstitial);
    Ads().Show(AdFormat::Interstitial, "u");
    Seconds(1);
    std::size_t before = events.size();
    Tap(*View(Path(Names::kInterstitial, "Card/Action")));
    // A click closes an interstitial at once, even here, one second in, when its close button has
    // yet to appear.
    EXPECT_EQ(Since(before), (std::vector<std::string>{"interstitial clicked", "interstitial hidden"}));
    EXPECT_TRUE(promotions.empty()) << "not before the game has heard that the ad closed";
    frames->RunFrames(1);
    EXPECT_EQ(promotions, std::vector<std::string>{"shop_free_coins"});

    // A video plays on after a click; what it promotes opens when it closes.
    promotionFits = false;
    LogCapture log;
    Loaded(AdFormat::Rewarded);
    Ads().Show(AdFormat::Rewarded, "u");
    Seconds(2);
    before = events.size();
    Tap(*View(Path(Names::kRewarded, "Card/Action")));
    EXPECT_EQ(Since(before), std::vector<std::string>{"rewarded clicked"});
    EXPECT_TRUE(View(Names::kRewarded));
    // 15.5 s since the show, so the video has ended by itself. The hook is asked again, hence two
    // promotions, and as it now declines, the click goes to the log.
    Seconds(13.5);
    EXPECT_EQ(promotions.size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "click on \"shop_free_coins\" recorded")) << log.Dump();
}

// The inventory from the server, and every way it can be unusable.
class HouseInventoryFromServer : public HouseNetworkTest {
protected:
    ScriptedHttpServer server;
    HouseAdOptions ServerOptions() {
        // The built-in inventory stays in the options under the network name "built-in" while the
        // tests' servers call theirs "server", so the name of a filled ad tells which of the two
        // was used.
        HouseAdOptions options = Options();
        options.inventoryUrl = server.Url("/ads/inventory");
        return options;
    }
    // The network name of the first interstitial filled.
    std::string FilledFrom() {
        Loaded(AdFormat::Interstitial);
        return Ads().NetworkName("u");
    }
};

TEST_F(HouseInventoryFromServer, TheServersInventoryWithItsPicturesIsUsed) {
    nlohmann::json picture = Ad("coins");
    // A path without a host: the picture is fetched from the server that sent the inventory.
    picture["image"] = "/ads/images/coins.png";
    server.On("/ads/inventory", ScriptedHttpServer::Reply(200, Inventory({picture}, "server")));
    server.On("/ads/images/coins.png", ScriptedHttpServer::Reply(200, kPng));
    Start(ServerOptions());
    EXPECT_EQ(FilledFrom(), "server");
    Ads().Show(AdFormat::Interstitial, "u");
    frames->RunFrames(1);
    SceneObject* shown = View(Path(Names::kInterstitial, "Card/Picture"));
    ASSERT_TRUE(shown);
    const Image* image = shown->GetComponent<Image>();
    ASSERT_TRUE(image->sprite && image->sprite->texture);
    // One pixel wide with a full red channel: this is the picture that was served, not some other
    // sprite.
    EXPECT_EQ(image->sprite->texture->Width(), 1);
    EXPECT_EQ(image->sprite->texture->Pixels()[0], 255);
}

TEST_F(HouseInventoryFromServer, AnUnusableInventoryFallsBackToTheBuiltInOneWithOneErrorLine) {
    nlohmann::json missing = Ad("gone"), unknownSprite = Ad("odd");
    missing["image"] = "/ads/images/gone.png";
    unknownSprite["sprite"] = "no_such_sprite";
    const struct {
        const char* what;
        int status;
        std::string body;
        const char* reason;
    } cases[] = {
        {"an error page", 500, "<html>oops</html>", "the server answered 500"},
        {"no JSON", 200, "<html>hello</html>", "not a JSON object"},
        {"a wrong type", 200, Inventory({Ad("a")}, "server", {{"fill_rate", "all"}}), "\"fill_rate\" is not a number"},
        {"a huge body", 200, std::string(200 * 1024, '{'), "more than 65536"},
        {"a picture the server lacks", 200, Inventory({missing}, "server"), "gone.png cannot be fetched (answered 404)"},
        {"a sprite the game lacks", 200, Inventory({unknownSprite}, "server"),
         "shows a picture the game does not have: \"no_such_sprite\""},
    };
    // A world and a server for each case, so neither the log count nor the inventory in use can
    // come from the case before. The server knows one path, which is why the missing picture is
    // answered with 404.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewWorld();
        ScriptedHttpServer peer;
        peer.On("/ads/inventory", ScriptedHttpServer::Reply(c.status, c.body));
        HouseAdOptions options = Options();
        options.inventoryUrl = peer.Url("/ads/inventory");
        LogCapture log;
        Start(options);
        EXPECT_EQ(FilledFrom(), "built-in");
        // Exactly one error line, which names both the reason and the fallback.
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << log.Dump();
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason)) << log.Dump();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "using the built-in inventory")) << log.Dump();
    }
}

TEST_F(HouseInventoryFromServer, NoServerMeansTheBuiltInInventoryWithAWarning) {
    HouseAdOptions options = Options();
    {
        // The server lives just long enough to give an address; after this block nothing answers
        // there.
        ScriptedHttpServer gone;
        options.inventoryUrl = gone.Url("/ads/inventory");
    }
    LogCapture log;
    Start(options);
    EXPECT_EQ(FilledFrom(), "built-in");
    // An unreachable server is an ordinary state for a player without a connection, so it counts
    // as a warning; errors are for answers that cannot be used.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << log.Dump();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot reach")) << log.Dump();
}

TEST_F(HouseInventoryFromServer, AnAdWhosePictureDoesNotDecodeOrIsHugeIsLeftOut) {
    nlohmann::json broken = Ad("broken", {"interstitial"}), huge = Ad("huge", {"interstitial"}),
                   fine = Ad("fine", {"interstitial"});
    broken["image"] = "/ads/images/broken.png";
    huge["image"] = "/ads/images/huge.png";
    fine["image"] = "/ads/images/fine.png";
    server.On("/ads/inventory", ScriptedHttpServer::Reply(200, Inventory({broken, huge, fine}, "server")));
    server.On("/ads/images/broken.png", ScriptedHttpServer::Reply(200, "not a picture"));
    // The header claims 1.6 billion pixels though the file is under a hundred bytes, so the
    // picture has to be turned down by its stated size.
    server.On("/ads/images/huge.png", ScriptedHttpServer::Reply(200, PngHeadOf(40000, 40000)));
    server.On("/ads/images/fine.png", ScriptedHttpServer::Reply(200, kPng));
    LogCapture log;
    Start(ServerOptions());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "broken.png of ad \"broken\" does not decode")) << log.Dump();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "huge.png of ad \"huge\" does not decode")) << log.Dump();
    // One bad picture costs its own ad and leaves the rest of the server's inventory in use,
    // unlike a picture that cannot be fetched, which discards the inventory with an error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << log.Dump();
    for (int i = 0; i < 2; ++i) {  // every fill is the one ad left
        EXPECT_EQ(FilledFrom(), "server");
        Ads().Show(AdFormat::Interstitial, "u");
        frames->RunFrames(1);
        SceneObject* title = View(Path(Names::kInterstitial, "Card/Title"));
        ASSERT_TRUE(title);
        EXPECT_EQ(title->GetComponentInChildren<Text>()->text, "Title fine");
        // Past the five seconds in which back is ignored; the tenth of a second after the key lets
        // the ad close before the next round loads.
        Seconds(5.1);
        KeyInput::Push(Key::Escape);
        Seconds(0.1);
    }
}

}  // namespace

// From launch to a home screen that takes input: the loading screen's bar and
// its wait for the configuration, the services started once in their order,
// and the two loading spinners.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/log_capture.h"
#include "engine/platform/local_notifications.h"
#include "engine/time/time_state.h"
#include "game/ui/ad_loading.h"
#include "game/ui/init_manager.h"
#include "game/ui/loading_ad_pop_up.h"
#include "tests/game/scene/online_fixture.h"
#include "tests/support/scripted_ad_network.h"
#include "tests/game/scene/tracked_events.h"

namespace game::testing {
namespace {

using testing_support::ScriptedHttpServer;

// How far an angle read back in [0, 360) turned backwards, in [0, 360).
float TurnedBack(float from, float to) { return std::fmod(from - to + 720.0f, 360.0f); }

// Drives the loading screen against servers that answer late, never or not at all. Loading ends
// when both the bar is full and the configuration is settled, whichever comes second.
class StartUpTest : public OnlineFixture {
protected:
    // Looked up afresh on each call, so it follows the current world when a test builds more than
    // one.
    OpenGamePanel& Loading() { return *world->game.loadingScreen; }
    float Fill() { return Loading().progress->fillAmount; }
};

TEST_F(StartUpTest, AConfigurationAtTwoSecondsSpeedsTheBarUpAndLoadingTakesThree) {
    ScriptedHttpServer server;
    // The gate holds the reply back until Open, which lets the test choose the moment the
    // configuration arrives.
    ScriptedHttpServer::Gate gate;
    server.On("/configs", ScriptedHttpServer::HeldReply(gate, 200, R"({"data":{"game":{}}})"));
    UseServer(server.Url(""));
    BuildWorld();
    HoldNetwork();
    Seconds(2);
    // Without a configuration the bar creeps: two seconds in, it is still under a tenth.
    EXPECT_LT(Fill(), 0.1f);
    gate.Open();
    AwaitReplies(0);
    Frames(1);
    EXPECT_TRUE(Loading().configFinish);
    Seconds(0.5);
    // Halfway through the last second out-circ gives sqrt(1 - 0.5 * 0.5), about 0.87 of the
    // remaining way, so the bar is past 0.8 wherever it started.
    EXPECT_GT(Fill(), 0.8f);  // out-circ: most of the way at once
    EXPECT_EQ(Tracked("loading_time"), 0);
    Seconds(0.5);
    // Two seconds of waiting and one of filling. The time is reported when the bar is full, before
    // the fade, and the fade's end must not report it again.
    EXPECT_TRUE(WasTracked("loading_time time=3"));
    EXPECT_TRUE(OpenGamePanel::IsShowing());  // fading
    Seconds(0.25);
    EXPECT_FALSE(OpenGamePanel::IsShowing());
    EXPECT_EQ(Tracked("loading_time"), 1);
}

TEST_F(StartUpTest, WithNoServerTheBarFillsInASecondAndTheFinishRunsOnce) {
    UseServer(NoServer());
    engine::LogCapture log;
    BuildWorld();
    EXPECT_TRUE(world->driver.RunUntil([] { return !OpenGamePanel::IsShowing(); }, 90));  // 1 s bar, 0.2 s fade
    EXPECT_TRUE(WasTracked("loading_time time=1"));
    // Long enough to pass the ten-second guard on the configuration, which must not finish loading
    // a second time.
    Seconds(12);
    EXPECT_EQ(Tracked("loading_time"), 1);
    ASSERT_EQ(engine::NotificationChannels().size(), 1u);
    EXPECT_EQ(engine::NotificationChannels()[0].id, "daily_channel");
    // The level table is read at launch and again when loading has finished.
    int reads = 0;
    for (const auto& entry : log.Entries()) reads += entry.text == "[TestWindow]:准备初始化关卡数据！";
    EXPECT_EQ(reads, 2);
}

TEST_F(StartUpTest, AConfigurationAfterTheBarHasFilledEndsLoadingAtOnce) {
    LaunchWithASilentServer();
    // Here the bar fills first. That alone must not end loading, so the flag for the configuration
    // is still off and no time has been reported.
    ASSERT_TRUE(world->driver.RunUntil([&] { return Loading().progressFinish; }, 700));
    EXPECT_FALSE(Loading().configFinish);
    EXPECT_EQ(Tracked("loading_time"), 0);
    ASSERT_TRUE(world->driver.RunUntil([&] { return Loading().configFinish; }, 5));  // the guard
    EXPECT_TRUE(WasTracked("loading_time time=10"));
    Seconds(0.25);
    EXPECT_FALSE(OpenGamePanel::IsShowing());
    Seconds(5);
    EXPECT_EQ(Tracked("loading_time"), 1);
}

TEST_F(StartUpTest, TheHomeScreenTakesNoTapUntilTheLoadingScreenHasGone) {
    UseServer(NoServer());
    BuildWorld();
    // The play button already exists under the loading screen, so the same tap is tried before and
    // after that screen goes; only the second may start a level.
    TapWidget(Manager().homeUI->playButton->GetObject());
    Frames(2);
    EXPECT_FALSE(Play().isPlaying);
    ASSERT_TRUE(world->driver.RunUntil([] { return !OpenGamePanel::IsShowing(); }, 120));
    TapWidget(Manager().homeUI->playButton->GetObject());
    Frames(2);
    EXPECT_TRUE(Play().isPlaying);
}

TEST_F(StartUpTest, TheLightTurnsTenDegreesASecondAtAnyFrameRate) {
    UseServer(NoServer());
    for (double frame : {1.0 / 30, 1.0 / 60, 1.0 / 144}) {
        // A new world for each rate brings the loading screen back, as it closes itself soon after
        // launch.
        BuildWorld();
        world->driver.SetFrameSeconds(frame);
        const float before = Loading().lightTransform->LocalEulerAngles().z;
        Seconds(1.0);
        // The step must scale with frame time: a third of a degree at 30 frames a second, a sixth
        // at 60. TurnedBack copes with the wrap, so 5 to 355 counts as 10 degrees.
        EXPECT_NEAR(TurnedBack(before, Loading().lightTransform->LocalEulerAngles().z), 10.0f, 0.2f) << frame;
    }
}

TEST_F(StartUpTest, TheServicesStartOnceInTheirOrder) {
    UseServer(NoServer());
    engine::LogCapture log;
    auto network = std::make_unique<testing_support::ScriptedAdNetwork>();
    // The reference is taken before the move; the network itself then belongs to adNetwork.
    testing_support::ScriptedAdNetwork& ads = *network;
    adNetwork = std::move(network);
    BuildWorld();
    const char* order[] = {"Init On App Launch", "SystemInfo:Linux", "AttributionManager Init", "GlobalConfig InitData",
                           "[TestWindow]:准备初始化关卡数据！", "AttributionManager: status unknown",
                           "GlobalConfig Update"};
    // Matches the expected lines as a subsequence: other log lines may come between, but a step
    // logged too early is passed over and the index stalls there, which the failure message names.
    std::size_t at = 0;
    const auto entries = log.Entries();
    for (const auto& entry : entries)
        if (at < std::size(order) && entry.text.rfind(order[at], 0) == 0) ++at;
    EXPECT_EQ(at, std::size(order)) << "stopped before " << order[std::min(at, std::size(order) - 1)] << "\n"
                                    << log.Dump();
    // A second Init logs its opening line and goes no further. The counts below are taken after
    // it, so they also show that it signed nobody in and started no ads again.
    InitManager::Instance().Init();
    EXPECT_EQ(log.Entries().back().text, "Init On App Launch");
    int signIns = 0;
    for (const auto& entry : log.Entries()) signIns += entry.text.rfind("game services: signing in", 0) == 0;
    EXPECT_EQ(signIns, 1);
    // The identity started the ad SDK, once; once it was ready the units started.
    EXPECT_EQ(ads.initializeCalls, 1);
    EXPECT_EQ(ads.LoadsOf(engine::AdFormat::Interstitial), 1);
    EXPECT_EQ(ads.LoadsOf(engine::AdFormat::Rewarded), 1);
    EXPECT_TRUE(ads.ViewCreated(engine::AdFormat::Banner));
}

TEST_F(StartUpTest, TheAdNoticeTurnsItsSpinnerFiveDegreesAFrameAtFullSpeed) {
    UseServer(NoServer());
    Launch();
    // Time is stopped first to show that opening the notice sets the scale back to 1; at zero the
    // spinner could stand still.
    engine::GameTime().SetTimeScale(0);
    Popups().OpenLoadingAD();
    Frames(1);
    EXPECT_EQ(engine::GameTime().TimeScale(), 1.0f);
    engine::SceneObject* popup = OpenPopup("LoadingADPopUp");
    ASSERT_TRUE(popup);
    auto* notice = popup->GetComponent<LoadingADPopUp>();
    ASSERT_TRUE(notice && notice->loadingTrans);
    // Unlike the loading screen's light, this spinner steps per frame: six frames of 5 degrees
    // make 30 at either rate.
    for (double frame : {1.0 / 60, 1.0 / 30}) {
        world->driver.SetFrameSeconds(frame);
        const float before = notice->loadingTrans->LocalEulerAngles().z;
        Frames(6);
        EXPECT_NEAR(TurnedBack(before, notice->loadingTrans->LocalEulerAngles().z), 30.0f, 0.01f) << frame;
    }
}

TEST_F(StartUpTest, TheLoadingIndicatorTurnsOnceAWholeSecondThenHidesAndCallsBack) {
    UseServer(NoServer());
    Launch();
    using QXCommon::Ad::Loading;
    // GetLoading only looks and never creates, so it is null until GetOrCreateLoading has run;
    // after that both return the same object.
    EXPECT_EQ(Loading::GetLoading(), nullptr);
    Loading* indicator = Loading::GetOrCreateLoading();
    ASSERT_TRUE(indicator);
    EXPECT_EQ(Loading::GetLoading(), indicator);
    EXPECT_EQ(Loading::GetOrCreateLoading(), indicator);
    EXPECT_EQ(indicator->GetTransform().Parent()->Name(), "PopCanvas");  // the front canvas now
    int completions = 0;
    // The 2.7 is cut to two whole seconds. At 1.5 s the indicator has made one and a half turns,
    // hence 180 degrees, and at 2.05 s it has finished, well short of 2.7.
    indicator->Show(2.7f, [&] { ++completions; });
    Seconds(1.5);
    EXPECT_NEAR(indicator->indicator->LocalEulerAngles().z, 180.0f, 2.0f);
    EXPECT_EQ(completions, 0);
    Seconds(0.55);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Loading::GetLoading(), nullptr);
    // Runs on past the full 2.7 s to show that the callback does not come a second time.
    Seconds(2);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace game::testing

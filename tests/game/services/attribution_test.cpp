// How an install came to the game, learned once and carried by every
// configuration request; the app's identity in the User-Agent.
#include <gtest/gtest.h>

#include <regex>

#include "engine/platform/install_attribution.h"
#include "game/services/app_info.h"
#include "game/services/attribution_manager.h"
#include "game/util/common_util.h"
#include "tests/game/scene/online_fixture.h"
#include "tests/game/scene/tracked_events.h"

namespace game::testing {
namespace {

using testing_support::ScriptedHttpServer;

// Plays out the start of an install: a launch referrer gives the attribution answer, which ends up
// in stored settings, in tracked events and in the query of the configuration request. Tests that
// script a referrer do so before the world is built, because the launch asks for it within the
// first frames. Game time then decides between an answer and the fifteen-second guard. Settings
// and the data folder belong to the fixture and outlive the world, so a relaunch sees what the
// previous run stored.
class AttributionTest : public OnlineFixture {
protected:
    // The referrer is set for the whole process, not for one world, so it has to be cleared here;
    // otherwise the test that expects an organic install could inherit one.
    void TearDown() override {
        OnlineFixture::TearDown();
        engine::SetLaunchReferrer(std::nullopt);
    }
    AttributionManager& Attribution() { return AttributionManager::Instance(); }
    std::string Stored(std::string_view key) { return settings.GetString(key); }
    // The old world goes before the new one is built, and tracked events are dropped in between,
    // so later counts belong to the second launch alone.
    void Relaunch() {
        world.reset();
        ForgetTracked();
        BuildWorld();
    }
};

TEST_F(AttributionTest, AReferredInstallIsStoredReportedOnceAndCarriedByLaterLaunches) {
    auto& server = StartGameServer();
    // The value is percent-encoded: "Facebook%20Ads" is stored as "Facebook Ads" and encoded again
    // when it goes into the request's query.
    engine::SetLaunchReferrer("af_status=Non-organic&media_source=Facebook%20Ads&campaign=spring");
    BuildWorld();
    Frames(5);
    EXPECT_EQ(Stored("kUDKAppsflyerStatus"), "Non-organic");
    EXPECT_EQ(Stored("kUDKAppsflyerMedia"), "Facebook Ads");
    EXPECT_TRUE(WasTracked("appsflyer_track_time time_since_launch=0"));
    EXPECT_TRUE(WasTracked("appsflyer_track_status status=Non-organic"));
    EXPECT_TRUE(WasTracked("first_view_params status=af=Non-organic"));
    // The update went out at launch, before anything was known.
    EXPECT_EQ(server.AwaitRequests("/configs?media=&status= ", 1), 1);
    // Sixteen seconds pass the guard's fifteen; a guard still running would have tracked a second
    // status.
    Seconds(16);  // the guard was called off
    EXPECT_EQ(Tracked("appsflyer_track_status"), 1);

    Relaunch();
    Seconds(16);
    // The shortened name covers both the time and the status event, so neither is repeated once a
    // status is stored.
    EXPECT_EQ(Tracked("appsflyer_"), 0);
    EXPECT_EQ(Tracked("first_view_params"), 0);
    // The space closing the expected text ends the request's query, so nothing may follow the
    // status. The values are there at launch because they come from the settings.
    EXPECT_EQ(server.AwaitRequests("/configs?media=Facebook%20Ads&status=Non-organic ", 1), 1);
}

TEST_F(AttributionTest, WithoutAReferrerTheInstallIsOrganic) {
    UseServer(NoServer());
    BuildWorld();
    Frames(5);
    EXPECT_EQ(Stored("kUDKAppsflyerStatus"), "Organic");
    EXPECT_FALSE(settings.HasKey("kUDKAppsflyerMedia"));
    EXPECT_TRUE(WasTracked("first_view_params status=af=Organic"));
    EXPECT_EQ(settings.GetInt("kUDKAppsflyerFirstLogFlag"), 1);
}

TEST_F(AttributionTest, NoAnswerInFifteenSecondsOfGameTimeIsATimeoutForGood) {
    UseServer(NoServer());
    // "none" means that no answer comes at all, unlike an absent referrer, which is answered as
    // organic.
    engine::SetLaunchReferrer("none");
    BuildWorld();
    // Just short of the guard: 14.9 seconds leave the status empty, and the next 0.2 bring the
    // total to 15.1.
    Seconds(14.9);
    EXPECT_EQ(Attribution().afStatus, "");
    EXPECT_EQ(Tracked("appsflyer_track_status"), 0);
    Seconds(0.2);
    EXPECT_EQ(Stored("kUDKAppsflyerStatus"), "timeout");
    EXPECT_TRUE(WasTracked("appsflyer_track_status status=timeout"));
    EXPECT_TRUE(WasTracked("first_view_params status=af=timeout"));
    // A late answer changes nothing.
    Attribution().onConversionDataSuccess(R"({"af_status":"Non-organic","media_source":"late"})");
    EXPECT_EQ(Stored("kUDKAppsflyerStatus"), "timeout");
    // A timeout tracks a status but no time, since the time event belongs to an answer that was
    // accepted.
    EXPECT_EQ(Tracked("appsflyer_track_time"), 0);
    EXPECT_EQ(Tracked("first_view_params"), 1);
}

TEST_F(AttributionTest, AnAnswerWithoutAStatusIsAnErrorAndAMalformedOneWaitsForTheGuard) {
    UseServer(NoServer());
    engine::SetLaunchReferrer("media_source=somewhere");
    BuildWorld();
    Frames(5);
    EXPECT_TRUE(WasTracked("appsflyer_track_status status=error"));
    // "error" is only tracked, not stored, which is why the next launch asks again. The media
    // source is kept all the same.
    EXPECT_FALSE(settings.HasKey("kUDKAppsflyerStatus"));
    EXPECT_EQ(Stored("kUDKAppsflyerMedia"), "somewhere");
    EXPECT_TRUE(WasTracked("first_view_params status=af="));

    // The next launch tracks again; data that is no flat object of texts stops at the parse.
    engine::SetLaunchReferrer("none");
    Relaunch();
    // A number for the status, an array, a text cut short and a nested object: each leaves the
    // status empty and sends no event.
    for (const char* data : {R"({"af_status": 1})", "[\"Organic\"]", "{\"af_status\": ", R"({"af_status":{"a":"b"}})"})
        Attribution().onConversionDataSuccess(data);
    EXPECT_EQ(Attribution().afStatus, "");
    EXPECT_EQ(Tracked("appsflyer_track_status"), 0);
    // The bad data did not call off the guard, so it still fires 15 seconds after the relaunch.
    Seconds(15.1);
    EXPECT_EQ(Stored("kUDKAppsflyerStatus"), "timeout");
}

TEST_F(AttributionTest, TheTimeSinceLaunchIsInWholeSecondsHalvesToEven) {
    UseServer(NoServer());
    engine::SetLaunchReferrer("none");
    BuildWorld();
    Seconds(3.2);
    Attribution().onConversionDataSuccess(R"({"af_status":"Organic"})");
    EXPECT_TRUE(WasTracked("appsflyer_track_time time_since_launch=3"));
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {{3.5, "4"}, {2.5, "2"}, {0.49, "0"}, {0.5, "0"}, {1.5, "2"}, {14.7, "15"}};
    // A half goes to the even neighbour: 3.5 gives 4 but 2.5 gives 2, and 0.5 gives 0 where plain
    // rounding up would give 1.
    for (const Case& c : cases) EXPECT_EQ(CommonUtil::WholeSeconds(c.seconds), c.text) << c.seconds;
}

TEST_F(AttributionTest, ASecondLaunchCallInOneRunDoesNothing) {
    auto& server = StartGameServer();
    BuildWorld();
    // Building the world has already made the launch call, so both of these are repeats, whichever
    // flag they pass.
    Attribution().OnAppLaunch(true);
    Attribution().OnAppLaunch(false);
    Seconds(2);
    EXPECT_EQ(server.AwaitRequests("/configs", 1), 1);
    // Waiting for one request would also succeed if a second were on its way; the extra half
    // second gives that one time to arrive.
    Seconds(0.5);
    EXPECT_EQ(server.Requests("/configs"), 1);
}

TEST_F(AttributionTest, EveryRequestCarriesTheAppsIdentityEndingInTheStableDeviceDigest) {
    ScriptedHttpServer server;
    server.On("/configs", ScriptedHttpServer::Reply(200, R"({"data":{"game":{}}})"));
    UseServer(server.Url(""));
    // Set before the world is built, because the id becomes part of the User-Agent.
    DeploymentSettings::Set("app_id", "1000000001");
    BuildWorld();
    Frames(3);
    // Two spaces follow the colon: one separates the header's name from its value, the other is
    // the first character of the agent itself.
    const std::regex agent("\r\nUser-Agent:  android/PairMatch3D/1000000001/0\\.1\\.0/([0-9A-F]{32})\r\n");
    std::smatch first, second;
    const std::string head = server.Requests().at(0);
    ASSERT_TRUE(std::regex_search(head, first, agent)) << head;
    EXPECT_EQ(first[1], AppInfo::instance().kDeviceMd5);
    EXPECT_EQ(AppInfo::instance().kUserAgent().rfind(" android/", 0), 0u);
    EXPECT_EQ(AppInfo::instance().kIDFA, "");  // the desktop has no advertising id
    EXPECT_TRUE(world->runtime.Ads().IsSdkInitialized());  // building the identity started the ad SDK

    Relaunch();
    Frames(3);
    // The server outlives both worlds, so index 1 is the request of the second launch.
    const std::string again = server.Requests().at(1);
    ASSERT_TRUE(std::regex_search(again, second, agent)) << again;
    EXPECT_EQ(second[1], first[1]);  // the same install, the same digest

    // The digest hangs on this file: with it gone, the next launch comes up with a different one.
    std::filesystem::remove(folder / "device_id");  // a new install
    Relaunch();
    EXPECT_NE(AppInfo::instance().kDeviceMd5, first[1].str());
}

}  // namespace
}  // namespace game::testing

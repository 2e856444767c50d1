// The remote configuration against the game's own server and a scripted one:
// the update at launch, its cache, the level-table downloads, the guard, and
// what a broken or hostile answer must not do.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/digest/md5.h"
#include "engine/log/log_capture.h"
#include "engine/store/record_file.h"
#include "game/data/level_table_reader.h"
#include "tests/game/scene/online_fixture.h"
#include "tests/support/local_game_server.h"

namespace game::testing {
namespace {

using testing_support::LocalGameServer;
using testing_support::ScriptedHttpServer;

// Where a downloaded table is kept, relative to the data folder. The server offers the same table
// under another name, /Lumora/level1.json for table 1.
std::string TableFile(int n) { return "/data/LevelRemote" + std::to_string(n) + ".json"; }
// The argument is pasted in as raw JSON, so a test can also pass null, an array or malformed text
// as the game part.
std::string ConfigReply(const std::string& game) { return R"({"data":{"version":1,"game":)" + game + "}}"; }
// Builds a game part that holds nothing but the three table versions; the other settings then take
// their defaults.
std::string VersionsOf(const std::string& v1, const std::string& v2, const std::string& v3) {
    return R"({"version":{"level1Version":")" + v1 + R"(","level2Version":")" + v2 + R"(","level3Version":")" + v3 +
           R"("}})";
}
const std::string kTable = R"([{"level": 1, "time": 61, "amount": 3}, {"level": 2, "time": 62, "amount": 4}])";

// Adds a way to read and to plant the configuration cache, so that a test can set up what an
// earlier launch left and inspect what this one wrote.
class GlobalConfigTest : public OnlineFixture {
protected:
    GlobalConfigModel Cache() {
        GlobalConfigModel cached;
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void. After a failed
        // load the caller gets whatever the record then holds, with the failure already recorded.
        EXPECT_TRUE(engine::LoadRecord(*engine::DataFolder::Current().Resolve("/GlobalConfig.dat"), cached));
        return cached;
    }
    // A cache a past launch left, with settings no default has.
    void LeaveCache(const std::string& v1 = "v1", const std::string& v2 = "v1", const std::string& v3 = "v1") {
        GlobalConfigModel past;
        // The defaults are 120, true and 2, so 77, false and 3 show that the settings came from
        // this cache.
        past.gameConfig.interstitial_ad_interval = 77;
        past.gameConfig.show_banner_ad = false;
        past.gameConfig.level_index = 3;
        past.gameConfig.version.level1Version = v1;
        past.gameConfig.version.level2Version = v2;
        past.gameConfig.version.level3Version = v3;
        // A failed ASSERT here leaves only this helper; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(engine::DataFolder::Current().Writable());
        ASSERT_TRUE(engine::SaveRecord(*engine::DataFolder::Current().Resolve("/GlobalConfig.dat"), past));
    }
    void Relaunch() {
        world.reset();
        Launch();
    }
};

TEST_F(GlobalConfigTest, AFirstLaunchWithNoServerPlaysOnTheDefaultsCachesNothingAndFinishesAtOnce) {
    UseServer(NoServer());
    engine::LogCapture log;
    // Builds the world without waiting for the update, so the test itself can measure how soon it
    // finishes.
    BuildWorld();
    // As soon as the refusal comes back: a frame or two, not the guard's ten seconds.
    EXPECT_TRUE(world->driver.RunUntil([&] { return finishes == 1; }, 30));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "GlobalConfig Network Error: ")) << log.Dump();
    const GameConfigModel& c = Config();
    EXPECT_EQ(c.interstitial_ad_interval, 120);
    EXPECT_EQ(c.interstitial_pause_ad_interval, 25);
    EXPECT_EQ(c.interstitial_ad_show_level, 4);
    EXPECT_EQ(c.banner_ad_show_level, 4);
    EXPECT_TRUE(c.show_banner_ad);
    EXPECT_EQ(c.level_index, 2);
    // Defaults are not cached after a failed request, so the next launch does not take them for
    // settings the server sent.
    EXPECT_FALSE(HasDataFile("/GlobalConfig.dat"));
    // Runs past the ten-second guard to show that it does not announce a second finish.
    Seconds(11);
    EXPECT_EQ(finishes, 1);  // the guard finds nothing left to finish
}

TEST_F(GlobalConfigTest, AFreshInstallDownloadsEveryTableOnceAndTheNextLaunchUsesTheChosenOne) {
    LocalGameServer& server = StartGameServer();
    Launch();
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(DataFile(TableFile(n)), engine::ReadFile(server.Content() / ("LevelRemote" + std::to_string(n) + ".json")))
            << n;
    EXPECT_EQ(server.AwaitRequests("/Lumora/", 3), 3);
    EXPECT_EQ(finishes, 1);
    // The version the server announces for a table is the upper-case MD5 of its content, so the
    // cached version must match the file just written.
    EXPECT_EQ(Cache().gameConfig.version.level2Version, engine::Md5HexUpper(DataFile(TableFile(2))));
    // The table the configuration chose was read again once loading ended.
    EXPECT_TRUE(LevelDataManager::Instance().hasRemote);
    EXPECT_EQ(LevelDataManager::Instance().models, ParseLevelTable(DataFile(TableFile(2))).rows);

    // Next launch: the same versions, nothing fetched; the server now picks table 1.
    std::string configs = engine::ReadFile(server.Content() / "configs.json").value();
    // The 16 characters replaced are exactly the searched text. Were it not found, replace would
    // throw and the test would fail instead of passing on an unchanged file.
    configs.replace(configs.find("\"level_index\": 2"), 16, "\"level_index\": 1");
    ASSERT_TRUE(engine::WriteFileAtomic(server.Content() / "configs.json", configs));
    Relaunch();
    EXPECT_EQ(server.AwaitRequests("/configs", 2), 2);
    // Requests are counted over both launches, so still 3 means that the second one downloaded no
    // table.
    EXPECT_EQ(server.Requests("/Lumora/"), 3);
    // The new choice takes effect although nothing was downloaded, because table 1 is already on
    // disk from the first launch.
    EXPECT_EQ(Config().level_index, 1);
    EXPECT_EQ(LevelDataManager::Instance().models, ParseLevelTable(DataFile(TableFile(1))).rows);
}

TEST_F(GlobalConfigTest, ATableWithoutARemoteVersionIsNeverDownloaded) {
    LocalGameServer& server = StartGameServer();
    // Without the file the server has no version to announce for table 2, and an empty remote
    // version means there is nothing to fetch.
    std::filesystem::remove(server.Content() / "LevelRemote2.json");
    Launch();
    EXPECT_TRUE(HasDataFile(TableFile(1)));
    EXPECT_FALSE(HasDataFile(TableFile(2)));
    EXPECT_TRUE(HasDataFile(TableFile(3)));
    EXPECT_EQ(server.AwaitRequests("/Lumora/", 2), 2);
    // The table is not even asked for, which is different from asking and being refused.
    EXPECT_EQ(server.Requests("/Lumora/level2.json"), 0);
    EXPECT_FALSE(LevelDataManager::Instance().hasRemote);  // table 2 is chosen; the built-in one plays
}

TEST_F(GlobalConfigTest, TwoUpdatesInQuickSuccessionMakeOneRequestAndOneFinish) {
    LocalGameServer& server = StartGameServer();
    BuildWorld();  // the launch's update has started
    // Called while the first request is still under way, so it must neither send another nor lead
    // to a second finish.
    GlobalConfig::Instance().UpdateConfig();
    // Longer than the guard's ten seconds, so a second finish from the guard would show up here as
    // well.
    Seconds(12);
    EXPECT_EQ(server.AwaitRequests("/configs", 1), 1);
    EXPECT_EQ(finishes, 1);
}

// The configuration comes after 3 s and the downloads take 9 s more.
TEST_F(GlobalConfigTest, TheGuardFinishesAtTenSecondsAndSlowDownloadsStillLandAfterIt) {
    ScriptedHttpServer server;
    // A held reply goes out only when its gate opens, which lets the test decide at what game time
    // each answer arrives.
    ScriptedHttpServer::Gate configGate, tableGate;
    server.On("/configs", ScriptedHttpServer::HeldReply(configGate, 200, ConfigReply(VersionsOf("a", "b", "c"))));
    for (int n = 1; n <= 3; ++n)
        server.On("/Lumora/level" + std::to_string(n) + ".json", ScriptedHttpServer::HeldReply(tableGate, 200, kTable));
    UseServer(server.Url(""));
    BuildWorld();
    HoldNetwork();
    Seconds(3);
    configGate.Open();
    AwaitReplies(0);
    Frames(1);  // parsed: the first download is out, and only the first
    // (event uploads and the sign-in may be in flight beside it)
    for (int i = 0; i < 5000 && server.RequestCount("/Lumora/level1.json") == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The wait above is in real time, up to about five seconds, and runs no frames, so the game
    // clock stays near 3 s. Table 2 is not requested yet because the downloads go one after
    // another.
    EXPECT_EQ(server.RequestCount("/Lumora/level1.json"), 1);
    EXPECT_EQ(server.RequestCount("/Lumora/level2.json"), 0);
    EXPECT_EQ(finishes, 0);
    // 3 + 6.9 = 9.9 s, just short of the guard; the next 0.3 s takes the clock past ten.
    Seconds(6.9);
    EXPECT_EQ(finishes, 0);
    Seconds(0.3);
    EXPECT_EQ(finishes, 1);
    Seconds(1.8);  // 12 s
    tableGate.Open();
    // Each round lets one reply in and runs the frame that stores it, which also sends out the
    // request for the next table.
    for (int n = 1; n <= 3; ++n) {
        AwaitReplies(0);
        Frames(1);
        EXPECT_EQ(DataFile(TableFile(n)), kTable) << n;
    }
    // Downloads that arrive after the guard are stored, but they do not announce the finish again.
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(Cache().gameConfig.version.level3Version, "c");
}

TEST_F(GlobalConfigTest, AnErrorPageOrABodyThatIsNoObjectLeavesTheSettingsAndTheCacheAlone) {
    ScriptedHttpServer server;
    UseServer(server.Url(""));
    // A status other than 200 rules the answer out even when the body is a valid configuration, as
    // with the 404. The bodies sent with 200 are not JSON, not an object, not valid UTF-8, or
    // nested 100000 levels deep and never closed.
    struct Case {
        int status;
        std::string body;
    } cases[] = {{500, "<html><body>Internal Server Error</body></html>"},
                 {404, ConfigReply(R"({"level_index": 1})")},
                 {503, ""},
                 {200, "<html><head><title>Sign in to the hotel network</title></head></html>"},
                 {200, "[1, 2, 3]"},
                 {200, "null"},
                 {200, "\"configs\""},
                 {200, ConfigReply(R"({"rv": "\xff\xfe"})")},
                 {200, std::string(R"({"data":)") + std::string(100000, '[')}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body.substr(0, 40));
        server.On("/configs", ScriptedHttpServer::Reply(c.status, c.body));
        LeaveCache();
        // The cache is compared byte by byte, so even rewriting the same settings in another form
        // would fail.
        const std::string cached = DataFile("/GlobalConfig.dat");
        finishes = 0;
        Relaunch();
        EXPECT_EQ(finishes, 1);
        EXPECT_LT(world->engine.Time().Time(), 2.0);  // finished at once, not by the guard
        EXPECT_EQ(Config().interstitial_ad_interval, 77);
        EXPECT_FALSE(Config().show_banner_ad);
        EXPECT_EQ(Config().level_index, 3);
        EXPECT_EQ(DataFile("/GlobalConfig.dat"), cached);
    }
    // A body of 50 MiB. The cache planted in the last round is still there, so the settings must
    // again read 77.
    server.On("/configs", ScriptedHttpServer::BigBody(std::size_t{50} << 20, true));
    finishes = 0;
    Relaunch();
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(Config().interstitial_ad_interval, 77);
}

TEST_F(GlobalConfigTest, MembersMissingNullOrOfTheWrongTypeTakeTheirDefaults) {
    UseServer(NoServer());
    Launch();
    // Unlike a body that is no object, an object always replaces the settings: members it lacks or
    // gives in a wrong type fall back to their defaults one by one, and good members beside them
    // still count. Numbers outside the range of an int, such as -2147483649, count as wrong. In
    // the last row the deep nesting is closed properly, so level_index 1 must still be read.
    struct Case {
        std::string body;
        int levelIndex;
    } cases[] = {{ConfigReply(R"({"level_index": 1})"), 1},
                 {ConfigReply(R"({"level_index": 4294967298, "show_banner_ad": "no", "interstitial_ad_interval": 1.5})"), 2},
                 {ConfigReply(R"({"level_index": -2147483649, "version": "v", "rv": 7})"), 2},
                 {ConfigReply("null"), 2},
                 {ConfigReply("[]"), 2},
                 {R"({"data": null})", 2},
                 {R"({"data": {"version": "one", "game": {"level_index": 3}}})", 3},
                 {R"({"unknown": true})", 2},
                 {ConfigReply(R"({"interstitial_ad_interval": "120", "interstitial_pause_ad_interval": true,
                     "interstitial_ad_show_level": [4], "banner_ad_show_level": {}, "show_banner_ad": 0,
                     "has_special_item": "yes", "version": 3, "level_index": "1", "is_activity_time": null,
                     "svb": 1, "rv": false, "show_new_next_level": "false", "is_new_proplist": []})"),
                  2},
                 {ConfigReply(R"({"level_index": 1, "rv": )" + std::string(100000, '[') + std::string(100000, ']') + "}"), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body.substr(0, 60));
        // Set away from the defaults first, so the checks below prove that parsing resets a member
        // and does not just leave the old value.
        Config().show_banner_ad = false;
        Config().interstitial_ad_interval = 77;
        GlobalConfig::Instance().ParseConfigJson(c.body);
        EXPECT_EQ(Config().level_index, c.levelIndex);
        EXPECT_TRUE(Config().show_banner_ad);
        EXPECT_EQ(Config().interstitial_ad_interval, 120);
        EXPECT_EQ(Config().rv, "");
        // Parsing also writes the cache, so the next launch starts from the same result.
        EXPECT_EQ(Cache().gameConfig.level_index, c.levelIndex);
    }
}

TEST_F(GlobalConfigTest, OnlyAWholePlayableTableReplacesAFileAndAFailedOneIsFetchedAgainNextLaunch) {
    ScriptedHttpServer server;
    // The planted cache says v1 for each table, so v2 makes all three due for download.
    server.On("/configs", ScriptedHttpServer::Reply(200, ConfigReply(VersionsOf("v2", "v2", "v2"))));
    // Three ways to fail: an error status, a web page sent with status 200, and a table cut off in
    // the middle.
    server.On("/Lumora/level1.json", ScriptedHttpServer::Reply(500, "<html>oops</html>"));
    server.On("/Lumora/level2.json", ScriptedHttpServer::Reply(200, "<html>captive portal</html>"));
    server.On("/Lumora/level3.json", ScriptedHttpServer::Reply(200, R"([{"level": 1, "time": 9)"));
    UseServer(server.Url(""));
    LeaveCache();
    for (int n = 1; n <= 3; ++n) WriteDataFile(TableFile(n), kTable);
    engine::LogCapture log;
    Launch();
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(DataFile(TableFile(n)), kTable) << n;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "level table 1 kept as it was: HTTP 500")) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "level table 2 kept as it was: not a level table"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "level table 3 kept as it was: not a level table"));
    const VersionModel kept = Cache().gameConfig.version;
    // A version moves on only when its table has been stored. Saving v2 here would make the next
    // launch believe the old file is current and never fetch it again.
    EXPECT_EQ(kept.level1Version + kept.level2Version + kept.level3Version, "v1v1v1");

    // Next launch: still different, so asked for again; this time they are good.
    std::string bigTable = "[";
    for (int row = 1; row <= 100000; ++row)
        bigTable += (row > 1 ? ",\n" : "") + std::string(R"({"level":)") + std::to_string(row) + R"(,"time":90,"amount":4})";
    bigTable += "]";
    // Guards the test itself: the table must be large but within the limit, or it would be refused
    // for its size.
    ASSERT_LT(bigTable.size(), engine::kHttpMaxBodyBytes);
    server.On("/Lumora/level1.json", ScriptedHttpServer::Reply(200, kTable));
    server.On("/Lumora/level2.json", ScriptedHttpServer::Reply(200, "[]"));
    server.On("/Lumora/level3.json", ScriptedHttpServer::Reply(200, bigTable));
    Relaunch();
    EXPECT_EQ(server.RequestCount("/Lumora/level1.json"), 2);
    EXPECT_EQ(DataFile(TableFile(2)), kTable);  // a table without rows cannot be played
    EXPECT_EQ(DataFile(TableFile(3)), bigTable);
    const VersionModel now = Cache().gameConfig.version;
    // Tables 1 and 3 were stored and moved to v2; table 2 was answered with an empty list and
    // stays at v1, so it is still due.
    EXPECT_EQ(now.level1Version + now.level2Version + now.level3Version, "v2v1v2");
    Config().level_index = 3;
    // Init() reads the table again for the index just set; changing the index alone leaves the
    // loaded rows as they are.
    LevelDataManager::Instance().Init();
    EXPECT_EQ(LevelDataManager::Instance().models.size(), 100000u);

    // A table cut off for its size is no table either.
    server.On("/Lumora/level2.json", ScriptedHttpServer::BigBody(std::size_t{50} << 20, false));
    Relaunch();
    EXPECT_EQ(DataFile(TableFile(2)), kTable);
}

TEST_F(GlobalConfigTest, AnUnreadableCacheIsMovedAsideAndTheDefaultsUsed) {
    UseServer(NoServer());
    // The explicit length of 13 keeps the text from ending at its leading zero byte. The second
    // text is valid JSON, but a wrong type that falls back to a default in a server's answer makes
    // the whole cache unreadable.
    for (const std::string& broken : {std::string("\x00{{{ not json", 13), std::string(R"({"gameConfig": {"level_index": "two"}})"),
                                      std::string("[]")}) {
        SCOPED_TRACE(broken);
        WriteDataFile("/GlobalConfig.dat", broken);
        engine::LogCapture log;
        Relaunch();
        EXPECT_EQ(Config().level_index, 2);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GlobalConfig: the cache cannot be read")) << log.Dump();
        EXPECT_FALSE(HasDataFile("/GlobalConfig.dat"));
        int aside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(engine::DataFolder::Current().Root()))
            aside += entry.path().filename().string().rfind("GlobalConfig.dat.corrupt-", 0) == 0;
        // At least one and not exactly one, because files set aside in earlier rounds may still be
        // in the folder.
        EXPECT_GE(aside, 1);
    }
}

TEST_F(GlobalConfigTest, ASilentServerIsCutOffByTheGuardAndTheGameGoesOn) {
    LaunchWithASilentServer();
    Seconds(9.9);
    EXPECT_EQ(finishes, 0);
    // The request is still open at 9.9 s, so the finish that follows comes from the guard and not
    // from an answer.
    EXPECT_TRUE(GlobalConfig::Instance().isRequesting);
    Seconds(0.3);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(Config().level_index, 2);
    EXPECT_FALSE(HasDataFile("/GlobalConfig.dat"));
}

TEST_F(GlobalConfigTest, AReviewVersionIsOneNewerThanTheInstallOtherwiseTheDateDecides) {
    UseServer(NoServer());
    Launch();
    GameUserData::instance().data.installVersion = "1.2.0";
    struct Case {
        const char* rv;
        bool review;
    } cases[] = {{"1.3.0", false}, {"1.2.0", true}, {"0.1.0", true}};
    for (const Case& c : cases) {
        Config().rv = c.rv;
        EXPECT_EQ(GlobalConfig::Instance().IsReV(), c.review) << c.rv;
    }
    Config().rv = "";
    EXPECT_FALSE(GlobalConfig::Instance().IsReV());  // the test clock is long past the date
}

TEST(GlobalConfigRules, ATableIsFetchedWhenItsRemoteVersionIsSetAndDiffers) {
    // An empty remote version is never fetched, whatever the local one is. Otherwise any
    // difference counts, including upper against lower case.
    struct Case {
        const char *local, *remote;
        bool fetch;
    } cases[] = {{"", "", false}, {"a", "", false}, {"", "a", true}, {"a", "b", true}, {"a", "a", false},
                 {"A", "a", true}};
    for (const Case& c : cases) {
        for (int index = 1; index <= 3; ++index) {
            VersionModel local, remote;
            *local.Level(index) = c.local;
            *remote.Level(index) = c.remote;
            EXPECT_EQ(GlobalConfig::NeedRefreshLevel(local, remote, index), c.fetch)
                << c.local << " / " << c.remote << " @" << index;
        }
    }
    engine::LogCapture log;
    // Only tables 1 to 3 exist. Index 4 is refused although the versions differ, index 0 gives an
    // empty address, and each logs one error.
    EXPECT_FALSE(GlobalConfig::NeedRefreshLevel({"x", "x", "x", "x", "x"}, {"y", "y", "y", "y", "y"}, 4));
    EXPECT_EQ(GlobalConfig::GetUrl(0), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);

    DeploymentSettings::Set("api_url", "http://api.example:8460");
    DeploymentSettings::Set("content_url", "https://cdn.example/");
    // The content address wins over the API address when both are set, and its trailing slash is
    // not doubled in the result.
    EXPECT_EQ(GlobalConfig::GetUrl(2), "https://cdn.example/Lumora/level2.json");
    // These settings are shared by the whole process, so they are cleared before another test can
    // pick them up.
    DeploymentSettings::Clear();
}

}  // namespace
}  // namespace game::testing

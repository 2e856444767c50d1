// The game's server as the game and an operator meet it: the configuration
// with the level tables' digests, the tables themselves, the log, and what
// it refuses.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/digest/md5.h"
#include "engine/store/file_io.h"
#include "tests/support/local_game_server.h"
#include "tests/support/raw_http.h"

namespace {

using testing_support::LocalGameServer;
using testing_support::RawExchange;
using testing_support::StatusOf;

class GameServerTest : public testing::Test {
protected:
    // Each case has a server of its own, named after the running test. It stands before client,
    // which needs its port.
    LocalGameServer server{testing::UnitTest::GetInstance()->current_test_info()->name()};
    httplib::Client client{"127.0.0.1", server.Port()};

    // A file that can't be read gives an empty text, not an error.
    std::string FileText(const std::string& name) { return engine::ReadFile(server.Content() / name).value_or(""); }
    void Write(const std::string& name, const std::string& text) {
        // On failure the assertion leaves only this helper; the test is marked as failed but runs
        // on.
        ASSERT_TRUE(engine::WriteFileAtomic(server.Content() / name, text));
    }
    // Asks the server anew on each call, so a call before and one after a change show whether the
    // change was noticed. Without an answer the result is a JSON null.
    nlohmann::json Versions() {
        auto reply = client.Get("/configs?media=&status=");
        EXPECT_TRUE(reply && reply->status == 200);
        return reply ? nlohmann::json::parse(reply->body)["data"]["game"]["version"] : nlohmann::json{};
    }
};

TEST_F(GameServerTest, ConfigurationCarriesTheFileSettingsAndEachTablesDigest) {
    auto reply = client.Get("/configs?media=Facebook%20Ads&status=Non-organic");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->get_header_value("Content-Type"), "application/json");
    const nlohmann::json body = nlohmann::json::parse(reply->body);
    // The expected values are read from the server's own file, so the settings can be edited
    // without touching this test.
    const nlohmann::json file = nlohmann::json::parse(FileText("configs.json"));
    EXPECT_EQ(body["data"]["version"], file["version"]);
    const nlohmann::json& game = body["data"]["game"];
    for (const char* key : {"interstitial_ad_interval", "interstitial_pause_ad_interval", "interstitial_ad_show_level",
                            "banner_ad_show_level", "show_banner_ad", "has_special_item", "level_index",
                            "show_new_next_level", "rv"})
        EXPECT_EQ(game[key], file["game"][key]) << key;
    for (int n = 1; n <= 3; ++n) {
        const std::string table = "LevelRemote" + std::to_string(n) + ".json";
        // The digest is taken over the file's exact bytes, so even a changed space gives a new
        // version.
        EXPECT_EQ(game["version"]["level" + std::to_string(n) + "Version"], engine::Md5HexUpper(FileText(table)));
    }
    EXPECT_EQ(game["version"]["rotaVersion"], "");
}

TEST_F(GameServerTest, LevelTablesAreServedByteForByteAndOthersAreNotFound) {
    for (int n = 1; n <= 3; ++n) {
        auto reply = client.Get("/Lumora/level" + std::to_string(n) + ".json");
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 200);
        EXPECT_EQ(reply->body, FileText("LevelRemote" + std::to_string(n) + ".json"));
    }
    // These go just past the valid names: 0 and 4 lie outside 1 to 3, and level12 must not be
    // taken for level1 with something behind it. configs.json and LevelRemote1.json are files in
    // the content folder, but their own names are not routes.
    for (const char* path : {"/Lumora/level0.json", "/Lumora/level4.json", "/Lumora/level12.json", "/Lumora/level1",
                             "/Lumora/", "/configs.json", "/LevelRemote1.json", "/"}) {
        auto reply = client.Get(path);
        ASSERT_TRUE(reply) << path;
        EXPECT_EQ(reply->status, 404) << path;
    }
}

TEST_F(GameServerTest, AChangedOrRemovedTableChangesItsVersionWhileTheServerRuns) {
    const nlohmann::json before = Versions();
    // Table 2 gets new contents, table 3 goes, and table 1 stays as it was to show that only
    // touched tables change their version.
    Write("LevelRemote2.json", "[{\"level\": 1, \"time\": 99, \"amount\": 3}]\n");
    std::filesystem::remove(server.Content() / "LevelRemote3.json");
    const nlohmann::json after = Versions();
    EXPECT_EQ(after["level1Version"], before["level1Version"]);
    EXPECT_NE(after["level2Version"], before["level2Version"]);
    // The version is the digest of the very text that the download below returns, so the two
    // always belong together.
    EXPECT_EQ(after["level2Version"], engine::Md5HexUpper("[{\"level\": 1, \"time\": 99, \"amount\": 3}]\n"));
    EXPECT_EQ(after["level3Version"], "");  // games keep what they have
    EXPECT_EQ(client.Get("/Lumora/level2.json")->body, "[{\"level\": 1, \"time\": 99, \"amount\": 3}]\n");
    EXPECT_EQ(client.Get("/Lumora/level3.json")->status, 404);
}

TEST_F(GameServerTest, AMissingOrBrokenConfigurationFileIsAServerError) {
    // An empty file, JSON that breaks off, valid JSON that is no object, and something that is not
    // JSON. None of them may reach the game as a 200.
    for (const char* text : {"", "{\"version\": 1, \"game\": ", "[1, 2]", "<html></html>"}) {
        Write("configs.json", text);
        auto reply = client.Get("/configs");
        ASSERT_TRUE(reply) << text;
        EXPECT_EQ(reply->status, 500) << text;
    }
    std::filesystem::remove(server.Content() / "configs.json");
    EXPECT_EQ(client.Get("/configs")->status, 500);
    // The same server recovers as soon as the file can be read again, without a restart. A file
    // with no "game" part is enough for that.
    Write("configs.json", "{\"version\": 3}");
    auto reply = client.Get("/configs");
    ASSERT_EQ(reply->status, 200);
    EXPECT_EQ(nlohmann::json::parse(reply->body)["data"]["version"], 3);
}

TEST_F(GameServerTest, PathsThatClimbOrHideAClimbNeverReachAFile) {
    // A file right beside the content folder, and a link inside pointing at it.
    const std::string secret = "outside the content folder";
    std::ofstream(server.Content().parent_path() / "secret.txt") << secret;
    // The link needs this name, and creating it fails while something is there.
    // /Lumora/level1.json is then a perfectly ordinary request whose file leads outside, which a
    // check of the request's path alone would not notice.
    std::filesystem::remove(server.Content() / "LevelRemote1.json");
    std::filesystem::create_symlink(server.Content().parent_path() / "secret.txt", server.Content() / "LevelRemote1.json");

    // The climbs are spelled in several ways. "%252e", for instance, becomes "%2e" when decoded
    // once and a dot only when decoded twice. "level2.json%00" starts with a valid name and goes
    // on with a zero byte.
    for (const char* target :
         {"/Lumora/../configs", "/Lumora/%2e%2e/configs", "/%2E%2E/%2e%2e/etc/passwd", "/Lumora/..%2f..%2fsecret.txt",
          "/Lumora/%252e%252e/secret.txt", "//etc/passwd", "/Lumora\\..\\secret.txt", "/Lumora/level2.json%00",
          "/Lumora/level2.json/../../../secret.txt", "/Lumora/level1.json", "http://127.0.0.1/../secret.txt",
          "/etc/passwd", "../secret.txt"}) {
        // Written to the connection as plain text so that the target arrives exactly as spelled
        // here. "Connection: close" asks the server to end the exchange after its answer.
        const std::string reply = RawExchange(server.Port(), std::string("GET ") + target +
                                                                 " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
        const int status = StatusOf(reply);
        // Either refusal will do. What matters more are the two searches below: the first finds
        // the text of the file next to the folder, the second the usual start of /etc/passwd.
        EXPECT_TRUE(status == 400 || status == 404) << target << " -> " << status;
        EXPECT_EQ(reply.find(secret), std::string::npos) << target;
        EXPECT_EQ(reply.find("root:"), std::string::npos) << target;
    }
}

TEST_F(GameServerTest, MalformedRequestsAreRefusedAndTheServerGoesOn) {
    const std::string tlsHello("\x16\x03\x01\x02\x00garbage\r\n\r\n");
    // Among these are a request line without a path, a path and a header far longer than usual, a
    // length that promises far more than the two bytes that follow, and an HTTP version that does
    // not exist.
    for (const std::string& junk :
         {tlsHello, std::string("GET\r\n\r\n"), "GET /" + std::string(100000, 'a') + " HTTP/1.1\r\n\r\n",
          "GET /configs HTTP/1.1\r\nX-Long: " + std::string(200000, 'b') + "\r\n\r\n",
          std::string("POST /configs HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\nxx"),
          std::string("GET /configs HTTP/9.9\r\n\r\n")}) {
        // Refused with a 4xx, or the connection closed without an answer.
        const int status = StatusOf(RawExchange(server.Port(), junk));
        // The message shows only the first 40 characters, since some of the requests are over
        // 100,000 long.
        EXPECT_TRUE(status == 0 || (status >= 400 && status < 500)) << junk.substr(0, 40) << " -> " << status;
    }
    // A header line without a colon is passed over, as clients expect.
    EXPECT_EQ(StatusOf(RawExchange(server.Port(), "GET /configs HTTP/1.1\r\nno colon\r\nConnection: close\r\n\r\n")),
              200);
    // An ordinary request at the end shows that none of the above stopped the server.
    auto reply = client.Get("/configs");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
}

TEST_F(GameServerTest, EachRequestIsOneLogLine) {
    client.Get("/configs?media=&status=Organic");
    client.Get("/Lumora/level2.json");
    client.Get("/nowhere");
    // "%0d%0a" is an encoded line break. The log has to keep it encoded, as expected below:
    // written out decoded, "forged" would begin a line of its own.
    RawExchange(server.Port(), "GET /a%0d%0aforged HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    // An answer can arrive before its line is written, so the four lines are awaited before the
    // log is read.
    ASSERT_EQ(server.AwaitRequests("/", 4), 4);
    const std::vector<std::string> lines = server.LogLines();
    ASSERT_EQ(lines.size(), 4u);
    // Each request came on a connection of its own, answered by its own
    // worker: a line is written just after its answer, so the order may vary.
    for (const std::string& expected :
         {std::string(" 127.0.0.1 GET /configs?media=&status=Organic 200 "),
          " GET /Lumora/level2.json 200 " + std::to_string(FileText("LevelRemote2.json").size()),
          std::string(" GET /nowhere 404 "), std::string(" GET /a%0d%0aforged 400 ")}) {
        // Each expected text is only a part of its line, so whatever else the line holds does not
        // matter. The one for level2.json also fixes the number of bytes sent, which is the size
        // of the table's file.
        const auto found = std::find_if(lines.begin(), lines.end(),
                                        [&](const std::string& line) { return line.find(expected) != std::string::npos; });
        EXPECT_NE(found, lines.end()) << expected;
    }
    for (const std::string& line : lines) EXPECT_EQ(line.find('\n'), std::string::npos);
}

}  // namespace

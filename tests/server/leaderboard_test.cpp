// The leaderboard as the games meet it, on each store: SQLite in the data
// folder and a real redis-server.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/local_game_server.h"
#include "tests/support/redis_process.h"

namespace {

using nlohmann::json;
using testing_support::LocalGameServer;
using testing_support::RedisProcess;

// Report and Get put this one id into every path they build. The row with "short" in its place,
// further down, expects 404.
constexpr const char* kBoard = "pairmatchlevels001";

// Fills the text from its right end, so short numbers get leading zeros and digits that do not fit
// are dropped from the top: Hex(5, 4) gives "0005", Hex(0xABCD1, 4) gives "BCD1". n has to be zero
// or more, since n % 16 serves as an index.
std::string Hex(int n, int width) {
    std::string text(static_cast<std::size_t>(width), '0');
    for (int i = width - 1; i >= 0 && n; --i, n /= 16) text[static_cast<std::size_t>(i)] = "0123456789ABCDEF"[n % 16];
    return text;
}

// Runs each TEST_P once per store named at the bottom of the file; GetParam() is that name. Each
// run has a server and a store of its own, so no test sees another's players.
class LeaderboardTest : public testing::TestWithParam<const char*> {
protected:
    // Redis has to be up before Start(), which reads its URL. A skip or a failed ASSERT leaves
    // this method at once, and googletest then does not run the test's body, so no test meets a
    // null server.
    void SetUp() override {
        if (std::string(GetParam()) == "redis") {
            if (RedisProcess::ServerPath().empty())
                GTEST_SKIP() << "redis-server is not installed (Debian package redis-server; ./test installs it)";
            redis = std::make_unique<RedisProcess>();
            ASSERT_NE(redis->Port(), 0) << "redis-server did not start";
        }
        server = Start();
    }
    std::unique_ptr<LocalGameServer> Start() {
        // Counts through the whole run, not per test. LocalGameServer names its folder after the
        // name given here and clears that folder first, so a second server in one test would wipe
        // the first one's data without a new number.
        static int instance = 0;
        const std::string name = std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                                 std::to_string(++instance);
        auto made = std::make_unique<LocalGameServer>(
            Sanitized(name), LocalGameServer::Setup::WithStore(redis ? redis->Url() : "sqlite"));
        return made;
    }
    // The name of a parameterised test holds a slash, as in "AScoreOnlyReplacesALowerOne/redis".
    // Left in, it would split the server's folder name into two path levels.
    static std::string Sanitized(std::string name) {
        for (char& c : name)
            if (c == '/') c = '_';
        return name;
    }

    struct Player {
        std::string digest, secret, token, name;
    };
    // Never throws by itself: text that is not JSON gives a discarded value and a request without
    // an answer gives null. Reading a key with value() from either does throw, so check the status
    // first to see the real cause.
    static json Body(const httplib::Result& reply) { return reply ? json::parse(reply->body, nullptr, false) : json(); }
    // 0 stands for no answer at all. It equals no HTTP status, so a dead server shows up as a
    // failed comparison and not as a read through an empty result.
    static int Status(const httplib::Result& reply) { return reply ? reply->status : 0; }

    // An empty token leaves the Authorization header out altogether, which is how sign-ins are
    // sent. Each call opens a client of its own, so no connection is carried from one request to
    // the next.
    httplib::Result Post(LocalGameServer& at, const std::string& path, const json& body, const std::string& token = "") {
        httplib::Client client("127.0.0.1", at.Port());
        httplib::Headers headers;
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        return client.Post(path, headers, body.dump(), "application/json");
    }
    httplib::Result PostText(const std::string& path, const std::string& body, const std::string& token) {
        httplib::Client client("127.0.0.1", server->Port());
        return client.Post(path, {{"Authorization", "Bearer " + token}}, body, "application/json");
    }
    httplib::Result Get(LocalGameServer& at, const std::string& token) {
        httplib::Client client("127.0.0.1", at.Port());
        return client.Get(std::string("/leaderboards/") + kBoard, {{"Authorization", "Bearer " + token}});
    }
    // The same n gives the same digest and secret, so a second SignIn(n) is the same install
    // coming back and ends the token of the first. Only the low sixteen bits of n reach the
    // digest: numbers used together in a test must differ there.
    Player SignIn(int n, LocalGameServer* at = nullptr) {
        // The digest's first four characters make the name: they differ.
        Player p{Hex(n, 4) + std::string(28, 'A'), Hex(n * 7919, 64), "", ""};
        auto reply = Post(at ? *at : *server, "/leaderboard/signin", {{"digest", p.digest}, {"secret", p.secret}});
        EXPECT_EQ(Status(reply), 200);
        p.token = Body(reply).value("token", "");
        p.name = Body(reply).value("name", "");
        return p;
    }
    int Report(const Player& p, const json& score, LocalGameServer* at = nullptr) {
        return Status(Post(at ? *at : *server, std::string("/leaderboards/") + kBoard + "/scores", {{"score", score}},
                           p.token));
    }
    // Each call is a request with the player's token and counts towards that token's allowance a
    // minute.
    json Board(const Player& p, LocalGameServer* at = nullptr) { return Body(Get(at ? *at : *server, p.token)); }

    // Declared before server so that it is destroyed after it: the server stops while its store is
    // still there.
    std::unique_ptr<RedisProcess> redis;
    std::unique_ptr<LocalGameServer> server;
};

TEST_P(LeaderboardTest, ASignInRegistersTheInstallOnceAndGivesANewTokenEachTime) {
    Player first = SignIn(0xABCD1);
    // The digest begins with the low four hex digits of 0xABCD1, so the name expected here is
    // "Player-BCD1".
    EXPECT_EQ(first.name, "Player-" + first.digest.substr(0, 4));
    EXPECT_EQ(first.token.size(), 64u);
    // Shows that the token works before the second sign-in; without this the 401 below could have
    // another cause.
    EXPECT_EQ(Report(first, 2), 200);
    Player again = SignIn(0xABCD1);
    EXPECT_NE(again.token, first.token);
    EXPECT_EQ(Report(first, 2), 401);  // the older token no longer works
    EXPECT_EQ(Report(again, 2), 200);
    // Someone else with this device's digest but not its secret.
    auto stolen = Post(*server, "/leaderboard/signin", {{"digest", first.digest}, {"secret", Hex(5, 64)}});
    // The refused attempt must not hand out a token either, not even next to an error status.
    EXPECT_EQ(Status(stolen), 403);
    EXPECT_FALSE(Body(stolen).contains("token"));
}

TEST_P(LeaderboardTest, AScoreOnlyReplacesALowerOne) {
    Player p = SignIn(1);
    EXPECT_EQ(Report(p, 2), 200);
    // The server refuses a score above what can be reached, as the 422 for 60 in the next test
    // shows. Time has to pass on its clock before the rise from 2 to 8.
    server->AdvanceClock(60);
    auto higher = Post(*server, std::string("/leaderboards/") + kBoard + "/scores", {{"score", 8}}, p.token);
    EXPECT_EQ(Body(higher), (json{{"best", 8}, {"replaced", true}}));
    auto lower = Post(*server, std::string("/leaderboards/") + kBoard + "/scores", {{"score", 4}}, p.token);
    // A lower score is no error: the answer is still 200, and "replaced" tells the game that its
    // best of 8 stands.
    EXPECT_EQ(Status(lower), 200);
    EXPECT_EQ(Body(lower), (json{{"best", 8}, {"replaced", false}}));
    EXPECT_EQ(Board(p)["you"]["score"], 8);
}

TEST_P(LeaderboardTest, BadRequestsAreRefusedAndChangeNothing) {
    Player p = SignIn(2);
    // A known score of 2 from the start, so that the checks after the loop can tell whether a
    // refused request left a trace.
    ASSERT_EQ(Report(p, 2), 200);
    const std::string scores = std::string("/leaderboards/") + kBoard + "/scores";
    // The body is raw text and not json, because some rows could not be built otherwise: cut-off
    // JSON, and bytes that are not UTF-8, on which json's dump() throws.
    struct Case {
        const char* what;
        std::string path, body, token;
        int status;
    } cases[] = {
        {"no token", scores, R"({"score": 3})", "", 401},
        {"an unknown token", scores, R"({"score": 3})", Hex(77, 64), 401},
        {"a negative score", scores, R"({"score": -3})", p.token, 400},
        {"score zero", scores, R"({"score": 0})", p.token, 400},
        {"an absurd score", scores, R"({"score": 2000000})", p.token, 400},
        {"a score as text", scores, R"({"score": "3"})", p.token, 400},
        {"a fractional score", scores, R"({"score": 3.5})", p.token, 400},
        {"malformed JSON", scores, R"({"score": )", p.token, 400},
        {"above what can be reached", scores, R"({"score": 60})", p.token, 422},
        {"a board that is no id", "/leaderboards/short/scores", R"({"score": 3})", p.token, 404},
        {"a name with a control character", "/leaderboard/name", json{{"name", "Bad\x01name"}}.dump(), p.token, 400},
        {"a name over 20 characters", "/leaderboard/name", json{{"name", std::string(21, 'a')}}.dump(), p.token, 400},
        {"a name of spaces", "/leaderboard/name", json{{"name", "   "}}.dump(), p.token, 400},
        {"a name that turns text around", "/leaderboard/name", json{{"name", "ab\u202Ecd"}}.dump(), p.token, 400},
        {"a name that is not UTF-8", "/leaderboard/name", "{\"name\": \"\xff\xfe\"}", p.token, 400},
        {"a name that is a number", "/leaderboard/name", R"({"name": 7})", p.token, 400},
        {"a sign-in without a secret", "/leaderboard/signin", json{{"digest", p.digest}}.dump(), "", 400},
        {"a digest that is no digest", "/leaderboard/signin", json{{"digest", "x"}, {"secret", p.secret}}.dump(), "", 400},
    };
    // All rows go to the same server, most with the same player's token. A row that is wrongly let
    // through can therefore also show up in the board read afterwards.
    for (const Case& c : cases) {
        httplib::Client client("127.0.0.1", server->Port());
        httplib::Headers headers;
        if (!c.token.empty()) headers.emplace("Authorization", "Bearer " + c.token);
        auto reply = client.Post(c.path, headers, c.body, "application/json");
        EXPECT_EQ(Status(reply), c.status) << c.what;
    }
    // The refused scores and names were aimed at this player, so the score must still be 2 and the
    // name the one given at sign-in.
    const json board = Board(p);
    EXPECT_EQ(board["you"]["score"], 2);
    EXPECT_EQ(board["you"]["name"], p.name);
    // Twenty characters of any script are a name.
    auto renamed = Post(*server, "/leaderboard/name", {{"name", "  ぱずるのたつじんぱずるのたつじんぱずるの "}}, p.token);
    EXPECT_EQ(Status(renamed), 200);
    // The two spaces in front and the one behind are cut off before the length is judged. What
    // stays is 20 characters but 60 bytes in UTF-8, so the limit has to count characters.
    EXPECT_EQ(Body(renamed)["name"], "ぱずるのたつじんぱずるのたつじんぱずるの");
    EXPECT_EQ(Board(p)["you"]["name"], "ぱずるのたつじんぱずるのたつじんぱずるの");
}

TEST_P(LeaderboardTest, OneTokenHasAnAllowanceOfRequestsAMinute) {
    Player p = SignIn(3);
    // The allowance is counted by the clock's minute: start the burst at the
    // beginning of one, so that a slow machine does not carry it into the next.
    const std::int64_t nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count();
    // With the clock 45 seconds into a minute this moves it 60000 - 45000 + 50 = 15050 ms, to just
    // after the next minute begins. The extra 50 ms keep it clear of the boundary. The sign-in
    // above then lies in the minute before.
    server->AdvanceClock(static_cast<double>(60000 - nowMs % 60000 + 50) / 1000);
    int refused = 0;
    // Each 429 adds one: of 125 requests, 120 are answered and 5 refused.
    for (int i = 0; i < 125; ++i) refused += Status(Get(*server, p.token)) == 429;
    EXPECT_EQ(refused, 5);
    Player other = SignIn(4);
    EXPECT_EQ(Status(Get(*server, other.token)), 200);  // each token its own
    // More than a full minute, so the clock is in a later minute wherever in the present one the
    // burst ended.
    server->AdvanceClock(61);
    EXPECT_EQ(Status(Get(*server, p.token)), 200);
}

TEST_P(LeaderboardTest, TheBoardShowsTheTopFiftyAndThePlayersNeighbours) {
    std::vector<Player> players;
    // The numbers 100 to 159 differ in the first four digits of the digest, so all sixty names
    // differ. The search for the tied players below relies on that.
    for (int n = 0; n < 60; ++n) players.push_back(SignIn(100 + n));
    // An hour on the server's clock makes room for levels as high as 61, which would be refused
    // straight after signing in.
    server->AdvanceClock(3600);
    // Player n reaches level 2 + n; players 10 and 11 share a level, 10 first.
    for (int n = 0; n < 60; ++n) {
        if (n == 11) continue;
        ASSERT_EQ(Report(players[static_cast<std::size_t>(n)], 2 + n), 200);
    }
    // Moves the clock so that player 11 reaches level 12 measurably later than player 10. The
    // order of the tie rests on this second.
    server->AdvanceClock(1);
    ASSERT_EQ(Report(players[11], 12), 200);
    // Levels 8 to 61 without 13 belong to players 6 to 59 except 11, who has 12: that makes the 54
    // above.
    const Player& me = players[5];  // level 7, below 54 others: rank 55
    const json board = Board(me);
    ASSERT_EQ(board["top"].size(), 50u);
    for (std::size_t i = 0; i < 50; ++i) {
        // Ranks run from 1 to 50 without gaps or repeats, also where two scores are equal.
        EXPECT_EQ(board["top"][i]["rank"], i + 1);
        if (i > 0) {
            EXPECT_GE(board["top"][i - 1]["score"], board["top"][i]["score"]);
        }
    }
    EXPECT_EQ(board["top"][0]["score"], 61);
    EXPECT_EQ(board["you"]["rank"], 55);
    EXPECT_EQ(board["you"]["name"], me.name);
    ASSERT_EQ(board["around"].size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        // Ranks 53 to 57: two neighbours above, the player in the middle at index 2, two below.
        EXPECT_EQ(board["around"][i]["rank"], 53 + i);
        EXPECT_EQ(board["around"][i]["you"], i == 2);
    }
    // The tie: the one who reached 12 first ranks above.
    const json top = board["top"];
    // Players 12 to 59 hold levels 14 to 61 and fill the first 48 rows, so the tied pair takes the
    // last two, indexes 48 and 49.
    std::size_t at10 = 0, at11 = 0;
    for (std::size_t i = 0; i < top.size(); ++i) {
        if (top[i]["name"] == players[10].name) at10 = i;
        if (top[i]["name"] == players[11].name) at11 = i;
    }
    EXPECT_LT(at10, at11);
}

TEST_P(LeaderboardTest, ServersSharingAStoreKeepNothingOfTheirOwn) {
    if (!redis) GTEST_SKIP() << "several servers share Redis; SQLite is one server's own file";
    // Start() gives it the same Redis URL but a folder of its own, so whatever the two servers
    // both know has to come from Redis.
    std::unique_ptr<LocalGameServer> second = Start();
    Player p = SignIn(9, server.get());
    EXPECT_EQ(Report(p, 2, second.get()), 200);  // signed in on one, heard on the other
    EXPECT_EQ(Board(p, server.get())["you"]["score"], 2);
    Player again = SignIn(9, second.get());
    // The new sign-in went through the second server, yet the first must refuse the old token at
    // once. A server that remembered tokens by itself would fail here.
    EXPECT_EQ(Report(p, 2, server.get()), 401);
    EXPECT_EQ(Report(again, 2, server.get()), 200);
}

// The names replace googletest's numbers, so a run is called ".../redis" and not ".../1". Such a
// name may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Stores, LeaderboardTest, testing::Values("sqlite", "redis"),
                         [](const testing::TestParamInfo<const char*>& store) { return std::string(store.param); });

}  // namespace

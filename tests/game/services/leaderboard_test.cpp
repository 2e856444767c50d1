// The game signed in to its server's leaderboard: every won level reports
// the new highest level, and what the board then holds.
#include "game/services/leaderboard.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "engine/log/log_capture.h"
#include "engine/platform/game_services.h"
#include "game/services/app_info.h"
#include "tests/game/scene/online_fixture.h"

namespace game::testing {
namespace {

// Runs the game against a local leaderboard server, from the sign-in at launch to the score sent
// when a level is won. Results are checked from three sides: the game's log, its highest level,
// and the board as a separately signed-in player sees it. Replies come asynchronously, so a test
// waits for them after a launch or a win before it looks. The log is captured from just before the
// part under test, which keeps earlier lines out of the counts.
class LeaderboardGameTest : public OnlineFixture {
protected:
    // The board as another player reads it: the rows of every player.
    nlohmann::json Board(testing_support::LocalGameServer& server) {
        httplib::Client client("127.0.0.1", server.Port());
        // An identity of its own, so this sign-in does not replace the game's token. It adds no
        // row either: the board stays empty until a score is accepted.
        const nlohmann::json signin = {{"digest", std::string(32, 'E')}, {"secret", std::string(64, 'e')}};
        auto signedIn = client.Post("/leaderboard/signin", signin.dump(), "application/json");
        EXPECT_TRUE(signedIn && signedIn->status == 200);
        const std::string token = nlohmann::json::parse(signedIn->body)["token"];
        auto board = client.Get("/leaderboards/" + std::string(GameServiceIds::leaderboard_leaderboard),
                                {{"Authorization", "Bearer " + token}});
        EXPECT_TRUE(board && board->status == 200);
        return board ? nlohmann::json::parse(board->body)["top"] : nlohmann::json::array();
    }
    // The name on the board comes from the first four characters of the device digest.
    std::string OwnName() { return "Player-" + AppInfo::instance().kDeviceMd5.substr(0, 4); }
    int Lines(const engine::LogCapture& log, const std::string& text) {
        int n = 0;
        // The whole entry must match, prefix included, so a longer message that contains the text
        // is not counted.
        for (const auto& entry : log.Entries()) n += entry.text == "[Null]:" + text;
        return n;
    }
    void Win() {
        // Winning sends the report. The frame after the wait lets the game act on the reply before
        // anything is checked.
        Play().OnGameOver(true);
        AwaitReplies();
        Frames(1);
    }
};

TEST_F(LeaderboardGameTest, WinningLevelSevenReportsEightAndALowerScoreNeverReplacesIt) {
    testing_support::LocalGameServer& server = StartGameServer();
    Launch(7);
    AwaitReplies();
    ASSERT_TRUE(engine::GameServicesAuthenticated());
    server.AdvanceClock(3600);  // long enough for anybody to have reached level 8
    engine::LogCapture log;
    StartLevel();
    Win();
    EXPECT_EQ(Lines(log, "Reporting score: 8"), 1);
    EXPECT_EQ(Lines(log, "Reported score successfully"), 1);
    // 5 is below the 8 already on the board; the row must keep 8, and no second row may appear.
    Leaderboard::Instance().ReportScore(5);
    AwaitReplies();
    Frames(1);
    const nlohmann::json top = Board(server);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0]["name"], OwnName());
    EXPECT_EQ(top[0]["score"], 8);
}

TEST_F(LeaderboardGameTest, WithoutASignInAWinChangesNothingButTheDebugLog) {
    UseServer(NoServer());
    Launch(3);
    AwaitReplies();
    EXPECT_FALSE(engine::GameServicesAuthenticated());
    engine::LogCapture log;
    StartLevel();
    Win();
    // The report is attempted even without a sign-in and fails once; the highest level still goes
    // from 3 to 4.
    EXPECT_EQ(Lines(log, "Reporting score: 4"), 1);
    EXPECT_EQ(Lines(log, "Failed to report score"), 1);
    EXPECT_EQ(Manager().maxLevelID, 4);
}

TEST_F(LeaderboardGameTest, ATokenTheServerNoLongerKnowsIsRefusedAndTheWinStillCounts) {
    testing_support::LocalGameServer& server = StartGameServer();
    Launch(2);
    AwaitReplies();
    ASSERT_TRUE(engine::GameServicesAuthenticated());
    // The same install signs in elsewhere (another copy of its data): this copy's token is void.
    httplib::Client client("127.0.0.1", server.Port());
    // The secret is read from the game's own data, because the server has to take the second
    // sign-in for the same install.
    const std::string secret = DataFile("/game_services_secret");
    ASSERT_EQ(secret.size(), 64u);
    const nlohmann::json again = {{"digest", AppInfo::instance().kDeviceMd5}, {"secret", secret}};
    ASSERT_EQ(client.Post("/leaderboard/signin", again.dump(), "application/json")->status, 200);
    engine::LogCapture log;
    StartLevel();
    Win();
    // The game still holds its old token, so the refusal only shows when the win is reported.
    EXPECT_EQ(Lines(log, "Failed to report score"), 1);
    EXPECT_EQ(Manager().maxLevelID, 3);
    EXPECT_TRUE(Board(server).empty());
}

TEST_F(LeaderboardGameTest, TheSecretIsMadeOnceAndNeverWrittenToTheLog) {
    StartGameServer();
    // Capturing starts before the first launch, since that is when the secret is made.
    engine::LogCapture log;
    Launch(1);
    AwaitReplies();
    const std::string secret = DataFile("/game_services_secret");
    ASSERT_EQ(secret.size(), 64u);
    // Only the world is dropped; the data folder stays, so the second launch finds the same secret
    // and signs in with it.
    world.reset();
    Launch(1);
    AwaitReplies();
    EXPECT_EQ(DataFile("/game_services_secret"), secret);
    EXPECT_TRUE(engine::GameServicesAuthenticated());
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.text.find(secret), std::string::npos) << entry.text;
}

}  // namespace
}  // namespace game::testing

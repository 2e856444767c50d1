// The operator's dashboard after a bot has played twenty levels against the
// game's own server: its funnel is what the bot played.
#include <gtest/gtest.h>
#include <httplib.h>

#include <regex>
#include <string>

#include "app/autoplay_bot.h"
#include "engine/analytics/event_queue.h"
#include "tests/game/scene/online_fixture.h"

namespace game::testing {
namespace {

class BotDashboard : public OnlineFixture {
protected:
    // The funnel's cell of that class for the level; -1 when there is none.
    static long Cell(const std::string& page, int level, const std::string& cls) {
        const std::regex pattern("<tr data-level=\"" + std::to_string(level) + "\">.*?<td class=\"" + cls +
                                 "\">(\\d+)</td>");
        std::smatch match;
        return std::regex_search(page, match, pattern) ? std::stol(match[1]) : -1;
    }
};

TEST_F(BotDashboard, TheFunnelAfterTwentyLevelsIsWhatTheBotPlayed) {
    testing_support::LocalGameServer& server = StartGameServer();
    BuildWorld();
    app::AutoplayBot bot(*world, 1.0);
    std::vector<app::BotLevelResult> played;
    for (int level = 1; level <= 20; ++level) {
        played.push_back(bot.PlayLevel());
        ASSERT_TRUE(played.back().won) << played.back().Line();
    }
    // Every thirty seconds a batch goes, until the queue is empty.
    for (int i = 0; i < 40 && engine::EventQueue::Current().Size() > 0; ++i) {
        Seconds(31);
        AwaitReplies();
        Frames(1);
    }
    ASSERT_EQ(engine::EventQueue::Current().Size(), 0u);
    httplib::Client client("127.0.0.1", server.Port());
    auto dashboard = client.Get("/dashboard");
    ASSERT_TRUE(dashboard && dashboard->status == 200);
    const std::string& page = dashboard->body;
    for (const app::BotLevelResult& result : played) {
        SCOPED_TRACE(result.Line());
        EXPECT_EQ(Cell(page, result.level, "began"), 1);
        EXPECT_EQ(Cell(page, result.level, "won"), 1);
        EXPECT_EQ(Cell(page, result.level, "failed"), result.timedOut || result.restarts > 0 ? 1 : 0);
    }
    // The next-level screen's button has begun level 21; nothing further.
    EXPECT_EQ(Cell(page, 21, "won"), 0);
    EXPECT_EQ(Cell(page, 22, "began"), -1);
}

}  // namespace
}  // namespace game::testing

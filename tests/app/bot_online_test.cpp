// A fresh player with the game's server up: the bot waits out the loading
// screen and plays from the level table the server handed over.
#include <gtest/gtest.h>

#include "app/autoplay_bot.h"
#include "engine/log/log_capture.h"
#include "game/data/level_table_reader.h"
#include "tests/game/scene/online_fixture.h"

namespace game::testing {
namespace {

class BotOnline : public OnlineFixture {};

TEST_F(BotOnline, AFreshPlayerPlaysTheDownloadedTable) {
    testing_support::LocalGameServer& server = StartGameServer();
    engine::LogCapture log;
    BuildWorld();
    EXPECT_TRUE(OpenGamePanel::IsShowing());
    app::AutoplayBot bot(*world, 1.0);
    for (int level = 1; level <= 2; ++level) {
        app::BotLevelResult result = bot.PlayLevel();
        ASSERT_TRUE(result.won) << result.Line();
        const std::vector<LevelModel> table = ParseLevelTable(DataFile("/data/LevelRemote2.json")).rows;
        ASSERT_GE(table.size(), 2u);
        EXPECT_EQ(result.time, table[static_cast<std::size_t>(level - 1)].time);
        EXPECT_EQ(result.amount, table[static_cast<std::size_t>(level - 1)].amount);
    }
    EXPECT_TRUE(LevelDataManager::Instance().hasRemote);
    bool readDownloaded = false;
    for (const auto& entry : log.Entries())
        readDownloaded |= entry.text.find("使用下载的关卡数据：") != std::string::npos &&
                          entry.text.ends_with("/data/LevelRemote2.json");
    EXPECT_TRUE(readDownloaded) << log.Dump();
    EXPECT_EQ(server.AwaitRequests("/Lumora/level2.json", 1), 1);
}

}  // namespace
}  // namespace game::testing

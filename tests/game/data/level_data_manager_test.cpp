/*
 * Checks which level table the game plays and which of its rows a level gets. A usable download
 * for the configured index wins; otherwise the built-in table is loaded. Files are placed before
 * Launch() or before a call to Init(), which chooses and reads the table again.
 */
#include <gtest/gtest.h>

#include "engine/log/log_capture.h"
#include "engine/store/file_io.h"
#include "game/data/global_config.h"
#include "game/data/level_table_design.h"
#include "tests/game/scene/game_fixture.h"

namespace game::testing {
namespace {

// Each run of the game starts on the configuration's default table, 2.
class LevelDataManagerTest : public GameFixture {
protected:
    // Puts a file where a finished download would leave it, creating the folder first because a
    // test may call this before any launch.
    void Download(int index, const std::string& text) {
        engine::DataFolder::Current().CreateFolder("/data");
        ASSERT_TRUE(engine::WriteFileAtomic(*engine::DataFolder::Current().Resolve(
                                                 LevelDataManager::RemoteFileName(index)),
                                             text));
    }
    LevelDataManager& Levels() { return LevelDataManager::Instance(); }
    const std::vector<LevelModel> builtIn = DesignLevelTable(LevelTableStyle::BuiltIn);
};

TEST_F(LevelDataManagerTest, TheDownloadedTableOfTheConfiguredIndexIsUsed) {
    Download(2, R"([{"level": 1, "time": 42, "amount": 5}])");
    Launch();
    EXPECT_TRUE(Levels().hasRemote);
    ASSERT_EQ(Levels().models.size(), 1u);
    EXPECT_EQ(Levels().models[0].time, 42);

    GlobalConfig::GetGameConfig().level_index = 1;  // only table 2 was downloaded
    Levels().Init();
    EXPECT_FALSE(Levels().hasRemote);
    EXPECT_EQ(Levels().models, builtIn);
}

TEST_F(LevelDataManagerTest, UnusableDownloadsFallBackToTheBuiltInTable) {
    // A table cut off midway, a row with a wrong type, a table without rows, and no table at all.
    const char* unusable[] = {R"([{"level": 1, "time": 60}, {"lev)", R"([{"time": true}])", "[]", "null"};
    for (const char* text : unusable) {
        Download(2, text);
        engine::LogCapture log;
        // Only the first round launches; later ones rely on Init() to read the new file.
        if (!world) Launch();
        Levels().Init();
        EXPECT_FALSE(Levels().hasRemote) << text;
        EXPECT_EQ(Levels().models, builtIn) << text;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "下载的数据不存在， 准备读取resources的数据")) << text;
    }
}

TEST_F(LevelDataManagerTest, ABrokenDownloadSaysSoInTheLog) {
    Download(2, "[{");
    engine::LogCapture log;
    Launch();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[TestWindow]:下载的数据解析错误 重新读取resources"));
}

TEST_F(LevelDataManagerTest, RowsAreFoundByTheUnlockedLevelAndRepeatPastTheEnd) {
    Launch();
    ASSERT_EQ(Levels().models.size(), 250u);
    struct Case {
        int level;
        std::size_t row;
    } cases[] = {{1, 0}, {250, 249}, {251, 0}, {300, 49}};
    for (const Case& c : cases) {
        // The row follows maxLevelID, not the level being played.
        Manager().maxLevelID = c.level;
        EXPECT_EQ(LevelDataManager::CurrentModel(), Levels().models[c.row]) << c.level;
    }
}

TEST_F(LevelDataManagerTest, AForcedModeOverridesEveryRow) {
    Launch();
    LevelModel nullRow;
    nullRow.type = GameType::Null;
    EXPECT_EQ(nullRow.Type(), GameType::Null);
    // Type() takes a forced mode from this shared instance, so setting it on another controller
    // would change nothing.
    ASSERT_EQ(&GamePlay::Instance(), &Play());  // the level controller is the registered one
    Play().gameType = GameType::normal;
    EXPECT_EQ(nullRow.Type(), GameType::normal);
}

}  // namespace
}  // namespace game::testing

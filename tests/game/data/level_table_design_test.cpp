#include <gtest/gtest.h>

#include <algorithm>

#include "engine/store/resources.h"
#include "game/content/model_table.h"
#include "game/data/level_table_design.h"
#include "game/data/level_table_reader.h"
#include "game/util/game_config_key.h"

namespace game {
namespace {

constexpr LevelTableStyle kStyles[] = {LevelTableStyle::BuiltIn, LevelTableStyle::Relaxed,
                                       LevelTableStyle::Standard, LevelTableStyle::Brisk};

// Rerun make_level_tables (see docs/levels.md) when the design changes.
TEST(LevelTableDesign, ShippedFilesAreTheGeneratorsOutput) {
    for (LevelTableStyle style : kStyles) {
        std::optional<std::string> shipped = engine::Resources::ReadText(LevelTableFile(style));
        ASSERT_TRUE(shipped) << LevelTableFile(style);
        EXPECT_EQ(*shipped, WriteLevelTable(DesignLevelTable(style))) << LevelTableFile(style);
    }
}

TEST(LevelTableDesign, EveryRowCanBeBuiltAndPlayed) {
    // The kinds a board can be offered: the unlocked models (never fewer than
    // the profile's first-launch count) out of the model table.
    int offered = std::min<int>(GameConfigKey::UnlockChessCount, static_cast<int>(content::ModelTable().size()));
    for (LevelTableStyle style : kStyles) {
        std::vector<LevelModel> rows = DesignLevelTable(style);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(kLevelTableRows));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const LevelModel& row = rows[i];
            EXPECT_EQ(row.level, static_cast<int>(i) + 1);
            EXPECT_GE(row.amount, 3);
            EXPECT_LE(row.amount, std::min(offered, kMaxLevelAmount)) << "level " << row.level;
            // At least three seconds a pair: a person can make it.
            EXPECT_GE(row.time, 3 * row.amount) << "level " << row.level;
            EXPECT_EQ(row.hard, row.level % 10 == 0) << "level " << row.level;
            EXPECT_EQ(row.targets, row.level == 1 ? 1 : 0);
        }
    }
}

TEST(LevelTableDesign, BoardsGrowAndTimePerPairShrinksOverTheTable) {
    std::vector<LevelModel> rows = DesignLevelTable(LevelTableStyle::BuiltIn);
    auto perPair = [](const LevelModel& r) { return static_cast<double>(r.time) / r.amount; };
    EXPECT_LT(rows[3].amount, rows[99].amount);
    EXPECT_LT(rows[99].amount, rows[249].amount);
    EXPECT_GT(perPair(rows[3]), perPair(rows[249]));
    // A hard level asks more than its neighbours.
    EXPECT_GT(rows[49].amount, rows[48].amount);
    EXPECT_GT(rows[49].amount, rows[50].amount);
}

}  // namespace
}  // namespace game

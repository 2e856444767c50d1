// The shipped level tables against the modelled players (docs/levels.md).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "app/design_check.h"
#include "app/table_run.h"
#include "engine/store/resources.h"
#include "game/data/level_table_reader.h"

namespace {

// The order matters: the curve test below indexes this array, so entries 1, 2 and 3 must stay
// relaxed, standard and brisk, and its loop and its array of middles both count on four entries.
constexpr game::LevelTableStyle kStyles[] = {game::LevelTableStyle::BuiltIn, game::LevelTableStyle::Relaxed,
                                             game::LevelTableStyle::Standard, game::LevelTableStyle::Brisk};

// Returns the rows of a table file. A file that cannot be read is recorded as a failure and gives
// an empty list, so a caller that needs the rows has to check their count itself.
std::vector<game::LevelModel> Shipped(game::LevelTableStyle style) {
    std::optional<std::string> text = engine::Resources::ReadText(game::LevelTableFile(style));
    EXPECT_TRUE(text) << game::LevelTableFile(style);
    return text ? game::ParseLevelTable(*text).rows : std::vector<game::LevelModel>{};
}

// The mean clock left of the first attempts won among the rows that match.
double MeanLeft(const std::vector<app::LevelRecord>& records, const std::function<bool(int)>& level) {
    double sum = 0;
    int count = 0;
    for (const app::LevelRecord& r : records)
        if (level(r.level) && r.wonFirstAttempt) sum += r.ClockLeftShare(), ++count;
    // Lost rows are left out of both the sum and the count. With no first-attempt win among the
    // matching rows the mean is 0 instead of a division by zero.
    return count ? sum / count : 0;
}

// Leaves out levels 1 to 3 and every tenth level, which have bounds of their own: 9 and 11 are
// regular, 3 and 10 are not.
bool Regular(int level) { return level > 3 && level % 10 != 0; }

// The full check with the played bot: level_curve play (docs/levels.md).
TEST(LevelDesignCheck, TheAveragePlayerWinsEveryShippedRowOnTheFirstAttemptWithTimeLeft) {
    for (game::LevelTableStyle style : kStyles) {
        std::vector<game::LevelModel> rows = Shipped(style);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(game::kLevelTableRows));
        // An empty list of misses is a pass. Each miss adds its own failure without stopping, so
        // one run names all the rows that need work.
        for (const app::DesignMiss& miss : app::CheckDesign(rows))
            ADD_FAILURE() << game::LevelTableFile(style) << " level " << miss.level << " at seed " << miss.seed << ": "
                          << miss.clockLeft * 100 << " % of the clock left";
    }
}

TEST(LevelDesignCheck, TheCurveRisesThroughTheTableAndHardRowsNeedTheContinueForTheSlowerPlayer) {
    // Kept outside the loop because the tables are compared with each other once all four have
    // been simulated.
    double middle[4] = {};
    for (std::size_t t = 0; t < 4; ++t) {
        std::vector<game::LevelModel> rows = Shipped(kStyles[t]);
        // Both players and all tables use the same seed, so a difference comes from the rows or
        // the player and not from another draw.
        auto average = app::SimulateTable(rows, app::AveragePlayer(), app::kDesignSeeds[0]);
        auto slower = app::SimulateTable(rows, app::SlowerPlayer(), app::kDesignSeeds[0]);
        // Printed as a C string, so what LevelTableFile returns must end in a null and its
        // characters must outlive this statement.
        const char* file = game::LevelTableFile(kStyles[t]).data();
        EXPECT_GT(MeanLeft(average, [](int l) { return l <= 3; }), 0.5) << file;
        // The regular rows fall into three bands: 4 to 49, 50 to 199, and 200 to the end. Less
        // clock left means a harder band, so the means must fall from one to the next.
        double early = MeanLeft(average, [](int l) { return Regular(l) && l < 50; });
        middle[t] = MeanLeft(average, [](int l) { return Regular(l) && l >= 50 && l < 200; });
        double late = MeanLeft(average, [](int l) { return Regular(l) && l >= 200; });
        EXPECT_GT(early, middle[t]) << file;
        // The margin is absolute: a middle of 0.30 needs a late mean below 0.25.
        EXPECT_GT(middle[t], late + 0.05) << file << ": the curve goes flat";
        EXPECT_GE(middle[t], 0.15) << file;
        EXPECT_LE(middle[t], 0.45) << file;
        // Hard rows on the grown boards (early ones keep the floors' time).
        EXPECT_LT(MeanLeft(average, [](int l) { return l % 10 == 0 && l >= 50; }), 0.2) << file;
        int slowerLost = 0;
        for (const app::LevelRecord& r : slower) slowerLost += r.level % 10 == 0 && !r.wonFirstAttempt ? 1 : 0;
        EXPECT_GT(slowerLost, 0) << file;
        // A tenth of the rows is the number of hard rows, so the strict bound means that the
        // slower player wins at least one of them at once.
        EXPECT_LT(slowerLost, game::kLevelTableRows / 10) << file << ": the slower player fails every hard row";
    }
    // relaxed, standard, brisk: more time, the standard curve, less time.
    EXPECT_GT(middle[1], middle[2] + 0.03);
    // The built-in table, entry 0, takes no part in this ranking; it only has to meet the bounds
    // inside the loop.
    EXPECT_GT(middle[2], middle[3] + 0.03);
}

// Three rows of the built-in table and three of a downloaded one (the table
// run offers it as the game's download): their mean clock left.
TEST(LevelDesignCheck, ThePhysicsFreeBoardAgreesWithThePlayedBot) {
    constexpr int kRows = 3;
    struct Case {
        game::LevelTableStyle table;
        int level;
    };
    for (const Case& c : {Case{game::LevelTableStyle::BuiltIn, 60}, Case{game::LevelTableStyle::Brisk, 145}}) {
        const std::vector<game::LevelModel> rows = game::DesignLevelTable(c.table);
        app::TableRun run;
        run.table = c.table;
        run.fromLevel = c.level;
        run.levels = kRows;
        run.seed = 4;
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        run.folder = std::filesystem::temp_directory_path() / ("pm_design_agree_" + std::to_string(getpid()));
        std::vector<app::BotLevelResult> played = app::PlayTable(run);
        // Removed before the first assertion, because a failed ASSERT leaves the test at once and
        // the folder would stay behind.
        std::filesystem::remove_all(run.folder);
        ASSERT_EQ(played.size(), static_cast<std::size_t>(kRows));
        double left = 0;
        for (const app::BotLevelResult& r : played) {
            ASSERT_TRUE(r.WonFirstAttempt()) << r.Line();
            // Levels count from 1 and rows from 0, so level 60 is compared with rows[59].
            EXPECT_EQ(r.amount, rows[static_cast<std::size_t>(r.level - 1)].amount) << "the table played";
            left += app::LevelRecord::Of(r).ClockLeftShare() / kRows;
        }
        // The same rows over many seeds on the physics-free board.
        std::vector<game::LevelModel> same(rows.begin() + c.level - 1, rows.begin() + c.level - 1 + kRows);
        double simulated = 0;
        constexpr int kSeeds = 30;
        // Thirty seeds over three rows give 90 records, each weighing 1/90. A lost first attempt
        // counts here as a share of 0, while the played levels above must all be won.
        for (int seed = 1; seed <= kSeeds; ++seed)
            for (const app::LevelRecord& r : app::SimulateTable(same, app::AveragePlayer(), static_cast<std::uint64_t>(seed)))
                simulated += r.ClockLeftShare() / (kSeeds * kRows);
        EXPECT_NEAR(left, simulated, 0.1) << game::LevelTableFile(c.table) << " levels " << c.level << "–"
                                          << c.level + kRows - 1;
    }
}

}  // namespace

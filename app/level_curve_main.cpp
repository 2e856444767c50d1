// The level tables against the modelled players: fits the design's need
// model, checks the committed rows, plays a table with the real game, and
// draws the measured curve into docs/levels.md (see there for the commands).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/curve_report.h"
#include "app/design_check.h"
#include "app/level_records.h"
#include "app/level_simulation.h"
#include "app/start_profile.h"
#include "app/table_run.h"
#include "engine/log/log.h"
#include "engine/store/file_io.h"
#include "game/content/model_table.h"
#include "game/data/level_table_design.h"

namespace {

// Printed by main whenever the exit code is 2, which is how each mode reports arguments it cannot
// use.
constexpr const char* kUsage =
    "usage: level_curve fit\n"
    "       level_curve check [PLAYED_FOLDER]\n"
    "       level_curve simulate TABLE PLAYER [SEED]\n"
    "       level_curve play TABLE PLAYER OUT.tsv [--seed S] [--from LEVEL] [--levels N]\n"
    "       level_curve report PLAYED_FOLDER IMAGE.png DOC.md\n"
    "TABLE: builtin, relaxed, standard or brisk; PLAYER: average or slower.\n";

// Matches against TableName itself, so the names accepted here are the same ones Check builds its
// file names from.
std::optional<game::LevelTableStyle> TableNamed(const std::string& name) {
    for (game::LevelTableStyle style : app::kCurveTables)
        if (name == app::TableName(style)) return style;
    return std::nullopt;
}

std::optional<app::HumanPace> PlayerNamed(const std::string& name) {
    for (const app::HumanPace& pace : {app::AveragePlayer(), app::SlowerPlayer()})
        if (name == pace.name) return pace;
    // An unknown name gives nothing, and the callers turn that into the usage text.
    return std::nullopt;
}

// Least squares of the average player's seconds a pair against
// base + growth k + curve k², k the board's kinds: the design's need model.
int Fit() {
    // Each point of the fit is the mean over this many seeded boards; the seeds are fixed, so a
    // repeated fit plays the same boards.
    constexpr int kSeeds = 100;
    const app::HumanPace pace = app::AveragePlayer();
    // The models a player half way through the table has unlocked.
    const int unlocked = app::ProfileReaching(game::kLevelTableRows / 2, static_cast<int>(game::content::ModelTable().size()),
                                              game::DesignLevelTable(game::LevelTableStyle::BuiltIn))
                             .unlockChess;
    // Columns 0 to 2 hold the sums of x times x transposed, column 3 the sums of x times y. The
    // rows are added up as the boards are played, so no samples need keeping.
    double m[3][4] = {};  // the normal equations, augmented
    // Gives 28 board sizes, 6 to 60 in steps of 2, for three unknowns.
    for (int kinds = 6; kinds <= 60; kinds += 2) {
        double total = 0;
        for (int seed = 0; seed < kSeeds; ++seed) {
            game::LevelModel row{100, 100000, kinds, false, game::GameType::normal, 0, 10, -1};
            total += app::SimulateLevel(row, pace, static_cast<std::uint64_t>(seed), {unlocked, 0, 0}).seconds;
        }
        // The look at a new board happens once, not once a pair, so it comes off before dividing.
        // With a look of 1.0 s, 10 kinds and a mean of 41 s, y is (41 - 1) / 10 = 4.0 s a pair.
        double y = (total / kSeeds - pace.lookSeconds) / kinds;
        double x[3] = {1.0, static_cast<double>(kinds), static_cast<double>(kinds) * kinds};
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) m[r][c] += x[r] * x[c];
            m[r][3] += x[r] * y;
        }
        std::printf("%2d kinds: %.1f s, %.3f s a pair\n", kinds, total / kSeeds, y);
    }
    // Clears column p from both other rows in turn, leaving a diagonal matrix. There are no row
    // swaps, so each pivot has to be nonzero; it is, because the sums come from more than three
    // different values of k.
    for (int p = 0; p < 3; ++p)  // Gauss-Jordan; the matrix is well conditioned enough at this size
        for (int r = 0; r < 3; ++r) {
            if (r == p) continue;
            // Taken before the inner loop, whose first step turns m[r][p] to zero.
            double f = m[r][p] / m[p][p];
            // Starting at p is enough: the pivot row already holds zeros in the columns before it.
            for (int c = p; c < 4; ++c) m[r][c] -= f * m[p][c];
        }
    // The pivots were never scaled to 1, so each coefficient is its right-hand side divided by its
    // diagonal entry. The look time is the pace's own number, not a fitted one.
    std::printf("look %.2f s; seconds a pair: %.4f + %.6f k + %.8f k^2\n", pace.lookSeconds, m[0][3] / m[0][0],
                m[1][3] / m[1][1], m[2][3] / m[2][2]);
    return 0;
}

// The design check on the physics-free board at the design seeds; with a
// folder of played runs, the average player's played rows as well.
int Check(const std::vector<std::string>& args) {
    if (args.size() > 1) return 2;
    int misses = 0;
    for (game::LevelTableStyle style : app::kCurveTables) {
        const std::string name = app::TableName(style);
        for (const app::DesignMiss& miss : app::CheckDesign(game::DesignLevelTable(style))) {
            std::printf("%s level %d, seed %llu: %.1f %% left\n", name.c_str(), miss.level,
                        static_cast<unsigned long long>(miss.seed), miss.clockLeft * 100);
            ++misses;
        }
        // Without a folder only the design seeds are checked.
        if (args.empty()) continue;
        // For the standard table this is standard-average.tsv in the given folder.
        std::filesystem::path file = std::filesystem::path(args[0]) / (name + "-average.tsv");
        std::optional<std::string> text = engine::ReadFile(file);
        std::optional<std::vector<app::LevelRecord>> played = text ? app::ReadLevelRecords(*text) : std::nullopt;
        // A file that is missing, malformed or short of rows counts as one miss, and none of its
        // rows are judged, so a partial run cannot pass.
        if (!played || played->size() != static_cast<std::size_t>(game::kLevelTableRows)) {
            std::printf("%s: no full played run of the average player\n", file.string().c_str());
            ++misses;
            continue;
        }
        for (const app::LevelRecord& r : *played)
            if (r.ClockLeftShare() < app::kLeastClockLeft) {
                std::printf("%s level %d, played: %.1f %% left\n", name.c_str(), r.level, r.ClockLeftShare() * 100);
                ++misses;
            }
    }
    std::printf("%d rows below %.0f %% of the clock left, or runs missing\n", misses, app::kLeastClockLeft * 100);
    // Misses give 1 and not 2, since 2 would make main print the usage text.
    return misses == 0 ? 0 : 1;
}

// The physics-free board's first attempts at every row, as play writes them.
int Simulate(const std::vector<std::string>& args) {
    if (args.size() < 2 || args.size() > 3) return 2;
    auto table = TableNamed(args[0]);
    auto player = PlayerNamed(args[1]);
    if (!table || !player) return 2;
    // Without a seed argument the first design seed is used, one of those the design check is made
    // with.
    std::uint64_t seed = args.size() == 3 ? std::strtoull(args[2].c_str(), nullptr, 10) : app::kDesignSeeds[0];
    std::fputs(app::WriteLevelRecords(app::SimulateTable(game::DesignLevelTable(*table), *player, seed)).c_str(), stdout);
    return 0;
}

int Play(const std::vector<std::string>& args) {
    if (args.size() < 3) return 2;
    auto table = TableNamed(args[0]);
    auto player = PlayerNamed(args[1]);
    if (!table || !player) return 2;
    app::TableRun run;
    run.table = *table;
    run.pace = *player;
    // Options come as a name and a value from the fourth argument on, hence the step of two.
    for (std::size_t i = 3; i + 1 < args.size(); i += 2) {
        if (args[i] == "--seed") run.seed = std::strtoull(args[i + 1].c_str(), nullptr, 10);
        else if (args[i] == "--from") run.fromLevel = std::atoi(args[i + 1].c_str());
        else if (args[i] == "--levels") run.levels = std::atoi(args[i + 1].c_str());
        else return 2;
    }
    // The process id keeps runs of the same table and player apart when they go on at the same
    // time, each with a folder of its own.
    run.folder = std::filesystem::temp_directory_path() /
                 ("level_curve_" + args[0] + "_" + args[1] + "_" + std::to_string(getpid()));
    std::vector<app::LevelRecord> records;
    auto begin = std::chrono::steady_clock::now();
    // Called with each level's result: the record is kept for the file, and the line goes to
    // stderr as progress.
    app::PlayTable(run, [&](const app::BotLevelResult& r) {
        records.push_back(app::LevelRecord::Of(r));
        std::fprintf(stderr, "%s\n", r.Line().c_str());
    });
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::fprintf(stderr, "%zu levels of %s by the %s player in %.0f s\n", records.size(), args[0].c_str(),
                 args[1].c_str(), seconds);
    std::error_code ec;
    // The error code is ignored on purpose: a temporary folder that cannot be removed must not
    // cost the records, which are still only in memory here.
    std::filesystem::remove_all(run.folder, ec);
    if (!engine::WriteFileAtomic(args[2], app::WriteLevelRecords(records))) {
        std::fprintf(stderr, "level_curve: cannot write %s\n", args[2].c_str());
        return 1;
    }
    app::LetEveryoneRead(args[2]);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    std::vector<std::string> args(argv + 1, argv + argc);
    // Stays 2 when there are no arguments, the mode is unknown, or fit or report has the wrong
    // number of arguments, so all of these end in the usage text.
    int code = 2;
    if (!args.empty()) {
        // A copy, because the erase below would leave a reference to the first argument pointing
        // at the next one.
        std::string mode = args.front();
        args.erase(args.begin());
        if (mode == "fit" && args.empty()) code = Fit();
        else if (mode == "check") code = Check(args);
        else if (mode == "simulate") code = Simulate(args);
        else if (mode == "play") code = Play(args);
        else if (mode == "report" && args.size() == 3) code = app::WriteCurveReport(args[0], args[1], args[2]) ? 0 : 1;
    }
    if (code == 2) std::fputs(kUsage, stderr);
    return code;
}

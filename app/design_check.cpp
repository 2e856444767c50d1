/*
 * Plays whole level tables with a modelled player and picks out the rows that leave too little
 * time. CheckDesign runs SimulateTable once per design seed.
 */
#include "app/design_check.h"

#include "app/level_simulation.h"
#include "app/start_profile.h"
#include "game/content/model_table.h"

namespace app {

std::vector<LevelRecord> SimulateTable(const std::vector<game::LevelModel>& rows, const HumanPace& pace,
                                            std::uint64_t seed) {
    const int models = static_cast<int>(game::content::ModelTable().size());
    std::vector<LevelRecord> out;
    out.reserve(rows.size());
    for (const game::LevelModel& row : rows) {
        // The unlocked items, tips and freezes come from the table being tested, so changing its
        // rows can change later starts.
        ReachedProfile profile = ProfileReaching(row.level, models, rows);
        // Every row its own stream, so a change to one row leaves the others' draws alone.
        std::uint64_t rowSeed = seed * 1000003u + static_cast<std::uint64_t>(row.level);
        out.push_back(LevelRecord::Of(row, SimulateLevel(row, pace, rowSeed, {profile.unlockChess, profile.tips, profile.freezes})));
    }
    return out;
}

// Misses come seed by seed, so a level can appear once for each seed. A share of exactly
// kLeastClockLeft passes.
std::vector<DesignMiss> CheckDesign(const std::vector<game::LevelModel>& rows) {
    std::vector<DesignMiss> misses;
    for (std::uint64_t seed : kDesignSeeds) {
        for (const LevelRecord& r : SimulateTable(rows, AveragePlayer(), seed))
            if (r.ClockLeftShare() < kLeastClockLeft) misses.push_back({r.level, seed, r.ClockLeftShare()});
    }
    return misses;
}

}  // namespace app

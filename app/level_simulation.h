#pragma once

#include <cstdint>

#include "app/human_model.h"
#include "game/data/level_model.h"

namespace app {

// How the modelled person's first attempt at a level ends.
struct SimulatedOutcome {
    bool won = false;    // the board cleared before the clock ran out
    int clockLeft = 0;   // seconds on the clock when it cleared; 0 when it ran out
    double seconds = 0;  // from the level's start to the clear or the time-out
    int taps = 0, mistakes = 0, tipsUsed = 0, freezesUsed = 0;
};

struct SimulationSetup {
    int unlockedModels = 199;  // the first models of the table the kinds are drawn from
    int tips = 0, freezes = 0;
};

// The same modelled person on a board without physics: the items lie at
// random points of the play strip, as many of them out of sight under others
// as on the settled pile the played bot sees (measured), and the tray's
// flights, its jaws and the clock's ticks take the game's times. It costs
// microseconds a row where the played bot costs seconds; docs/levels.md shows
// how closely the two agree.
SimulatedOutcome SimulateLevel(const game::LevelModel& row, const HumanPace& pace, std::uint64_t seed,
                               const SimulationSetup& setup);

}  // namespace app

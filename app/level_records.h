#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/bot_player.h"
#include "app/level_simulation.h"
#include "game/data/level_model.h"

namespace app {

// One level's first attempt by a modelled player, played or simulated: what
// the curve report and the design check read.
struct LevelRecord {
    int level = 0, amount = 0, time = 0;
    bool wonFirstAttempt = false;
    int clockLeft = 0;  // seconds, when won on the first attempt
    int taps = 0, mistakes = 0, tipsUsed = 0, freezesUsed = 0;

    double ClockLeftShare() const { return wonFirstAttempt && time > 0 ? static_cast<double>(clockLeft) / time : 0.0; }

    static LevelRecord Of(const BotLevelResult& played);
    static LevelRecord Of(const game::LevelModel& row, const SimulatedOutcome& simulated);
};

// Tab-separated, a header line and a line per level.
std::string WriteLevelRecords(const std::vector<LevelRecord>& records);
// Nothing when the text is not such a file.
std::optional<std::vector<LevelRecord>> ReadLevelRecords(std::string_view text);

}  // namespace app

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/level_model.h"

namespace game {

struct LevelTableParse {
    std::vector<LevelModel> rows;
    std::optional<std::string> error;  // set when the text is not a level table
};

// Reads a level file: one JSON array of row objects. Keys match the fields
// whatever their letter case; unknown keys are ignored; a missing key keeps
// the default. Numbers must be whole 32-bit values, "hard" a boolean, "type"
// a number or "Null" / "normal". A null document reads as no rows. Any other
// deviation is an error and no rows are returned: never a partial table.
LevelTableParse ParseLevelTable(std::string_view text);

// The file form of a table, one row per line, every key written.
std::string WriteLevelTable(const std::vector<LevelModel>& rows);

}  // namespace game

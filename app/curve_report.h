#pragma once

#include <filesystem>
#include <string>

#include "game/data/level_table_design.h"

namespace app {

inline constexpr game::LevelTableStyle kCurveTables[] = {game::LevelTableStyle::BuiltIn, game::LevelTableStyle::Relaxed,
                                                         game::LevelTableStyle::Standard, game::LevelTableStyle::Brisk};
// "builtin", "relaxed", "standard", "brisk".
std::string TableName(game::LevelTableStyle style);

// Files of the repository's content are read by everyone (a written file
// starts private): rw-r--r--.
void LetEveryoneRead(const std::filesystem::path& file);

// From the played runs in `played` ("<table>-<player>.tsv", as level_curve
// play writes them; a missing one is simulated instead, and said so), writes
// the curve image and the measured section of the levels document (between
// its "<!-- curve:begin -->" and "<!-- curve:end -->" lines). False with a
// message on stderr when a file cannot be read or written.
bool WriteCurveReport(const std::filesystem::path& played, const std::filesystem::path& image,
                      const std::filesystem::path& doc);

}  // namespace app

/*
 * Turns level results into tab-separated text and back, so that played and simulated runs share
 * one format. Both Of functions fill the same record; WriteLevelRecords puts out a header and nine
 * integers a row, and ReadLevelRecords takes them back in that order. The header, the writer's
 * list and the reader's chain of calls have to agree on the columns.
 */
#include "app/level_records.h"

#include <charconv>

namespace app {

namespace {

// The reader wants this exact text at the start, so changing a column makes files written before
// unreadable.
constexpr std::string_view kHeader = "level\tamount\ttime\twon_first_attempt\tclock_left\ttaps\tmistakes\ttips\tfreezes";

// Takes one field and its tab off the front: "12\t80" gives 12 and leaves "80". An empty field or
// "12x" fails and leaves the line as it was.
bool ReadInt(std::string_view& line, int& out) {
    std::size_t tab = line.find('\t');
    std::string_view field = line.substr(0, tab);
    auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), out);
    if (ec != std::errc{} || end != field.data() + field.size()) return false;
    line = tab == std::string_view::npos ? std::string_view{} : line.substr(tab + 1);
    return true;
}

}  // namespace

LevelRecord LevelRecord::Of(const BotLevelResult& played) {
    return {played.level,  played.amount, played.time,     played.WonFirstAttempt(), played.clockLeft,
            played.taps,   played.mistakes, played.tipsUsed, played.freezesUsed};
}

LevelRecord LevelRecord::Of(const game::LevelModel& row, const SimulatedOutcome& simulated) {
    return {row.level,       row.amount,         row.time,           simulated.won,         simulated.clockLeft,
            simulated.taps,  simulated.mistakes, simulated.tipsUsed, simulated.freezesUsed};
}

std::string WriteLevelRecords(const std::vector<LevelRecord>& records) {
    std::string text(kHeader);
    text += '\n';
    for (const LevelRecord& r : records) {
        for (int value : {r.level, r.amount, r.time, r.wonFirstAttempt ? 1 : 0, r.clockLeft, r.taps, r.mistakes,
                          r.tipsUsed, r.freezesUsed}) {
            text += std::to_string(value);
            text += '\t';
        }
        // Replaces the tab after the last value, so no row ends in an empty field.
        text.back() = '\n';
    }
    return text;
}

std::optional<std::vector<LevelRecord>> ReadLevelRecords(std::string_view text) {
    if (!text.starts_with(kHeader)) return std::nullopt;
    std::vector<LevelRecord> records;
    std::size_t at = text.find('\n');
    // `at` is the line break before the next row. A file with only the header gives an empty list,
    // not a failure.
    while (at != std::string_view::npos && at + 1 < text.size()) {
        std::size_t end = text.find('\n', at + 1);
        std::string_view line = text.substr(at + 1, end == std::string_view::npos ? std::string_view::npos : end - at - 1);
        // Moved on before the blank-line check, or the continue would read the same line forever.
        at = end;
        if (line.empty()) continue;
        LevelRecord r;
        int won = 0;
        // One bad row rejects the whole text, and so does anything left over after the ninth
        // value.
        if (!ReadInt(line, r.level) || !ReadInt(line, r.amount) || !ReadInt(line, r.time) || !ReadInt(line, won) ||
            !ReadInt(line, r.clockLeft) || !ReadInt(line, r.taps) || !ReadInt(line, r.mistakes) ||
            !ReadInt(line, r.tipsUsed) || !ReadInt(line, r.freezesUsed) || !line.empty())
            return std::nullopt;
        r.wonFirstAttempt = won != 0;
        records.push_back(r);
    }
    return records;
}

}  // namespace app

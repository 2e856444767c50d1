/*
 * Builds the measured part of the levels document and the picture it shows. For each table
 * WriteCurveReport loads the two players' runs, from recorded files or else by simulation, and
 * makes from them both a Markdown section and a plot panel. The document is read and its markers
 * are checked before any of that work, and it is written last. A failure to write the image
 * therefore leaves the document as it was.
 */
#include "app/curve_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include "app/curve_plot.h"
#include "app/design_check.h"
#include "app/level_records.h"
#include "engine/gfx/png_file.h"
#include "engine/store/file_io.h"

namespace app {

namespace {

// Both markers survive an update, so the report can be written again over its own output. They are
// also printed through data(), which works because they view whole string literals.
constexpr std::string_view kBegin = "<!-- curve:begin -->";
constexpr std::string_view kEnd = "<!-- curve:end -->";

struct Run {
    std::vector<LevelRecord> records;
    bool played = false;  // else simulated, at the first design seed
};

// A file that is missing and one that ReadLevelRecords gives no records for are treated alike: the
// run is simulated and `played` stays false, which the section's text then mentions.
Run Load(const std::filesystem::path& folder, game::LevelTableStyle style, const HumanPace& pace) {
    std::filesystem::path file = folder / (TableName(style) + "-" + pace.name + ".tsv");
    if (auto text = engine::ReadFile(file))
        if (auto records = ReadLevelRecords(*text)) return {std::move(*records), true};
    return {SimulateTable(game::DesignLevelTable(style), pace, kDesignSeeds[0]), false};
}

std::string Percent(double share) { return std::to_string(static_cast<int>(std::lround(share * 100))) + " %"; }

struct Band {
    const char* name;
    std::function<bool(const LevelRecord&)> holds;
};

// Each level from 1 up belongs to exactly one band: the tenth levels are taken out of the ranges
// and gathered in the last one, so 50 and 250 count as hard. The list is built on the first call
// and kept.
const std::vector<Band>& Bands() {
    static const std::vector<Band> bands = {
        {"1–3", [](const LevelRecord& r) { return r.level <= 3; }},
        {"4–49", [](const LevelRecord& r) { return r.level >= 4 && r.level < 50 && r.level % 10 != 0; }},
        {"50–199", [](const LevelRecord& r) { return r.level >= 50 && r.level < 200 && r.level % 10 != 0; }},
        {"200–250", [](const LevelRecord& r) { return r.level >= 200 && r.level % 10 != 0; }},
        {"hard (every tenth)", [](const LevelRecord& r) { return r.level % 10 == 0; }},
    };
    return bands;
}

// "31 % (18–44 %), 0 lost" for the band's rows.
std::string Summary(const std::vector<LevelRecord>& records, const Band& band) {
    // low and high start at the opposite ends of the share's range, so the first won row replaces
    // both.
    double sum = 0, low = 1, high = 0;
    int count = 0, lost = 0;
    for (const LevelRecord& r : records) {
        if (!band.holds(r)) continue;
        ++count;
        if (!r.wonFirstAttempt) {
            ++lost;
            // Lost rows count only as lost; their clock stays out of the average and the range.
            // Rows won with 0.18 and 0.44 and one lost row give 0.62 / 2, shown as "31 % (18–44
            // %), 1 lost".
            continue;
        }
        sum += r.ClockLeftShare();
        low = std::min(low, r.ClockLeftShare());
        high = std::max(high, r.ClockLeftShare());
    }
    if (count == 0) return "—";
    // Returns before the division below, which would have no won rows to divide by.
    if (count == lost) return "all " + std::to_string(lost) + " lost";
    std::string text = Percent(sum / (count - lost)) + " (" + std::to_string(static_cast<int>(std::lround(low * 100))) +
                       "–" + Percent(high) + ")";
    return text + ", " + std::to_string(lost) + " lost";
}

// Averages the design's share over the levels present in `rows`, not over the whole band, so that
// target and result cover the same levels.
double Target(game::LevelTableStyle style, const Band& band, const std::vector<LevelRecord>& rows) {
    double sum = 0;
    int count = 0;
    for (const LevelRecord& r : rows)
        if (band.holds(r)) sum += game::DesignClockLeft(style, r.level), ++count;
    return count ? sum / count : 0;
}

std::string TableSection(game::LevelTableStyle style, const Run& average, const Run& slower) {
    std::string md = "#### " + TableName(style) + " (`" + std::string(game::LevelTableFile(style)) + "`)\n\n";
    md += "| levels | target | average player | slower player |\n|---|---|---|---|\n";
    for (const Band& band : Bands())
        md += std::string("| ") + band.name + " | " + Percent(Target(style, band, average.records)) + " | " +
              Summary(average.records, band) + " | " + Summary(slower.records, band) + " |\n";
    int mistakes = 0, tips = 0, freezes = 0;
    for (const LevelRecord& r : average.records) mistakes += r.mistakes, tips += r.tipsUsed, freezes += r.freezesUsed;
    // snprintf cuts a longer text off at this size, so a longer sentence needs a larger buffer.
    char line[300];
    std::snprintf(line, sizeof line,
                  "\nThe average player took %d look-alikes for twins over the %zu levels and used %d tips and %d "
                  "freezes.",
                  mistakes, average.records.size(), tips, freezes);
    md += line;
    // Only a played run is compared: a simulated one comes from this very call, with the same
    // table, player and seed.
    if (average.played) {
        std::vector<LevelRecord> simulated = SimulateTable(game::DesignLevelTable(style), AveragePlayer(), kDesignSeeds[0]);
        double difference = 0;
        int compared = 0;
        for (const LevelRecord& r : average.records) {
            // Row n of the simulation is taken to be level n + 1, so records outside the table's
            // length are left out of the comparison.
            if (r.level < 1 || r.level > static_cast<int>(simulated.size())) continue;
            // Absolute differences, so that rows above and below do not cancel out. Shares of 0.40
            // against 0.35 and 0.20 against 0.30 differ by 5 and 10 points, reported as 7.5.
            difference += std::abs(r.ClockLeftShare() - simulated[static_cast<std::size_t>(r.level - 1)].ClockLeftShare());
            ++compared;
        }
        std::snprintf(line, sizeof line,
                      " Played against the physics-free board, row by row, the clock left differs by %.1f points on "
                      "average.",
                      compared ? 100 * difference / compared : 0.0);
        md += line;
    }
    if (!average.played || !slower.played) md += " (Rows not played here are from the physics-free board.)";
    return md + "\n\n";
}

// Turns records into the plot's form, indexed by level - 1, with -1 for a lost first attempt,
// which the plot draws as a cross.
CurveSeries Series(const char* label, engine::Color color, const Run& run) {
    CurveSeries series{label, color, {}};
    for (const LevelRecord& r : run.records) {
        if (r.level < 1) continue;
        // Grows to the highest level met so far and never shrinks, so the records may come in any
        // order. A level without a record keeps 0.0 and shows as a dot on the zero line.
        series.clockLeft.resize(std::max<std::size_t>(series.clockLeft.size(), static_cast<std::size_t>(r.level)), 0.0);
        series.clockLeft[static_cast<std::size_t>(r.level - 1)] = r.wonFirstAttempt ? r.ClockLeftShare() : -1.0;
    }
    return series;
}

}  // namespace

std::string TableName(game::LevelTableStyle style) {
    switch (style) {
        case game::LevelTableStyle::Relaxed: return "relaxed";
        case game::LevelTableStyle::Standard: return "standard";
        case game::LevelTableStyle::Brisk: return "brisk";
        // Leaves the switch for the return below, which also answers for a value outside the
        // listed styles.
        case game::LevelTableStyle::BuiltIn: break;
    }
    return "builtin";
}

void LetEveryoneRead(const std::filesystem::path& file) {
    using std::filesystem::perms;
    // Taking the error code keeps a failure from throwing. It is then ignored: the file is already
    // written, and only its permissions stay as they were.
    std::error_code ec;
    std::filesystem::permissions(file, perms::owner_read | perms::owner_write | perms::group_read | perms::others_read, ec);
}

bool WriteCurveReport(const std::filesystem::path& played, const std::filesystem::path& image,
                      const std::filesystem::path& doc) {
    std::optional<std::string> text = engine::ReadFile(doc);
    std::size_t begin = text ? text->find(kBegin) : std::string::npos;
    std::size_t end = text ? text->find(kEnd) : std::string::npos;
    // A document that could not be read ends here as well, since both positions are then npos.
    // Past this test `text` holds a value.
    if (begin == std::string::npos || end == std::string::npos || end < begin) {
        std::fprintf(stderr, "level_curve: %s has no %s ... %s section\n", doc.string().c_str(), kBegin.data(), kEnd.data());
        return false;
    }
    std::string section(kBegin);
    // The link has to be relative to the document's folder, not to the working directory:
    // docs/levels.md with the image docs/img/curve.png gets img/curve.png.
    std::filesystem::path shown = std::filesystem::absolute(image).lexically_relative(std::filesystem::absolute(doc).parent_path());
    section += "\n\n![Clock left per level for the two modelled players](" + shown.generic_string() + ")\n\n";
    std::vector<CurvePanel> panels;
    for (game::LevelTableStyle style : kCurveTables) {
        Run average = Load(played, style, AveragePlayer()), slower = Load(played, style, SlowerPlayer());
        section += TableSection(style, average, slower);
        CurvePanel panel{TableName(style) + " (" + std::string(game::LevelTableFile(style)) + ")", {}, {}};
        // The target line covers all rows of the table, even where the runs have fewer records.
        for (int level = 1; level <= game::kLevelTableRows; ++level)
            panel.target.push_back(game::DesignClockLeft(style, level));
        panel.series.push_back(Series("average", {0.16f, 0.42f, 0.85f}, average));
        panel.series.push_back(Series("slower", {0.93f, 0.50f, 0.10f}, slower));
        panels.push_back(std::move(panel));
    }
    std::string error;
    if (!engine::WritePng(image, DrawCurvePanels(panels), error)) {
        std::fprintf(stderr, "level_curve: %s\n", error.c_str());
        return false;
    }
    LetEveryoneRead(image);
    // Replaces from the begin marker, which `section` starts with, up to the end marker, which
    // stays as part of the remaining text.
    std::string updated = text->substr(0, begin) + section + text->substr(end);
    if (!engine::WriteFileAtomic(doc, updated)) {
        std::fprintf(stderr, "level_curve: cannot write %s\n", doc.string().c_str());
        return false;
    }
    LetEveryoneRead(doc);
    return true;
}

}  // namespace app

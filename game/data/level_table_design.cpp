#include "game/data/level_table_design.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

struct Curve {
    double startAmount;  // kinds at level 4
    double amountRise;   // kinds a saturating rise adds in the long run
    double riseHalfway;  // levels after level 4 at which half that rise is reached
    double amountSlope;  // kinds a steady rise adds every 100 levels, never stopping
    double hardAmount;   // hard levels: kinds × this
    int cap;             // most kinds in a row
    double startLeft;    // clock left for the average player at level 4...
    double endLeft;      // ...falling evenly to this at the last row
    double hardLeft;     // hard levels: clock left
    double breatherLeft;  // the level after a hard one: this much more than its place says
};

Curve CurveOf(LevelTableStyle style) {
    switch (style) {
        case LevelTableStyle::Relaxed: return {8, 24, 80, 3, 1.25, 40, 0.51, 0.25, 0.15, 0.08};
        case LevelTableStyle::Standard: return {9, 29, 60, 4, 1.35, 45, 0.46, 0.20, 0.12, 0.10};
        case LevelTableStyle::Brisk: return {10, 33, 50, 5, 1.30, kMaxLevelAmount, 0.42, 0.16, 0.11, 0.08};
        case LevelTableStyle::BuiltIn: break;
    }
    return {9, 29, 60, 4, 1.30, 45, 0.46, 0.20, 0.13, 0.08};
}

// Within every ten levels: a small climb, a breather after each hard level,
// and the tenth level hard.
constexpr int kBlockShape[10] = {-3, 0, 1, 2, 0, 2, 3, 1, 3, 0};

// Seconds the modelled average player needs to clear a board of k kinds: a
// first look, then a pair at a time, each pair longer the more there is in
// sight to search (fitted to the model with `level_curve fit`).
constexpr double kLookSeconds = 1.0;
// However quick the model is on small boards: never under three seconds a
// pair, and never so short that the clock's last-minute warning (60 s)
// flashes from the start: it comes after 20 s of play at the earliest.
constexpr int kLeastSecondsAPair = 3;
constexpr int kLeastSeconds = 80;
constexpr double kPairSeconds[3] = {2.0681, 0.024520, 0.00005817};  // + × kinds + × kinds²

bool IsHard(int level) { return level % 10 == 0; }

// The first three levels teach the game: the guided board, then two short
// boards without combo.
LevelModel OpeningRow(int level) {
    switch (level) {
        case 1: return {1, 180, 3, false, GameType::normal, 1, 10, -1};
        case 2: return {2, 120, 6, false, GameType::normal, 0, 10, -1};
        default: return {3, 150, 8, false, GameType::normal, 0, 10, -1};
    }
}

double ClockLeftOf(const Curve& c, int level) {
    if (IsHard(level)) return c.hardLeft;
    double along = static_cast<double>(level - 4) / (kLevelTableRows - 4);
    double left = c.startLeft + (c.endLeft - c.startLeft) * along;
    return IsHard(level - 1) ? left + c.breatherLeft : left;
}

LevelModel CurveRow(const Curve& c, int level) {
    double t = level - 4;
    // A saturating rise and a steady one (no exp, so the table is the same on every machine).
    double amount = c.startAmount + c.amountRise * t / (t + c.riseHalfway) + c.amountSlope * t / 100.0;
    amount += kBlockShape[(level - 1) % 10];
    if (IsHard(level)) amount *= c.hardAmount;
    int kinds = std::clamp(static_cast<int>(amount + 0.5), 3, c.cap);
    int time = std::max({kLeastSeconds, kLeastSecondsAPair * kinds,
                         static_cast<int>(std::ceil(ModelledClearSeconds(kinds) / (1.0 - ClockLeftOf(c, level))))});
    return {level, time, kinds, IsHard(level), GameType::normal, 0, IsHard(level) ? 20 : 10, -1};
}

}  // namespace

double ModelledClearSeconds(int kinds) {
    double k = kinds;
    return kLookSeconds + k * (kPairSeconds[0] + kPairSeconds[1] * k + kPairSeconds[2] * k * k);
}

double DesignClockLeft(LevelTableStyle style, int level) {
    LevelModel row = level <= 3 ? OpeningRow(level) : CurveRow(CurveOf(style), level);
    return 1.0 - ModelledClearSeconds(row.amount) / row.time;
}

std::vector<LevelModel> DesignLevelTable(LevelTableStyle style) {
    Curve curve = CurveOf(style);
    std::vector<LevelModel> rows;
    rows.reserve(kLevelTableRows);
    for (int level = 1; level <= kLevelTableRows; ++level)
        rows.push_back(level <= 3 ? OpeningRow(level) : CurveRow(curve, level));
    return rows;
}

std::string_view LevelTableFile(LevelTableStyle style) {
    switch (style) {
        case LevelTableStyle::Relaxed: return "remote/LevelRemote1.json";
        case LevelTableStyle::Standard: return "remote/LevelRemote2.json";
        case LevelTableStyle::Brisk: return "remote/LevelRemote3.json";
        case LevelTableStyle::BuiltIn: break;
    }
    return "level1.json";
}

}  // namespace game

#include "game/data/level_table_design.h"

#include <algorithm>

namespace game {

namespace {

struct Curve {
    double startAmount;     // kinds at level 4
    double amountRise;      // kinds added in the long run
    double riseHalfway;     // levels after level 4 at which half the rise is reached
    double slowSeconds;     // seconds per pair early on
    double fastSeconds;     // seconds per pair in the long run
    double hardAmount;      // hard levels: kinds × this
    double hardSeconds;     // hard levels: seconds per pair × this
    int cap;                // most kinds in a row
};

Curve CurveOf(LevelTableStyle style) {
    switch (style) {
        case LevelTableStyle::Relaxed: return {8, 26, 80, 11.0, 6.5, 1.25, 0.90, 40};
        case LevelTableStyle::Standard: return {9, 31, 60, 9.0, 5.0, 1.35, 0.80, 45};
        case LevelTableStyle::Brisk: return {10, 36, 50, 8.0, 4.4, 1.35, 0.80, kMaxLevelAmount};
        case LevelTableStyle::BuiltIn: break;
    }
    return {9, 31, 60, 9.0, 5.0, 1.30, 0.85, 45};
}

// Within every ten levels: a small climb, a breather after each hard level,
// and the tenth level hard.
constexpr int kBlockShape[10] = {-3, 0, 1, 2, 0, 2, 3, 1, 3, 0};

int RoundUpTo10(double seconds) { return static_cast<int>((seconds + 9.999) / 10.0) * 10; }

// The first three levels teach the game: the guided board, then two short
// boards without combo.
LevelModel OpeningRow(int level) {
    switch (level) {
        case 1: return {1, 180, 3, false, GameType::normal, 1, 10, -1};
        case 2: return {2, 120, 6, false, GameType::normal, 0, 10, -1};
        default: return {3, 150, 8, false, GameType::normal, 0, 10, -1};
    }
}

LevelModel CurveRow(const Curve& c, int level) {
    double t = level - 4;
    // A saturating rise (no exp, so the table is the same on every machine).
    double amount = c.startAmount + c.amountRise * t / (t + c.riseHalfway);
    double seconds = c.fastSeconds + (c.slowSeconds - c.fastSeconds) * 90.0 / (t + 90.0);
    bool hard = level % 10 == 0;
    amount += kBlockShape[(level - 1) % 10];
    if (hard) {
        amount *= c.hardAmount;
        seconds *= c.hardSeconds;
    }
    int kinds = std::clamp(static_cast<int>(amount + 0.5), 3, c.cap);
    // Twenty seconds to take in the board, then the pairs.
    int time = RoundUpTo10(20.0 + kinds * seconds);
    return {level, time, kinds, hard, GameType::normal, 0, hard ? 20 : 10, -1};
}

}  // namespace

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

#include "app/level_simulation.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/content/model_table.h"
#include "game/core/chess_item.h"

namespace app {

namespace {

// The play strip on the default 540 × 960 screen: the settled items' screen
// points span about 320 × 500 pixels at 128 pixels a world unit.
constexpr double kPixelsPerUnit = 128;
constexpr double kStripWidth = 320, kStripHeight = 500;
// The booster bar lies below the strip.
const engine::Vec2 kTipButton{200, 900}, kFreezeButton{340, 900};
constexpr float kButtonWidth = 90;

// The tray, timed as the game times it: a picked item flies 0.3 s into its
// slot and the tray takes no tap meanwhile; a pair, once landed, springs
// apart for 0.1 s and is booked (the clock stops at the last one), and the
// jaws close over it from 0.16 s after the landing for 0.6 s, when no tap is
// taken either. A tip locks the bar for a second.
constexpr double kFlight = 0.3;
constexpr double kPairBooked = 0.1;
constexpr double kJawsFrom = 0.16, kJawsFor = 0.6;
constexpr double kTipLock = 1.0;
constexpr int kFreezeTicks = 10;
// A tap is a press and a lift, a frame each.
constexpr double kTapSeconds = 2.0 / 60.0;

// Share of the board's items out of sight under others, for n items on it:
// measured with the played bot over boards of 6 to 90 items (docs/levels.md).
double HiddenShare(int n) {
    double x = n / 100.0;
    return 0.015 + 0.21 * x * x * std::sqrt(x);
}

struct Item {
    int kind;
    std::string_view model;
    engine::Vec2 at;
    float width;
    double depth;  // lower lies higher on the pile
    bool onBoard = true;
};

// The first-attempt clock: one tick a second of play; a running freeze
// takes the tick instead.
class Clock {
public:
    explicit Clock(int time) : left_(time) {}
    // False when it ran out on the way to t (then `OutAt` says when).
    bool RunTo(double t) {
        while (next_ <= t) {
            if (freeze_ > 0)
                --freeze_;
            else if (--left_ <= 0)
                return false;
            next_ += 1;
        }
        return true;
    }
    int Left() const { return left_; }
    double OutAt() const { return next_; }
    bool Frozen() const { return freeze_ > 0; }
    void Freeze() { freeze_ += kFreezeTicks; }

private:
    int left_;
    int freeze_ = 0;
    double next_ = 1;
};

class Board {
public:
    Board(const game::LevelModel& row, const SimulationSetup& setup, engine::Random& random) {
        const auto& table = game::content::ModelTable();
        std::vector<int> models(static_cast<std::size_t>(std::clamp<int>(setup.unlockedModels, 1, static_cast<int>(table.size()))));
        for (std::size_t i = 0; i < models.size(); ++i) models[i] = static_cast<int>(i);
        random.Shuffle(models);
        for (int kind = 0; kind < row.amount; ++kind) {
            const auto& recipe = table[static_cast<std::size_t>(models[static_cast<std::size_t>(kind) % models.size()])];
            for (int twin = 0; twin < 2; ++twin)
                items_.push_back({kind, recipe.name,
                                  {random.FloatRange(0, kStripWidth), random.FloatRange(0, kStripHeight)},
                                  static_cast<float>(kPixelsPerUnit * game::ChessItem::scale * recipe.size),
                                  random.Value()});
        }
        onBoard_ = static_cast<int>(items_.size());
    }

    std::vector<SeenItem> InSight() const {
        std::vector<int> order;
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i].onBoard) order.push_back(static_cast<int>(i));
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            return items_[static_cast<std::size_t>(a)].depth < items_[static_cast<std::size_t>(b)].depth;
        });
        auto hidden = static_cast<std::size_t>(std::lround(HiddenShare(onBoard_) * onBoard_));
        order.resize(order.size() - std::min(hidden, order.size()));
        std::sort(order.begin(), order.end());  // board order, as the played bot sees it
        std::vector<SeenItem> seen;
        for (int i : order) seen.push_back(Seen(i));
        return seen;
    }
    SeenItem Seen(int i) const {
        const Item& item = items_[static_cast<std::size_t>(i)];
        return {i, item.kind, item.model, item.at, item.width};
    }
    const Item& At(int i) const { return items_[static_cast<std::size_t>(i)]; }
    int TwinOf(int i) const {
        for (std::size_t j = 0; j < items_.size(); ++j)
            if (items_[j].onBoard && items_[j].kind == At(i).kind && static_cast<int>(j) != i) return static_cast<int>(j);
        return -1;
    }
    void Take(int i) {
        items_[static_cast<std::size_t>(i)].onBoard = false;
        --onBoard_;
    }
    // Sent back from the tray: it falls onto the top of the pile.
    void PutBack(int i) {
        Item& item = items_[static_cast<std::size_t>(i)];
        item.onBoard = true;
        item.depth = -(++putBack_);
        ++onBoard_;
    }
    int Pairs() const { return static_cast<int>(items_.size()) / 2; }
    int OnBoard() const { return onBoard_; }

private:
    std::vector<Item> items_;
    int onBoard_ = 0;
    int putBack_ = 0;
};

}  // namespace

SimulatedOutcome SimulateLevel(const game::LevelModel& row, const HumanPace& pace, std::uint64_t seed,
                               const SimulationSetup& setup) {
    engine::Random random(seed * 2 + 1);
    HumanModel person(pace, seed * 2);
    Board board(row, setup, random);
    Clock clock(row.time);
    SimulatedOutcome out;
    int tips = setup.tips, freezes = setup.freezes;
    int pairsLeft = board.Pairs();
    int waiting = -1;        // the item alone in the tray
    double trayFree = 0;     // no tap is taken before this...
    double jawsFrom = -1, jawsTo = -1;  // ...nor while the jaws close
    double barFree = 0;      // the tip's lock
    double t = pace.lookSeconds;
    auto accepted = [&](double at) {
        at = std::max(at, trayFree);
        return at >= jawsFrom && at < jawsTo ? jawsTo : at;
    };
    auto timedOut = [&] {
        out.seconds = clock.OutAt();
        return out;
    };
    if (!clock.RunTo(t)) return timedOut();
    // A pair is complete: it lands, is booked, and the jaws close over it.
    auto completePair = [&](double at) {
        waiting = -1;
        --pairsLeft;
        trayFree = at + kFlight;
        jawsFrom = at + kFlight + kJawsFrom;
        jawsTo = jawsFrom + kJawsFor;
        return at + kFlight + kPairBooked;
    };
    while (pairsLeft > 0) {
        Sight sight;
        sight.items = board.InSight();
        if (waiting >= 0) sight.waiting = board.Seen(waiting);
        sight.clockLeft = clock.Left();
        sight.levelTime = row.time;
        sight.secondsPlayed = t;
        sight.pairsLeft = pairsLeft;
        sight.itemsOnBoard = board.OnBoard();
        sight.pairsCleared = board.Pairs() - pairsLeft;
        sight.tips = tips;
        sight.freezes = freezes;
        sight.tipsUsed = out.tipsUsed;
        sight.freezesUsed = out.freezesUsed;
        sight.frozen = clock.Frozen();
        sight.tipButton = kTipButton;
        sight.freezeButton = kFreezeButton;
        sight.buttonWidth = kButtonWidth;
        Move move = person.Next(sight);
        double at = t + move.seconds;
        if (move.kind == Move::Kind::Freeze) {
            if (!clock.RunTo(at)) return timedOut();
            clock.Freeze();
            --freezes;
            ++out.freezesUsed;
            person.FingerAt(kFreezeButton);
            t = at + kTapSeconds;
            continue;
        }
        if (move.kind == Move::Kind::Tip) {
            at = std::max(accepted(at), barFree);
            if (!clock.RunTo(at)) return timedOut();
            --tips;
            ++out.tipsUsed;
            person.FingerAt(kTipButton);
            barFree = at + kTipLock;
            int twin = board.TwinOf(waiting);
            board.Take(twin);
            double booked = completePair(at);
            t = at + kTapSeconds;
            if (pairsLeft == 0) t = booked;
            continue;
        }
        if (move.key < 0) {
            t = at;
            if (!clock.RunTo(t)) return timedOut();
            continue;
        }
        at = accepted(at);
        if (!clock.RunTo(at)) return timedOut();
        const Item& picked = board.At(move.key);
        board.Take(move.key);
        ++out.taps;
        if (move.lookAlike) ++out.mistakes;
        person.FingerAt(picked.at);
        t = at + kTapSeconds;
        if (waiting >= 0 && board.At(waiting).kind == picked.kind) {
            double booked = completePair(at);
            if (pairsLeft == 0) t = booked;
            continue;
        }
        if (waiting >= 0) board.PutBack(waiting);  // another kind sends the first one back
        waiting = move.key;
        trayFree = at + kFlight;
    }
    if (!clock.RunTo(t)) return timedOut();
    out.won = true;
    out.clockLeft = clock.Left();
    out.seconds = t;
    return out;
}

}  // namespace app

#include "app/human_model.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// log2 from frexp and a series in + * /, so every build (and the web) plays
// the same moves; good to 1e-9 for the finger's index of difficulty.
double Log2(double x) {
    int exponent = 0;
    double m = std::frexp(x, &exponent);  // x = m 2^exponent, m in [0.5, 1)
    double s = (m - 1) / (m + 1), s2 = s * s, term = s, sum = 0;
    for (int k = 1; k < 40; k += 2) {
        sum += term / k;
        term *= s2;
    }
    return exponent + 2 * sum / 0.69314718055994530942;
}

}  // namespace

HumanPace AveragePlayer() {
    return {"average", 1.0, 0.45, 0.35, 0.12, 0.35, 0.6, 0.10, 0.144, 0.30};
}

// About one and a half times the average player's times throughout, a
// weaker pull towards the twin and more look-alikes taken.
HumanPace SlowerPlayer() {
    return {"slower", 1.4, 0.60, 0.48, 0.16, 0.40, 0.6, 0.13, 0.195, 0.40};
}

HumanModel::HumanModel(const HumanPace& pace, std::uint64_t seed, const LookAlike& likeness)
    : pace_(pace), random_(seed), likeness_(likeness) {}

bool HumanModel::ClockRunsLow(const Sight& sight) {
    constexpr double kLowShare = 0.25;
    if (sight.clockLeft >= kWarningSeconds || sight.clockLeft > kLowShare * sight.levelTime ||
        sight.pairsCleared < kPairsToKnowThePace)
        return false;
    double perPair = sight.secondsPlayed / sight.pairsCleared;
    return sight.pairsLeft * perPair > sight.clockLeft;
}

double HumanModel::ConfusionChance(double likeness) const {
    double t = std::clamp((likeness - kConfusableFrom) / (1 - kConfusableFrom), 0.0, 1.0);
    return pace_.confusion * t * t;
}

double HumanModel::FingerSeconds(engine::Vec2 to, float width) const {
    double distance = finger_ ? engine::Vec2::Distance(to, *finger_) : width;
    return pace_.fingerStartSeconds + pace_.fingerSecondsPerBit * Log2(distance / std::max(width, 1.0f) + 1);
}

// Guided serial search: the next item the eye lands on is drawn with a
// weight that grows with its likeness to the wanted one; each look either
// finds the twin, takes a look-alike for it, or moves on.
HumanModel::Search HumanModel::SearchTwin(const Sight& sight) {
    const SeenItem& wanted = *sight.waiting;
    std::vector<int> left(sight.items.size());
    std::vector<double> likeness(sight.items.size()), weight(sight.items.size());
    for (std::size_t i = 0; i < sight.items.size(); ++i) {
        left[i] = static_cast<int>(i);
        const SeenItem& item = sight.items[i];
        likeness[i] = item.kind == wanted.kind ? 1.0 : likeness_.Likeness(wanted.model, item.model);
        weight[i] = pace_.guidance + (1 - pace_.guidance) * likeness[i];
    }
    Search search;
    std::vector<const SeenItem*> recent;  // the last looks, oldest first
    const int patience = static_cast<int>(std::ceil(pace_.giveUpShare * static_cast<double>(sight.items.size())));
    while (!left.empty() && search.inspected < patience) {
        double total = 0;
        for (int i : left) total += weight[static_cast<std::size_t>(i)];
        double draw = random_.Value() * total;
        std::size_t at = 0;
        for (; at + 1 < left.size(); ++at) {
            draw -= weight[static_cast<std::size_t>(left[at])];
            if (draw < 0) break;
        }
        int i = left[at];
        ++search.inspected;
        if (sight.items[static_cast<std::size_t>(i)].kind == wanted.kind) {
            search.found = i;
            return search;
        }
        if (random_.Value() < ConfusionChance(likeness[static_cast<std::size_t>(i)])) {
            search.found = i;
            search.lookAlike = true;
            return search;
        }
        const SeenItem& seen = sight.items[static_cast<std::size_t>(i)];
        for (const SeenItem* earlier : recent)
            if (!noticed_ && earlier->kind == seen.kind) noticed_ = Pair{seen.kind, earlier->at, seen.at};
        recent.push_back(&seen);
        if (recent.size() > kItemsRemembered) recent.erase(recent.begin());
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return search;
}

const SeenItem* HumanModel::Near(const Sight& sight, int kind, engine::Vec2 at) {
    const SeenItem* best = nullptr;
    float bestDistance = 0;
    for (const SeenItem& item : sight.items) {
        float distance = engine::Vec2::Distance(item.at, at);
        if (item.kind == kind && distance <= item.width && (!best || distance < bestDistance)) {
            best = &item;
            bestDistance = distance;
        }
    }
    return best;
}

// A pair noticed on the way, else any item in sight, starts a pair: no
// search, a reaction and the finger's travel.
Move HumanModel::PickAny(const Sight& sight, double after) {
    Move move;
    move.seconds = after + pace_.reactionSeconds;
    const SeenItem* pick = noticed_ ? Near(sight, noticed_->kind, noticed_->first) : nullptr;
    recalled_ = pick ? noticed_ : std::nullopt;
    noticed_.reset();
    if (!pick && sight.items.empty()) return move;
    const SeenItem& item =
        pick ? *pick : sight.items[static_cast<std::size_t>(random_.IntRange(0, static_cast<int>(sight.items.size())))];
    move.key = item.key;
    move.seconds += FingerSeconds(item.at, item.width);
    return move;
}

Move HumanModel::Next(const Sight& sight) {
    // Items left on the board and none in sight (under the tray, off the
    // strip): a tip is the way on.
    const bool stuck = sight.items.empty() && sight.itemsOnBoard > 0;
    if (stuck && sight.tips > 0 && sight.tipsUsed < kMostOfEachBooster) {
        Move tip{Move::Kind::Tip};
        tip.seconds = pace_.reactionSeconds + FingerSeconds(sight.tipButton, sight.buttonWidth);
        return tip;
    }
    const bool low = ClockRunsLow(sight);
    if (low && sight.freezes > 0 && sight.freezesUsed < kMostOfEachBooster && !sight.frozen) {
        Move freeze{Move::Kind::Freeze};
        freeze.seconds = pace_.reactionSeconds + FingerSeconds(sight.freezeButton, sight.buttonWidth);
        return freeze;
    }
    if (!sight.waiting) return PickAny(sight, 0);
    if (recalled_ && recalled_->kind == sight.waiting->kind) {
        const SeenItem* twin = Near(sight, recalled_->kind, recalled_->second);
        recalled_.reset();
        if (twin) {  // one look where it was
            Move pick;
            pick.key = twin->key;
            pick.seconds = pace_.searchStartSeconds + pace_.inspectSeconds + FingerSeconds(twin->at, twin->width);
            return pick;
        }
    }
    Search search = SearchTwin(sight);
    double searched = pace_.searchStartSeconds + search.inspected * pace_.inspectSeconds;
    if (search.found >= 0) {
        const SeenItem& item = sight.items[static_cast<std::size_t>(search.found)];
        Move pick;
        pick.key = item.key;
        pick.lookAlike = search.lookAlike;
        pick.seconds = searched + FingerSeconds(item.at, item.width);
        return pick;
    }
    if (low && sight.tips > 0 && sight.tipsUsed < kMostOfEachBooster) {
        Move tip{Move::Kind::Tip};
        tip.seconds = searched + FingerSeconds(sight.tipButton, sight.buttonWidth);
        return tip;
    }
    Move restart = PickAny(sight, searched);
    restart.gaveUp = true;
    return restart;
}

}  // namespace app

// The modelled player's choices and times on hand-made sights.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "app/human_model.h"

namespace {

using app::HumanModel;
using app::Move;
using app::SeenItem;
using app::Sight;

// A likeness that reads the first letter: same letter, 0.95 alike (a
// near-identical look-alike); otherwise nothing alike.
class FirstLetter final : public app::LookAlike {
public:
    double Likeness(std::string_view a, std::string_view b) const override {
        if (a == b) return 1.0;
        return !a.empty() && !b.empty() && a.front() == b.front() ? 0.95 : 0.0;
    }
};
const FirstLetter kFirstLetter;

// `count` items of different kinds ("m100", "m101"...) in a row across the screen.
std::vector<SeenItem> Row(int count, int firstKind = 100) {
    static std::deque<std::string> names;  // the views stay valid
    std::vector<SeenItem> items;
    for (int i = 0; i < count; ++i) {
        const std::string& name = names.emplace_back("m" + std::to_string(firstKind + i));
        items.push_back({i, firstKind + i, name, {40.0f + 10.0f * static_cast<float>(i), 400}, 60});
    }
    return items;
}

Sight Waiting(std::vector<SeenItem> items, int kind, std::string_view model) {
    Sight sight;
    sight.items = std::move(items);
    sight.waiting = SeenItem{-1, kind, model, {270, 900}, 60};
    sight.clockLeft = sight.levelTime = 200;
    sight.pairsLeft = 20;
    return sight;
}

// Seconds to find the twin in sight, averaged over many players (those who
// gave up before reaching it left out).
double MeanTwinSeconds(int others) {
    double total = 0;
    int found = 0;
    constexpr int kPlayers = 400;
    for (int seed = 0; seed < kPlayers; ++seed) {
        std::vector<SeenItem> items = Row(others);
        items.push_back({others, 7, "twin", {200, 300}, 60});
        HumanModel person(app::AveragePlayer(), static_cast<std::uint64_t>(seed), kFirstLetter);
        Move move = person.Next(Waiting(items, 7, "twin"));
        if (move.key != others) continue;
        total += move.seconds;
        ++found;
    }
    EXPECT_GT(found, kPlayers * 9 / 10);
    return total / found;
}

TEST(HumanModel, SearchForTheTwinGrowsWithWhatIsInSight) {
    double few = MeanTwinSeconds(5), many = MeanTwinSeconds(60);
    const app::HumanPace pace = app::AveragePlayer();
    EXPECT_GT(few, pace.searchStartSeconds + pace.fingerStartSeconds);
    // Each unlike item is looked at with its share of the eye's pull.
    double perItem = pace.inspectSeconds * pace.guidance / (1 + pace.guidance);
    EXPECT_NEAR(many - few, 55 * perItem, 0.35);
}

TEST(HumanModel, SameSeedSameMovesAndTheSlowerPlayerIsSlower) {
    auto moves = [](const app::HumanPace& pace, std::uint64_t seed) {
        HumanModel person(pace, seed, kFirstLetter);
        std::vector<double> seconds;
        Sight empty = Waiting(Row(30), 1, "x");
        empty.waiting.reset();
        for (int i = 0; i < 20; ++i) {
            seconds.push_back(person.Next(empty).seconds);
            std::vector<SeenItem> items = Row(30);
            items.push_back({30, 1, "x", {100, 200}, 60});
            seconds.push_back(person.Next(Waiting(items, 1, "x")).seconds);
        }
        return seconds;
    };
    EXPECT_EQ(moves(app::AveragePlayer(), 9), moves(app::AveragePlayer(), 9));
    EXPECT_NE(moves(app::AveragePlayer(), 9), moves(app::AveragePlayer(), 10));
    double average = 0, slower = 0;
    for (double s : moves(app::AveragePlayer(), 3)) average += s;
    for (double s : moves(app::SlowerPlayer(), 3)) slower += s;
    EXPECT_GT(slower, 1.2 * average);
}

TEST(HumanModel, LookAlikesAreTakenForTheTwinOnlyWhenNearlyIdentical) {
    HumanModel person(app::AveragePlayer(), 1, kFirstLetter);
    EXPECT_EQ(person.ConfusionChance(HumanModel::kConfusableFrom), 0.0);
    EXPECT_EQ(person.ConfusionChance(0.3), 0.0);
    EXPECT_DOUBLE_EQ(person.ConfusionChance(1.0), app::AveragePlayer().confusion);
    EXPECT_LT(person.ConfusionChance(0.8), person.ConfusionChance(0.95));

    // Twin and one look-alike in sight: now and then the look-alike; with an
    // unlike item instead, never.
    int lookAlikes = 0, unlike = 0;
    constexpr int kTries = 2000;
    for (int seed = 0; seed < kTries; ++seed) {
        HumanModel player(app::AveragePlayer(), static_cast<std::uint64_t>(seed), kFirstLetter);
        std::vector<SeenItem> alike = {{0, 7, "tulipRed", {100, 100}, 60}, {1, 8, "tulipPink", {300, 100}, 60}};
        Move move = player.Next(Waiting(alike, 7, "tulipRed"));
        if (move.lookAlike) {
            EXPECT_EQ(move.key, 1);
            ++lookAlikes;
        }
        std::vector<SeenItem> apart = {{0, 7, "tulipRed", {100, 100}, 60}, {1, 8, "boat", {300, 100}, 60}};
        unlike += player.Next(Waiting(apart, 7, "tulipRed")).lookAlike ? 1 : 0;
    }
    // The look-alike is looked at first about half the time (its pull is
    // near the twin's), and then taken with the confusion chance at 0.95.
    double expected = 0.5 * person.ConfusionChance(0.95) * kTries;
    EXPECT_NEAR(lookAlikes, expected, 0.35 * expected);
    EXPECT_EQ(unlike, 0);
}

TEST(HumanModel, GivesUpOnAHiddenTwinAndRemembersAPairSeenOnTheWay) {
    const app::HumanPace pace = app::AveragePlayer();
    for (int seed = 0; seed < 50; ++seed) {
        // The twin of kind 7 is not in sight; the search looks at both items
        // of kind 3 before it gives up.
        std::vector<SeenItem> pair = {{0, 3, "pairA", {500, 100}, 60}, {1, 3, "pairA", {80, 700}, 60}};
        HumanModel person(pace, static_cast<std::uint64_t>(seed), kFirstLetter);
        Move move = person.Next(Waiting(pair, 7, "twin"));
        EXPECT_TRUE(move.gaveUp);
        ASSERT_GE(move.key, 0);
        // Among many others, the other one is found with a single look.
        SeenItem other = pair[static_cast<std::size_t>(1 - move.key)];
        std::vector<SeenItem> after = Row(60);
        other.key = 60;
        after.push_back(other);
        Move twin = person.Next(Waiting(after, 3, "pairA"));
        EXPECT_EQ(twin.key, 60);
        EXPECT_LT(twin.seconds, pace.searchStartSeconds + pace.inspectSeconds + 1.0);
    }
}

TEST(HumanModel, BoostersOnlyWhenTheClockRunsLow) {
    struct Case {
        double clockLeft, levelTime, played;
        int cleared, left;
        bool low;
    };
    // 4 s a pair so far.
    for (const Case& c : {Case{40, 200, 40, 10, 12, true}, Case{40, 200, 40, 10, 9, false},
                          Case{70, 400, 40, 10, 30, false},   // no warning yet
                          Case{55, 200, 40, 10, 30, false},   // more than a quarter left
                          Case{20, 200, 4, 2, 30, false}}) {  // too few pairs to know the pace
        Sight sight;
        sight.clockLeft = c.clockLeft;
        sight.levelTime = c.levelTime;
        sight.secondsPlayed = c.played;
        sight.pairsCleared = c.cleared;
        sight.pairsLeft = c.left;
        EXPECT_EQ(HumanModel::ClockRunsLow(sight), c.low) << c.clockLeft << " s left, " << c.left << " pairs";
    }

    Sight low = Waiting(Row(10), 7, "twin");  // the twin is hidden
    low.clockLeft = 30;
    low.secondsPlayed = 100;
    low.pairsCleared = 20;
    low.pairsLeft = 10;
    low.tips = low.freezes = 3;
    HumanModel person(app::AveragePlayer(), 1, kFirstLetter);
    EXPECT_EQ(person.Next(low).kind, Move::Kind::Freeze);
    low.frozen = true;  // one freeze at a time
    EXPECT_EQ(person.Next(low).kind, Move::Kind::Tip);
    low.frozen = false;
    low.freezesUsed = low.tipsUsed = HumanModel::kMostOfEachBooster;  // the rest is kept
    Move plain = person.Next(low);
    EXPECT_EQ(plain.kind, Move::Kind::Pick);
    EXPECT_TRUE(plain.gaveUp);

    // Stuck: items on the board, none in sight; a tip at once, clock or not.
    Sight stuck = Waiting({}, 7, "twin");
    stuck.itemsOnBoard = 1;
    stuck.tips = 1;
    EXPECT_EQ(person.Next(stuck).kind, Move::Kind::Tip);
    stuck.itemsOnBoard = 0;  // the pair just picked is the last: nothing to fetch
    EXPECT_EQ(person.Next(stuck).kind, Move::Kind::Pick);
}

}  // namespace

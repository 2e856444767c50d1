#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "app/look_alike.h"
#include "engine/math/vec.h"
#include "engine/random/random.h"

namespace app {

// How fast and how carefully a modelled person plays. docs/levels.md gives
// each number's source.
struct HumanPace {
    const char* name;
    double lookSeconds;          // taking in a new board before the first pick
    double reactionSeconds;      // choosing an item in sight and starting to move
    double searchStartSeconds;   // setting out to find one item's twin
    double inspectSeconds;       // each item the eye checks on the way
    double guidance;             // how much an item unlike the twin still draws the eye, 0–1
    double giveUpShare;          // a search that has looked at this share of the items in sight stops
    double fingerStartSeconds;   // finger travel (Fitts): a + b log2(distance / width + 1)
    double fingerSecondsPerBit;  // b
    double confusion;            // chance of taking a near-identical look-alike for the twin
};

HumanPace AveragePlayer();
HumanPace SlowerPlayer();

// An item the play camera shows.
struct SeenItem {
    int key = -1;  // the caller's handle for it
    int kind = -1;
    std::string_view model;  // template name, for the likeness
    engine::Vec2 at;         // screen point, pixels
    float width = 1;         // on-screen size, pixels
};

// What the player sees before a move.
struct Sight {
    std::vector<SeenItem> items;
    // The item resting alone in the tray, waiting for its twin.
    std::optional<SeenItem> waiting;
    double clockLeft = 0;      // seconds the clock shows
    double levelTime = 0;      // seconds the level began with
    double secondsPlayed = 0;  // since the level began
    int pairsLeft = 0;         // not cleared yet
    int itemsOnBoard = 0;      // in sight or not
    int pairsCleared = 0;
    int tips = 0, freezes = 0;          // boosters held
    int tipsUsed = 0, freezesUsed = 0;  // in this level so far
    bool frozen = false;                // a freeze is running
    engine::Vec2 tipButton, freezeButton;
    float buttonWidth = 1;
};

struct Move {
    enum class Kind { Pick, Tip, Freeze } kind = Kind::Pick;
    int key = -1;            // the item picked; -1: nothing in sight, look again
    double seconds = 0;      // how long the person takes until this tap lands
    bool lookAlike = false;  // a look-alike taken for the twin
    bool gaveUp = false;     // the twin is not in sight: starting a new pair
};

// The modelled person: picks any item in sight, then searches the board for
// its twin, item by item with the eye drawn to look-alikes, and gives up when
// the twin is not found. Two of a kind met within its last few looks are
// remembered: that pair is its next pick, and its twin needs no search. Its
// random choices come from its own seeded source, so the same seed and board
// give the same moves.
class HumanModel {
public:
    // The clock "runs low" once the game's last-minute warning shows (60 s).
    static constexpr double kWarningSeconds = 60;
    // Look-alikes at least this alike may be taken for the twin.
    static constexpr double kConfusableFrom = 0.6;
    // A player keeps the rest of the boosters for later levels.
    static constexpr int kMostOfEachBooster = 2;
    // Pairs cleared before the player trusts its own pace.
    static constexpr int kPairsToKnowThePace = 3;
    // Items the eye's last looks hold in memory (visual working memory).
    static constexpr std::size_t kItemsRemembered = 4;

    HumanModel(const HumanPace& pace, std::uint64_t seed, const LookAlike& likeness = DefaultLookAlike());

    const HumanPace& Pace() const { return pace_; }
    Move Next(const Sight& sight);
    // Where the finger landed last; the next move travels from here.
    void FingerAt(engine::Vec2 at) { finger_ = at; }
    // The warning shows, a quarter of the level's time or less is left, and
    // the player's own pace over the pairs so far will not last.
    static bool ClockRunsLow(const Sight& sight);
    // The chance that one look at an item this alike takes it for the twin.
    double ConfusionChance(double likeness) const;

private:
    struct Search {
        int found = -1;  // index into the sight's items
        int inspected = 0;
        bool lookAlike = false;
    };
    // Two of a kind seen in the last looks: where they lie.
    struct Pair {
        int kind;
        engine::Vec2 first, second;
    };
    Search SearchTwin(const Sight& sight);
    Move PickAny(const Sight& sight, double after);
    double FingerSeconds(engine::Vec2 to, float width) const;
    // The item in sight of that kind at that spot (items settle a little).
    static const SeenItem* Near(const Sight& sight, int kind, engine::Vec2 at);

    HumanPace pace_;
    engine::Random random_;
    const LookAlike& likeness_;
    std::optional<engine::Vec2> finger_;
    std::optional<Pair> noticed_;  // to pick next
    std::optional<Pair> recalled_;  // picked: its twin lies at `second`
};

}  // namespace app

#pragma once

#include <string>

#include "game/scene/headless_game.h"

namespace app {

// One level as the bot played it.
struct BotLevelResult {
    int level = 0;
    int amount = 0;
    int time = 0;
    bool timedOut = false;  // the clock ran out at least once (then it continued)
    bool won = false;
    double secondsUsed = 0;  // game time from the level's start to its end
    int pairsCleared = 0;

    std::string Line() const;
};

// Plays levels like a person would, through the real touch path: it looks at
// the board through the play camera, presses the screen point of an item it
// can see (the item is highlighted), lifts the finger there a frame later
// (the item is picked), and waits `pace` seconds between picks. It completes
// the pair in the tray when the partner is in sight, else starts a pair it
// can see whole, else takes whatever is on top. On a time-out it takes the
// continue.
class AutoplayBot {
public:
    AutoplayBot(game::HeadlessGame& world, double pace);
    ~AutoplayBot();

    // Plays the level the player is on, from home or from the last win.
    BotLevelResult PlayLevel();

private:
    game::ChessItem* ChooseTarget();
    bool Tappable(const game::ChessItem& item) const;
    engine::Vec2 ScreenPointOf(const game::ChessItem& item) const;
    game::ChessItem* VisiblePartnerOf(int id) const;
    void Press(engine::Vec2 at);

    game::HeadlessGame& world_;
    double pace_;
    bool started_ = false;
    bool passed_ = false;
    int passSubscription_ = 0;
};

}  // namespace app

#pragma once

#include <string>
#include <vector>

#include "app/bot_ads.h"
#include "app/bot_finger.h"
#include "app/bot_screens.h"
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
    int restarts = 0;     // failed (no coins for the continue) and played again
    int starsEarned = 0;  // credited by claiming the level-passed popup
    bool banner = false;  // the banner showed while the level played
    std::vector<std::string> events;  // chests taken and models unlocked after the win; the ads seen

    std::string Line() const;
};

// Plays levels like a person would, through the real touch path: it looks at
// the board through the play camera, presses the screen point of an item it
// can see (the item is highlighted), lifts the finger there a frame later
// (the item is picked), and waits `pace` seconds between picks. It completes
// the pair in the tray when the partner is in sight, else starts a pair it
// can see whole, else takes whatever is on top. It answers the popups as a
// player would: on a time-out it watches the video when one is offered,
// else continues for coins when it has them, else gives up (closing twice)
// and restarts; it closes an interstitial as soon as it can; after a win it answers every popup
// (see BotScreens) until the next level plays, starting it from home when the
// screens lead there.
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
    // The time-out popup: coins if it can, else the failed popup's restart.
    void AnswerTimeOut(BotLevelResult& result);
    // The passed level's popups until the next level plays.
    void ClaimAndGoOn(BotLevelResult& result);

    game::HeadlessGame& world_;
    BotFinger finger_;
    BotAds ads_;
    double pace_;
    bool passed_ = false;
    int passSubscription_ = 0;
};

}  // namespace app

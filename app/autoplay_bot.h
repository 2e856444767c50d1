#pragma once

#include <memory>

#include "app/bot_ads.h"
#include "app/bot_finger.h"
#include "app/bot_player.h"
#include "app/bot_screens.h"
#include "app/human_model.h"
#include "game/scene/headless_game.h"

namespace app {

// Plays levels through the real touch path with a player of its choice (the
// oracle or the modelled person, see BotPlayer), and answers the popups as a
// player would: on a time-out it watches the video when one is offered, else
// continues for coins when it has them, else gives up (closing twice) and
// restarts; it closes an interstitial as soon as it can; after a win it answers every popup
// (see BotScreens) until the next level plays, starting it from home when the
// screens lead there.
class AutoplayBot {
public:
    AutoplayBot(game::HeadlessGame& world, std::unique_ptr<BotPlayer> player);
    // The oracle, waiting `pace` seconds between taps.
    AutoplayBot(game::HeadlessGame& world, double pace);
    // The modelled person, its choices seeded by `seed`.
    AutoplayBot(game::HeadlessGame& world, const HumanPace& pace, std::uint64_t seed);
    ~AutoplayBot();

    // Plays the level the player is on, from home or from the last win.
    BotLevelResult PlayLevel();
    // After this many restarts of one level the bot stops trying (not won).
    void GiveUpAfterRestarts(int restarts) { mostRestarts_ = restarts; }

private:
    // The time-out popup: coins if it can, else the failed popup's restart
    // (then true: a new board).
    bool AnswerTimeOut(BotLevelResult& result);
    // The passed level's popups until the next level plays.
    void ClaimAndGoOn(BotLevelResult& result);

    game::HeadlessGame& world_;
    BotFinger finger_;
    BotAds ads_;
    std::unique_ptr<BotPlayer> player_;
    bool passed_ = false;
    int mostRestarts_ = -1;  // none: it keeps trying until the time budget runs out
    int clockAtPass_ = 0;
    int passSubscription_ = 0;
};

}  // namespace app

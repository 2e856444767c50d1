#pragma once

#include "app/bot_finger.h"
#include "app/bot_player.h"
#include "app/bot_sight.h"

namespace app {

// The fast player for speed runs: it knows the kind of every item in sight,
// so it never searches and never confuses two models. It completes the pair
// in the tray when the partner is in sight, else starts a pair it can see
// whole, else takes whatever is on top, and waits `pace` seconds after each
// tap (and for the tray to take the next).
class OraclePlayer final : public BotPlayer {
public:
    OraclePlayer(game::HeadlessGame& world, double pace) : world_(world), finger_(world), sight_(world), pace_(pace) {}

    void BeginLevel() override;
    void Move(BotLevelResult& result) override;

private:
    game::ChessItem* ChooseTarget() const;
    game::ChessItem* PartnerInSight(int id) const;

    game::HeadlessGame& world_;
    BotFinger finger_;
    BotSight sight_;
    double pace_;
};

}  // namespace app

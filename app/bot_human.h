#pragma once

#include <cstdint>
#include <vector>

#include "app/bot_finger.h"
#include "app/bot_player.h"
#include "app/bot_sight.h"
#include "app/human_model.h"
#include "engine/scene/ref.h"

namespace app {

// The modelled person at the real game: it sees what the play camera shows,
// takes the time the model says for each move, and taps through the real
// touch path and the real booster bar.
class HumanPlayer final : public BotPlayer {
public:
    HumanPlayer(game::HeadlessGame& world, const HumanPace& pace, std::uint64_t seed)
        : world_(world), finger_(world), sight_(world), model_(pace, seed) {}

    void BeginLevel() override;
    void Move(BotLevelResult& result) override;

private:
    Sight Look();
    // 1 when the booster was used (its count went down).
    int PressButton(engine::SceneObject& button, const std::int32_t& count);

    game::HeadlessGame& world_;
    BotFinger finger_;
    BotSight sight_;
    HumanModel model_;
    std::vector<engine::Ref<game::ChessItem>> seen_;  // the last look's items, by key
    double begin_ = 0;
    int pairsAtBegin_ = 0;
    int tipsUsed_ = 0, freezesUsed_ = 0;  // this level
};

}  // namespace app

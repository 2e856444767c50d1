#pragma once

#include "game/data/global_config.h"
#include "game/props/prop_manager.h"
#include "tests/game/scene/game_fixture.h"

namespace game::testing {

// A level from 4 on, where boards may carry prop pairs once the remote
// setting allows them.
class PropsFixture : public GameFixture {
protected:
    void Begin(int level = 5) {
        Launch(level);
        StartLevel();
        Settle();
    }
    // Restarts until the board carries at least one prop pair.
    void BeginWithProps(int level = 5) {
        Launch(level);
        GlobalConfig::GetGameConfig().has_special_item = true;
        StartLevel();
        for (int tries = 0; tries < 40 && PropItems().empty(); ++tries) Manager().GameRestart();
        ASSERT_FALSE(PropItems().empty());
        Settle();
    }
    std::vector<ChessItem*> PropItems() {
        std::vector<ChessItem*> out;
        for (const auto& item : Board().allChess)
            if (item && item->propType != PropType::None) out.push_back(item.Get());
        return out;
    }
    GamePropManager& Props() { return *Play().gameProp; }
    // Puts a whole pair into the tray, as taps do.
    void PickPair(int kind) {
        std::vector<ChessItem*> pair = KindOnBoard(kind);
        ASSERT_EQ(pair.size(), 2u);
        Play().AddChess(*pair[0]);
        Seconds(0.35);
        Play().AddChess(*pair[1]);
    }
};

}  // namespace game::testing

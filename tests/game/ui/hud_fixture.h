#pragma once

#include <string>

#include "engine/ui/rect_transform.h"
#include "game/data/level_data_manager.h"
#include "game/ui/game_play_ui.h"
#include "tests/game/scene/game_fixture.h"

namespace game::testing {

// A level with the HUD; pairs are put into the tray as quick taps would.
class HudFixture : public GameFixture {
protected:
    GamePlayUI& Hud() { return *Play().gamePlayUI; }
    // Stars on their way to the counter.
    int FlyingStars() {
        int n = 0;
        for (engine::Transform* child : Hud().GetTransform().Children())
            n += child->GetObject().Name().starts_with("StarTemplate") && child->GetObject().ActiveSelf();
        return n;
    }
    int ShownStars() { return std::stoi(Hud().starText->text); }
    // The first level from `from` on whose row is (or is not) hard.
    int LevelWhereHardIs(bool hard, int from = 3) {
        const auto& rows = LevelDataManager::Instance().models;
        for (int level = from; level <= static_cast<int>(rows.size()); ++level)
            if (rows[level - 1].hard == hard) return level;
        return -1;
    }
    // Both items of a kind into the tray, then frame by frame until the pair
    // has cleared; the combo multiplier is set so that the clear pays
    // `stars` combo stars (at least one: every clear adds to the combo).
    void ClearWithStars(int kind, int stars) {
        std::vector<ChessItem*> pair = KindOnBoard(kind);
        ASSERT_EQ(pair.size(), 2u);
        Play().AddChess(*pair[0]);
        Seconds(0.35);
        Timer().comboRate = stars;  // the clear adds one
        Play().AddChess(*pair[1]);
        const int clears = Hud().animID;
        for (int frame = 0; frame < 120 && Hud().animID == clears; ++frame) Frames(1);
        ASSERT_EQ(Hud().animID, clears + 1);
    }
    // Every pair but the last, one by one with no combo running.
    void ClearAllButLastPair() {
        int amount = Play().levelData.amount;
        for (int kind = 0; kind + 1 < amount; ++kind) {
            ClearWithStars(kind, 1);
            Seconds(1.2);
        }
    }
};

}  // namespace game::testing

#pragma once

#include <gtest/gtest.h>

#include "engine/input/pointer_input.h"
#include "game/data/coins_manager.h"
#include "game/data/game_user_data.h"
#include "game/ui/buy_prop.h"
#include "game/ui/prop_btn_list.h"
#include "tests/game/scene/game_fixture.h"

namespace game::testing {

// A level with the booster bar; presses are finger taps on its buttons.
class BoosterFixture : public GameFixture {
protected:
    void Begin(int level = 4) {
        Launch(level);
        StartLevel();
        Settle();
    }
    PropBtnList& Bar() { return *Play().gamePlayUI->currentBtnList; }
    UserData& Counts() { return GameUserData::instance().data; }
    CoinsManager& Coins() { return CoinsManager::Instance(); }

    void TapTip() { TapWidget(*Bar().tipBtn); }
    void TapFreeze() { TapWidget(*Bar().freezeBtn); }
    void TapRecall() { TapWidget(*Bar().recallBtn); }

    // The open purchase popup, if any.
    BuyProp* Offer() {
        for (const auto& popup : Popups().currentScalePopList)
            if (popup)
                if (auto* offer = popup->GetComponent<BuyProp>()) return offer;
        return nullptr;
    }
};

}  // namespace game::testing

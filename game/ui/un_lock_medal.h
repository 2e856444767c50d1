#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

// The level-cleared popup: home, or on to the next level. With a chest
// waiting, both ways lead home, where it is opened.
class UnLockMedal : public engine::Component {
public:
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> HomeButton;
    engine::Ref<engine::Button> NextLevelButton;
    engine::Ref<engine::Text> text;
    bool isOpenTreasure = false;

    void OnStart() override;
    void OnDestroy() override;

    void Close();
    void IsTreasure();
    void OnNextLevelClick();
};

}  // namespace game

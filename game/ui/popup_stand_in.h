#pragma once

#include "engine/scene/component.h"
#include "game/util/extension_method.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"

namespace game {

// The way out of a popup whose contents come later: its one button, or for
// an animation that closes itself, a delay. It does what the finished
// popup's way out will do, so that play can go on through it.
class PopupStandIn : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    void (*press)() = nullptr;
    float closeAfter = -1;  // seconds; without a button

    void OnCreate() override {
        if (button && press) button->onClick.push_back(press);
    }
    void OnStart() override {
        if (!button && press && closeAfter >= 0) ExtensionMethod::MyInvoke(*this, closeAfter, press);
    }
};

}  // namespace game

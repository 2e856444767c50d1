#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"

namespace game {

// The tip about the coin levels; OK remembers that it was seen.
class CoinsLevelTip : public engine::Component {
public:
    static constexpr std::string_view firstCoinKey = "FirstCoin";

    engine::Ref<engine::Button> okbutton;

    void OnCreate() override;

    void Click();
};

}  // namespace game

#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace game {

// The rating prompt's close: the piggy-bank animation after it when asked,
// then the action the level-end sequence left for it. The rest of the prompt
// (stars, mail, store page) comes with the settings screen.
class TakeScore : public engine::Component {
public:
    static inline std::function<void()> OnCloseAction;
    bool isShopPig = false;

    void OnDestroy() override;
};

}  // namespace game

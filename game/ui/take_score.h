#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace game {

// The rating prompt: one to five stars, submitted once one is chosen; five
// open the game's store page. When it closes it can hand on to the
// piggy-bank animation, then runs the action the level-end sequence left.
class TakeScore : public engine::Component {
public:
    static constexpr int kStars = 5;
    static inline std::function<void()> OnCloseAction;

    std::array<engine::Ref<engine::Button>, kStars> starButtons;
    std::array<engine::Ref<engine::Image>, kStars> starImages;  // the filled stars
    std::int32_t selectIndex = -1;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> submitButton;
    bool isShopPig = true;

    void ShowPigAtEnd(bool value) { isShopPig = value; }

    void OnCreate() override;
    void OnDestroy() override;
    void OnButtonClick(int index);
    void OnSubmitClick();
};

}  // namespace game

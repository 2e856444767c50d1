#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

// The bare next-level screen: the cleared level, the model-unlock bar, and
// home or on. With a chest waiting, "next" leads home, where it is opened.
class NextLevel : public engine::Component {
public:
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Image> slider;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::Button> nextButton;

    void OnUpdate() override;
    void OnDestroy() override;

    // value: the model-unlock progress, 0–1.
    void ShowSlider(float value);
    void GoToHome();
    void GoToNextLevel();

    // Both forms leave the same ways.
    static void LeaveHome();
    static void LeaveToNextLevel();
};

}  // namespace game

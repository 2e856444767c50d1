#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

// The model-unlock progress popup: once it has faded in, the bar fills up
// from where it last stood, then the new models are shown.
class ShowSlider : public engine::Component {
public:
    static constexpr float kShownAlpha = 0.95f;
    static constexpr float kFillSeconds = 1.0f;

    engine::Ref<engine::Text> progress;
    engine::Ref<engine::Image> progressSlider;

    void OnUpdate() override;

    // action: what follows the full bar; may be empty.
    void MoveSlider(std::function<void()> action);
    engine::Routine InvokeMove(std::function<void()> action);
};

}  // namespace game

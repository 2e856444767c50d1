#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/shadow.h"

namespace game {

// A floating amount: it grows in, rises 300 units and fades out, then is
// gone; its outline fades with it, at a third of its opacity.
class GoldText : public engine::Component {
public:
    static constexpr float kRise = 300;

    engine::Ref<engine::Outline> outline;
    engine::Ref<engine::CanvasGroup> c;

    void OnStart() override;
    // After the tweens, so the outline fades in the same frame.
    void OnLateUpdate() override;
};

}  // namespace game

#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace game {

// Makes a button's click audible, unless switched off for that button.
class ButtonAudioListener : public engine::Component,
                            public engine::IPointerDownHandler,
                            public engine::IPointerClickHandler,
                            public engine::IPointerUpHandler {
public:
    bool isActive = true;

    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerClick(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;

    // Gives every button of the scene that has none a listener.
    static void AutoAddButtonAudioListener(engine::Scene& scene);

private:
    bool _isActive = true;  // isActive as it was when the pointer went down
};

}  // namespace game

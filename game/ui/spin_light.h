#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/image.h"

namespace game {

// A light of two pictures, one lit at a time. A template that wants it to
// blink gives it an interval; nothing else in the game switches it.
class SpinLight : public engine::Component {
public:
    enum class LightState : std::int32_t { open = 0, close = 1 };

    LightState lightState = LightState::open;
    engine::Ref<engine::Image> open;
    engine::Ref<engine::Image> close;
    float blinkSeconds = 0;  // 0: never by itself

    void OnStart() override;
    // open lit for the open state, close for the close state.
    void ResetState();
    void ChangeLight();
    void ShowMedal() { ResetState(); }

private:
    engine::Routine Blink();
};

}  // namespace game

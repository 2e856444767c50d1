/*
 * Shows the picture that lightState names, then swaps the two at each interval if one is set. A
 * swap leaves lightState alone, so ResetState goes back to the configured picture.
 */
#include "game/ui/spin_light.h"

namespace game {

void SpinLight::OnStart() {
    ResetState();
    if (blinkSeconds > 0) StartRoutine(Blink());
}

void SpinLight::ResetState() {
    const bool lit = lightState == LightState::open;
    if (open) open->SetEnabled(lit);
    if (close) close->SetEnabled(!lit);
}

void SpinLight::ChangeLight() {
    if (open) open->SetEnabled(!open->Enabled());
    if (close) close->SetEnabled(!close->Enabled());
}

engine::Routine SpinLight::Blink() {
    while (true) {
        co_await engine::WaitSeconds(blinkSeconds);
        ChangeLight();
    }
}

}  // namespace game

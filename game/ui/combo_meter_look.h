#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/props/game_timer_manager.h"

namespace game {

// The combo meter's look as the multiplier climbs: each step pops the "xN"
// label, warms the bar's colour (gold, then orange, then red) and rings a
// chime a little higher than the last, so a long combo sounds like one.
class ComboMeterLook : public engine::Component {
public:
    static constexpr float kPitchStep = 0.08f;  // per multiplier step above x2
    static constexpr float kHighestPitch = 1.8f;

    engine::Ref<GameTimerManager> timer;
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::Text> label;

    void OnUpdate() override;
    // The chime's pitch for a multiplier.
    static float PitchFor(int rate);
    // The bar's colour for a multiplier.
    static engine::Color ColorFor(int rate);

private:
    std::int32_t shownRate_ = 1;
};

}  // namespace game

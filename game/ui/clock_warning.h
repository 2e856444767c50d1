#pragma once

#include <cstdint>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/text.h"
#include "game/props/game_timer_manager.h"

namespace game {

// The last ten seconds of a level: the clock turns red and, at every second
// that goes, pulses and ticks; with more time on it (a continue) it is
// white again.
class ClockWarning : public engine::Component {
public:
    static constexpr std::int32_t kLastSeconds = 10;
    static constexpr engine::Color kWarningColor{0.96f, 0.26f, 0.22f, 1};

    engine::Ref<GameTimerManager> timer;
    engine::Ref<engine::Text> clock;

    void OnUpdate() override;
    bool Warning() const { return warning_; }

private:
    std::int32_t shownTime_ = -1;
    bool warning_ = false;
    engine::Color calmColor_ = engine::Color::White();
};

}  // namespace game

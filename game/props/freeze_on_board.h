#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "game/props/game_timer_manager.h"

namespace game {

// A running clock freeze shown on the board itself, not only in the header:
// snow falls over the items in the 3D picture and a frost veils the picture,
// for as long as the freeze holds, and they go when it ends (or the level does).
class FreezeOnBoard : public engine::Component {
public:
    static constexpr float kFrostAlpha = 0.22f;
    static constexpr float kFadeSeconds = 0.4f;

    engine::Ref<GameTimerManager> timer;
    engine::Ref<engine::ParticleSystem> snow;
    engine::Ref<engine::Image> frost;

    void OnUpdate() override;
    bool Showing() const { return showing_; }

private:
    bool showing_ = false;
};

}  // namespace game

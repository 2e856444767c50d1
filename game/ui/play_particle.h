#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// The level-complete moment: every particle system among this object's
// children (found when it is first enabled) played together, and the banner
// that pops up over them and fades away.
class PlayParticle : public engine::Component {
public:
    static constexpr float kBannerSeconds = 1.6f;  // on the screen, before it fades

    std::vector<engine::Ref<engine::ParticleSystem>> pars;
    engine::Ref<engine::SceneObject> banner;  // with a canvas group; hidden between wins

    void OnEnable() override;
    void PlayParticleSystem();
    void StopParticleSystem();
};

}  // namespace game

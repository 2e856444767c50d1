#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// The win particles: every particle system among this object's children,
// found when it is first enabled, played together.
class PlayParticle : public engine::Component {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> pars;

    void OnEnable() override;
    void PlayParticleSystem();
    void StopParticleSystem();
};

}  // namespace game

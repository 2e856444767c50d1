#include "game/ui/play_particle.h"

#include "engine/scene/scene_object.h"

namespace game {

void PlayParticle::OnEnable() {
    if (!pars.empty()) return;
    for (engine::ParticleSystem* system : GetObject().GetComponentsInChildren<engine::ParticleSystem>(true))
        pars.push_back(system);
}

void PlayParticle::PlayParticleSystem() {
    for (const auto& system : pars)
        if (system) system->Play();
}

void PlayParticle::StopParticleSystem() {
    for (const auto& system : pars)
        if (system) system->Stop(true);
}

}  // namespace game

/*
 * The particle systems are gathered on enable and then played or stopped as one group. Playing
 * also resets the banner and starts its pop and its delayed fade, after which it hides itself.
 */
#include "game/ui/play_particle.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "game/ui/widget_tweens.h"
#include "game/util/extension_method.h"

namespace game {

void PlayParticle::OnEnable() {
    // The list is kept across later enables; searching again would add each system twice.
    if (!pars.empty()) return;
    for (engine::ParticleSystem* system : GetObject().GetComponentsInChildren<engine::ParticleSystem>(true))
        pars.push_back(system);
}

void PlayParticle::PlayParticleSystem() {
    for (const auto& system : pars)
        if (system) system->Play();
    if (!banner) return;
    engine::Transform& t = banner->GetTransform();
    auto* group = banner->GetComponent<engine::CanvasGroup>();
    engine::Tweens::Kill(t);
    banner->SetActive(true);
    if (auto* words = banner->GetComponentInChildren<engine::Text>()) {
        words->text = "Level Complete!";
        ExtensionMethod::Text_ChangeLanguage(*words);
    }
    t.SetLocalScale({0.3f, 0.3f, 1});
    engine::Tweens::Scale(t, engine::Vec3{1, 1, 1}, 0.35f).SetEase(engine::Ease::OutBack).SetUpdate(true);
    // Without a canvas group there is no fade, and the banner stays until StopParticleSystem.
    if (!group) return;
    // Ends a fade left from an earlier play, which would otherwise pull the alpha down again. The
    // new one hides the banner after 1.6 + 0.4 = 2 s.
    engine::Tweens::Kill(*group);
    group->alpha = 1;
    engine::Ref<engine::SceneObject> shown = banner;
    DoFade(*group, 0, 0.4f).SetDelay(kBannerSeconds).SetUpdate(true).OnComplete([shown] {
        if (shown) shown->SetActive(false);
    });
}

void PlayParticle::StopParticleSystem() {
    for (const auto& system : pars)
        if (system) system->Stop(true);
    if (banner) banner->SetActive(false);
}

}  // namespace game

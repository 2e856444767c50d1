/*
 * Plays a one-second burst with the child objects as its pieces. The first enable that finds
 * children records each one with its local position and hides it. A play stops whatever still
 * runs, puts the pieces at the centre and tweens them outwards. The two lists share their indices,
 * so they must grow together.
 */
#include "game/ui/play_particle.h"

#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "game/ui/widget_tweens.h"

namespace game {

void PlayParticle::OnEnable() {
    // Recording again on a later enable would list the pieces twice, with positions perhaps read
    // in mid-flight.
    if (!pars.empty()) return;
    for (engine::Transform* child : GetTransform().Children()) {
        pars.push_back(&child->GetObject());
        ends_.push_back(child->LocalPosition());
        child->GetObject().SetActive(false);
    }
}

void PlayParticle::PlayParticleSystem() {
    StopParticleSystem();
    for (std::size_t i = 0; i < pars.size(); ++i) {
        engine::SceneObject* piece = pars[i].Get();
        if (!piece) continue;
        engine::Transform& t = piece->GetTransform();
        t.SetLocalPosition({0, 0, 0});
        t.SetLocalScale({0.4f, 0.4f, 1});
        piece->SetActive(true);
        engine::Tweens::LocalMove(t, ends_[i], kBurstSeconds).SetEase(engine::Ease::OutCubic).SetUpdate(true);
        engine::Tweens::Scale(t, 1.0f, kBurstSeconds * 0.5f).SetEase(engine::Ease::OutBack).SetUpdate(true);
        engine::Tweens::LocalRotate(t, {0, 0, i % 2 ? 200.0f : -200.0f}, kBurstSeconds).SetUpdate(true);
        if (auto* graphic = piece->GetComponent<engine::Graphic>()) {
            engine::Color c = graphic->color;
            // The last burst may have left the alpha at 0.
            graphic->color = {c.r, c.g, c.b, 1};
            // Waits 0.6 s and fades for 0.4 s, so the fade ends together with the flight at 1 s.
            DoFade(*graphic, 0, kBurstSeconds * 0.4f).SetDelay(kBurstSeconds * 0.6f).SetUpdate(true).OnComplete(
                [piece = engine::Ref<engine::SceneObject>(piece)] {
                    if (piece) piece->SetActive(false);
                });
        }
    }
}

void PlayParticle::StopParticleSystem() {
    for (const auto& piece : pars) {
        if (!piece) continue;
        engine::Tweens::Kill(piece->GetTransform());
        if (auto* graphic = piece->GetComponent<engine::Graphic>()) engine::Tweens::Kill(*graphic);
        piece->SetActive(false);
    }
}

}  // namespace game

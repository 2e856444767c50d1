/*
 * Flies a reward icon through chained engine tweens, each stage started from the completion
 * callback of the one before. Start brings the icon to local zero, then its callback picks Land
 * when there is a target or FadeAway when there is none, and both end by destroying the icon. Icon
 * and target are held as engine refs and tested again in the callbacks, because either may have
 * gone while a tween ran.
 */
#include "game/props/reward_icon_flight.h"

#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/game_play.h"

namespace game {

namespace {

float RectWidth(engine::Transform& t) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&t);
    // A transform that is not a RectTransform counts as width 0, which LandingScale answers with a
    // plain scale of 1 when it is the icon's.
    return rect ? rect->Rect().width : 0;
}

// The size the icon lands at: a little larger than its target.
float LandingScale(engine::Transform& icon, engine::Transform& target) {
    float own = RectWidth(icon);
    // A 200-wide icon on a 100-wide target lands at 100 / 200 + 0.1 = 0.6.
    return own > 0 ? RectWidth(target) / own + 0.1f : 1.0f;
}

void Land(engine::Ref<engine::SceneObject> icon, engine::Ref<engine::Transform> target, std::function<void()> reward) {
    engine::Transform& t = icon->GetTransform();
    // Scale and move share the same pause and length, so they end together, 0.3 + 0.6 = 0.9 after
    // the centre is reached.
    engine::Tweens::Scale(t, LandingScale(t, *target), RewardIconFlight::kToTarget).SetDelay(RewardIconFlight::kPause);
    engine::Tweens::Move(t, target->Position(), RewardIconFlight::kToTarget)
        .SetDelay(RewardIconFlight::kPause)
        .SetEase(engine::Ease::InBack)
        .OnComplete([icon, target, reward = std::move(reward)] {
            // Called ahead of the icon check, so an icon that has gone does not hold back the
            // reward here.
            reward();
            if (!icon) return;
            engine::Tweens::Kill(icon->GetTransform());
            if (target) GamePlay::Instance().CommonShakeObj(target->GetObject());
            icon->GetScene().Destroy(*icon);
        });
}

void FadeAway(engine::Ref<engine::SceneObject> icon) {
    engine::Tweens::Scale(icon->GetTransform(), RewardIconFlight::kFadeScale, RewardIconFlight::kFade);
    auto* image = icon->GetComponentInChildren<engine::Image>(true);
    // With no image there is no fade whose completion could destroy the icon, so it goes at once.
    if (!image) {
        icon->GetScene().Destroy(*icon);
        return;
    }
    engine::UiTweens::Fade(*image, 0, RewardIconFlight::kFade).OnComplete([icon] {
        if (icon) icon->GetScene().Destroy(*icon);
    });
}

}  // namespace

void RewardIconFlight::Start(engine::SceneObject& icon, engine::Transform* target, engine::Vec3 pos,
                             std::function<void()> reward) {
    engine::Transform& t = icon.GetTransform();
    t.SetLocalPosition(pos);
    t.SetLocalScale({kStartScale, kStartScale, kStartScale});
    engine::Tweens::LocalMove(t, {0, 0, 0}, kToCentre);
    engine::Ref<engine::SceneObject> held = &icon;
    engine::Ref<engine::Transform> aim = target;
    // The move and this scale take equally long, so one callback is enough to continue from the
    // centre.
    engine::Tweens::Scale(t, kCentreScale, kToCentre).OnComplete([held, aim, reward = std::move(reward)] {
        if (!held) return;
        if (aim)
            Land(held, aim, reward);
        else
            FadeAway(held);
    });
}

}  // namespace game

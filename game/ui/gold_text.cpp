/*
 * Builds one tween sequence at the start that scales, lifts and fades the label and finally
 * destroys it, while the late update carries the group's alpha over to the outline.
 */
#include "game/ui/gold_text.h"

#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "game/ui/widget_tweens.h"

namespace game {

void GoldText::OnStart() {
    outline = GetComponent<engine::Outline>();
    c = GetComponent<engine::CanvasGroup>();
    engine::Transform& t = GetTransform();
    engine::Vec3 rest = t.LocalPosition();
    engine::Sequence rise = engine::Tweens::NewSequence();
    rise.Append(engine::Tweens::Scale(t, 1.0f, 0.2f))
        .Append(engine::Tweens::LocalMove(t, {rest.x, kRise, rest.z}, 1.5f).SetEase(engine::Ease::InSine));
    engine::Ref<engine::SceneObject> self = &GetObject();
    // The rise spans 0.2 to 1.7 s, so the fade at 1.3 s begins while the label is still moving.
    if (c)
        rise.Insert(1.3f, DoFade(*c, 0, 0.2f)).InsertCallback(1.5f, [self] {
            if (self) self->GetScene().Destroy(*self);
        });
}

void GoldText::OnLateUpdate() {
    if (outline && c) outline->effectColor = {0, 0, 0, c->alpha / 3};
}

}  // namespace game

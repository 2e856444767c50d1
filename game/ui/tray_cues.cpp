/*
 * Plays the tray's cue whenever BaseBufferManager reports an item sent back. The subscription
 * lasts from enable to disable, and the flag it delivers picks either the recall sound and puff or
 * the wrong-pair sound and animated mark.
 */
#include "game/ui/tray_cues.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "game/core/base_buffer_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/cue_clips.h"
#include "game/ui/widget_tweens.h"

namespace game {

void TrayCues::OnEnable() {
    engine::Ref<TrayCues> self = this;
    subscription_ = BaseBufferManager::OnSentBack.Add([self](bool wrongPair) {
        if (self) self->OnSentBack(wrongPair);
    });
}

void TrayCues::OnDisable() { BaseBufferManager::OnSentBack.Remove(subscription_); }

void TrayCues::OnSentBack(bool wrongPair) {
    if (!wrongPair) {
        AudioManager::PlaySound(CueClips::Get().recallItem, 1);
        if (recallPuff) recallPuff->Play();
        return;
    }
    AudioManager::PlaySound(CueClips::Get().wrongPair, 1);
    if (!wrongMark) return;
    engine::Image& mark = *wrongMark;
    engine::Transform& t = mark.GetTransform();
    // A second wrong pair can come while the first mark is still fading. Scale runs on the
    // transform and fade on the image, so both are killed before the start values are set;
    // otherwise the old tweens would keep changing them.
    engine::Tweens::Kill(t);
    engine::Tweens::Kill(mark);
    mark.GetObject().SetActive(true);
    mark.color.a = 1;
    t.SetLocalScale({0.5f, 0.5f, 1});
    engine::Tweens::Scale(t, engine::Vec3{1, 1, 1}, 0.2f).SetEase(engine::Ease::OutBack);
    engine::Ref<engine::SceneObject> shown = &mark.GetObject();
    // The mark pops for 0.2 s, holds until 0.35 s, then fades and is hidden at 0.65 s.
    DoFade(mark, 0, 0.3f).SetDelay(0.35f).OnComplete([shown] {
        if (shown) shown->SetActive(false);
    });
}

}  // namespace game

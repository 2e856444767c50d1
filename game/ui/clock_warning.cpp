/*
 * Acts only when the timer's leftTime differs from the value seen last: crossing kLastSeconds
 * swaps the clock's colour, and a drop during play also pulses and ticks.
 */
#include "game/ui/clock_warning.h"

#include "engine/tween/tweens.h"
#include "game/core/game_play.h"
#include "game/services/audio_manager.h"
#include "game/services/cue_clips.h"

namespace game {

void ClockWarning::OnUpdate() {
    if (!timer || !clock) return;
    const std::int32_t left = timer->leftTime;
    if (left == shownTime_) return;
    // shownTime_ starts at -1, so a first reading of 10 reddens the clock without a tick, while a
    // step from 11 to 10 does both.
    const bool counting = left < shownTime_ && GamePlay::Instance().isPlaying;
    shownTime_ = left;
    const bool warning = left <= kLastSeconds;
    if (warning != warning_) {
        if (!warning_) calmColor_ = clock->color;
        clock->color = warning ? kWarningColor : calmColor_;
        warning_ = warning;
    }
    if (!warning || !counting || left < 1) return;
    AudioManager::PlaySound(CueClips::Get().clockTick, 0.8f);
    engine::Transform& t = clock->GetTransform();
    engine::Tweens::Kill(t);
    t.SetLocalScale({1.3f, 1.3f, 1});
    engine::Tweens::Scale(t, engine::Vec3{1, 1, 1}, 0.35f).SetEase(engine::Ease::OutCubic);
}

}  // namespace game

/*
 * Watches the timer's comboRate and restyles the meter only when it changes; a rise to 2 or more
 * also chimes and pops the label, while a drop just recolours the bar.
 */
#include "game/ui/combo_meter_look.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "game/art/palette.h"
#include "game/services/audio_manager.h"
#include "game/services/cue_clips.h"

namespace game {

float ComboMeterLook::PitchFor(int rate) {
    // x2 and below play at 1, x5 at 1 + 0.08 * 3 = 1.24, and from x12 on the cap of 1.8 holds.
    return std::min(kHighestPitch, 1 + kPitchStep * static_cast<float>(std::max(rate - 2, 0)));
}

engine::Color ComboMeterLook::ColorFor(int rate) {
    namespace palette = art::palette;
    if (rate <= 3) return palette::kGold;
    // x4 is halfway between the two colours and x5 is fully kAccent, where the next blend starts;
    // that one reaches kDangerButton at x8.
    if (rate <= 5) return engine::Color::Lerp(palette::kGold, palette::kAccent, static_cast<float>(rate - 3) / 2);
    return engine::Color::Lerp(palette::kAccent, palette::kDangerButton, static_cast<float>(rate - 5) / 3);
}

void ComboMeterLook::OnUpdate() {
    if (!timer) return;
    const std::int32_t rate = timer->comboRate;
    if (rate == shownRate_) return;
    if (rate > shownRate_ && rate >= 2) {
        AudioManager::PlaySoundPitch(CueClips::Get().comboStep, PitchFor(rate), 0.8f);
        if (label) {
            engine::Transform& t = label->GetTransform();
            engine::Tweens::Kill(t);
            t.SetLocalScale({1.45f, 1.45f, 1});
            engine::Tweens::Scale(t, engine::Vec3{1, 1, 1}, 0.25f).SetEase(engine::Ease::OutBack);
        }
    }
    shownRate_ = rate;
    if (fill) fill->color = ColorFor(rate);
}

}  // namespace game

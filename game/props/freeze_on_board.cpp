/*
 * Polls the timer on every update but acts only when the frozen state flips, so each fade starts
 * once per change.
 */
#include "game/props/freeze_on_board.h"

#include "game/core/game_play.h"
#include "game/ui/widget_tweens.h"

namespace game {

void FreezeOnBoard::OnUpdate() {
    const bool frozen = timer && timer->freezeLeftTime > 0 && GamePlay::Instance().isPlaying;
    if (frozen == showing_) return;
    showing_ = frozen;
    if (snow) {
        if (frozen)
            snow->Play();
        else
            snow->Stop(false);  // the flakes in the air fall on
    }
    if (frost) {
        // Ends a fade still running, so two never pull at the alpha.
        engine::Tweens::Kill(*frost);
        DoFade(*frost, frozen ? kFrostAlpha : 0.0f, kFadeSeconds);
    }
}

}  // namespace game

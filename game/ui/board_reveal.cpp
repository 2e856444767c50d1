/*
 * Compares the home screen's active state with the last one seen and fades the picture only on a
 * change; the first update sets the alpha outright.
 */
#include "game/ui/board_reveal.h"

#include "game/ui/widget_tweens.h"

namespace game {

void BoardReveal::OnUpdate() {
    if (!picture) return;
    const bool show = !(home && home->ActiveInHierarchy());
    if (started_ && show == shown_) return;
    engine::Tweens::Kill(*picture);
    if (!started_) {
        picture->color.a = show ? 1.0f : 0.0f;
    } else {
        DoFade(*picture, show ? 1.0f : 0.0f, show ? kRevealSeconds : kHideSeconds).SetUpdate(true);
    }
    started_ = true;
    shown_ = show;
}

}  // namespace game

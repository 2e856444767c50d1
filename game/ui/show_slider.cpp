/*
 * Animates the unlock bar from its stored fill to full, then runs the caller's action and closes
 * the popup. MoveSlider sets the starting fill and starts a routine that waits for the fade-in;
 * the routine starts the fill tween, whose completion calls Filled. Meanwhile OnUpdate writes the
 * percentage from the bar's current fill.
 */
#include "game/ui/show_slider.h"

#include <sstream>
#include <utility>

#include "engine/log/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "game/core/game_manager.h"
#include "game/ui/model_unlock_bar.h"
#include "game/ui/pop_up_manager.h"
#include "game/ui/widget_tweens.h"

namespace game {

namespace {

// The group is complete: it starts over, and the popup makes way for what follows.
void Filled(const std::function<void()>& action) {
    ModelUnlockBar::lastValues(0);
    if (action) action();
    if (PopUpManager* popups = GameManager::Instance().popUpManager.Get()) popups->CloseShowSlider();
}

}  // namespace

void ShowSlider::OnUpdate() {
    if (progress && progressSlider) progress->text = ModelUnlockBar::PercentText(progressSlider->fillAmount);
}

void ShowSlider::MoveSlider(std::function<void()> action) {
    std::ostringstream line;
    line << "modelLastValue:" << ModelUnlockBar::lastValues();
    engine::Log::Info(line.str());
    // Set before the wait, so the popup already fades in with the old fill.
    if (progressSlider) progressSlider->fillAmount = ModelUnlockBar::lastValues();
    StartRoutine(InvokeMove(std::move(action)));
}

engine::Routine ShowSlider::InvokeMove(std::function<void()> action) {
    // The popup's own group, faded in by its show.
    const auto* group = GetObject().GetComponentInParent<engine::CanvasGroup>();
    while (group && group->alpha <= kShownAlpha) co_await engine::NextFrame();
    // Without a bar there is no tween to wait for, so the action runs at once.
    if (!progressSlider) {
        Filled(action);
        co_return;
    }
    DoFillAmount(*progressSlider, 1, kFillSeconds).SetUpdate(true).OnComplete([action] { Filled(action); });
}

}  // namespace game

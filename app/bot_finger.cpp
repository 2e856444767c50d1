/*
 * Turns the bot's actions into pointer events and frames of the headless world, and finds popups
 * in the popup manager's list. An event is only queued when pushed; the frames run afterwards let
 * the game react to it.
 */
#include "app/bot_finger.h"

#include "engine/input/pointer_input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace app {

void BotFinger::Press(engine::Vec2 at) {
    engine::PointerInput::Push({engine::PointerEvent::Kind::Down, 0, at});
    world_.driver.RunFrames(1);
    // The lift is only queued here. It needs a further frame, which Tap runs itself and other
    // callers get from Wait.
    engine::PointerInput::Push({engine::PointerEvent::Kind::Up, 0, at});
}

void BotFinger::Tap(engine::SceneObject& widget) {
    auto corners = static_cast<engine::RectTransform&>(widget.GetTransform()).WorldCorners();
    // Corners 0 and 2 lie diagonally opposite: (100, 200) and (300, 260) give the middle (200,
    // 230).
    engine::Vec3 middle = (corners[0] + corners[2]) * 0.5f;
    Press({middle.x, middle.y});
    world_.driver.RunFrames(1);
}

void BotFinger::Wait(double seconds) { world_.driver.RunSeconds(seconds); }

engine::SceneObject* BotFinger::OpenPopup(std::string_view name) const {
    for (const auto& popup : world_.game.manager->popUpManager->currentPopList)
        if (popup && popup->Name() == name) return popup.Get();
    return nullptr;
}

engine::SceneObject* BotFinger::NewestPopup() const {
    const auto& open = world_.game.manager->popUpManager->currentPopList;
    // Searched from the back, where the latest entries are, skipping empty and inactive ones.
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (*it && (*it)->ActiveSelf()) {
            // Fully shown: neither fading in nor on its way out.
            const auto* group = (*it)->GetComponent<engine::CanvasGroup>();
            // A popup without a group cannot fade and counts as fully shown.
            if (!group || group->alpha >= 0.99f) return it->Get();
        }
    return nullptr;
}

}  // namespace app

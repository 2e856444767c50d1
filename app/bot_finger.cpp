/*
 * Turns the bot's taps into pointer events and its waits into driver frames, and reads the
 * manager's popup list to tell what is open. Game time moves only while the driver runs, so every
 * wait here is also what lets the game react.
 */
#include "app/bot_finger.h"

#include "engine/input/pointer_input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace app {

void BotFinger::Press(engine::Vec2 at) {
    engine::PointerInput::Push({engine::PointerEvent::Kind::Down, 0, at});
    world_.driver.RunFrames(1);
    // The lift is only queued here; it takes effect when the caller runs the next frame, as Tap
    // does.
    engine::PointerInput::Push({engine::PointerEvent::Kind::Up, 0, at});
}

void BotFinger::Tap(engine::SceneObject& widget) {
    // The cast is unchecked: the widget must have a RectTransform. Corners 0 and 2 lie opposite
    // each other, so their mean is the centre.
    auto corners = static_cast<engine::RectTransform&>(widget.GetTransform()).WorldCorners();
    engine::Vec3 middle = (corners[0] + corners[2]) * 0.5f;
    Press({middle.x, middle.y});
    world_.driver.RunFrames(1);
}

void BotFinger::Wait(double seconds) { world_.driver.RunSeconds(seconds); }

void BotFinger::WaitForTray() {
    // A tray that has not taken a tap by then never will.
    constexpr int kMostFrames = 240;
    const game::GamePlay& play = *world_.game.play;
    world_.driver.RunUntil(
        [&] {
            const auto& tray = play.bufferManager->chessList;
            bool flying = tray.size() == 1 && tray.front() && tray.front()->isMoving;
            return !play.isPlaying || (!play.isJaggedAnima && tray.size() < 2 && !flying);
        },
        kMostFrames);
}

engine::SceneObject* BotFinger::OpenPopup(std::string_view name) const {
    for (const auto& popup : world_.game.manager->popUpManager->currentPopList)
        if (popup && popup->Name() == name) return popup.Get();
    return nullptr;
}

// Searches from the back of the list; a popup still fading is passed over, so an older one beneath
// it can be returned.
engine::SceneObject* BotFinger::NewestPopup() const {
    const auto& open = world_.game.manager->popUpManager->currentPopList;
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (*it && (*it)->ActiveSelf()) {
            // Fully shown: neither fading in nor on its way out.
            const auto* group = (*it)->GetComponent<engine::CanvasGroup>();
            if (!group || group->alpha >= 0.99f) return it->Get();
        }
    return nullptr;
}

}  // namespace app

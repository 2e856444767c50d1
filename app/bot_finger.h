#pragma once

#include <string_view>

#include "engine/math/vec.h"
#include "engine/scene/scene_object.h"
#include "game/scene/headless_game.h"

namespace app {

// What the bot does with its finger and its eyes: taps at screen points and
// on widgets, waits, and finds the popups on the screen.
class BotFinger {
public:
    explicit BotFinger(game::HeadlessGame& world) : world_(world) {}

    // A finger down for a frame, then lifted there.
    void Press(engine::Vec2 at);
    // A tap in the middle of a widget.
    void Tap(engine::SceneObject& widget);
    void Wait(double seconds);
    // Until the tray takes a tap: no jaws closing, no lone item still flying
    // (a tap meanwhile is lost), or the level has stopped.
    void WaitForTray();
    // The open popup of that template name, if any.
    engine::SceneObject* OpenPopup(std::string_view name) const;
    // The newest popup fully on the screen: shown, and its close not begun.
    engine::SceneObject* NewestPopup() const;

    game::HeadlessGame& World() const { return world_; }
    // The game is stopping (a termination signal): time no longer moves, so
    // every loop of the bot must end.
    bool Stopped() const { return world_.engine.QuitRequested(); }

private:
    game::HeadlessGame& world_;
};

}  // namespace app

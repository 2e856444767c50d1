#pragma once

#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_plane.h"

namespace game {

// Keeps the banner off the level screen's booster bar and tray: while a
// level has the banner, both stand higher by the same amount, the bar's
// buttons clear of the strip the banner takes at the bottom of the safe
// area, and the board's frame gives up as much at its bottom (the bottom
// wall follows), so the screen keeps its spacing above the banner. Decided at
// each level start, with the tray and the board empty, and held for the
// whole level (a popup that hides the banner for a while leaves the layout
// as it is).
class BannerRoom : public engine::Component {
public:
    engine::Ref<engine::RectTransform> boosterBar;
    engine::Ref<engine::RectTransform> tray;
    engine::Ref<GamePlane> plane;
    // Canvas units from the bar's bottom edge up to its buttons.
    float barInset = 0;
    float gap = 10;

    void OnCreate() override;
    // The layout with or without the banner's strip.
    void Leave(bool room);
    bool HasRoom() const { return room_; }

private:
    engine::Vec2 barOrigin_;
    engine::Vec2 trayOrigin_;
    bool room_ = false;
};

}  // namespace game

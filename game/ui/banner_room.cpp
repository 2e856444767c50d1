/*
 * Lifts the booster bar and the tray by the same amount to clear a bottom banner, or puts them
 * back. OnCreate must record their resting places first: Leave measures from those, not from the
 * current positions, so repeated calls don't add up.
 */
#include "game/ui/banner_room.h"

#include <algorithm>

#include "engine/ads/ad_view_rect.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace game {

void BannerRoom::OnCreate() {
    if (boosterBar) barOrigin_ = boosterBar->AnchoredPosition();
    if (tray) trayOrigin_ = tray->AnchoredPosition();
}

void BannerRoom::Leave(bool room) {
    room_ = room;
    if (!boosterBar || !tray) return;
    float shift = 0;
    if (room) {
        // The banner's top edge, in this canvas's units from the screen's bottom.
        const engine::Canvas* canvas = GetObject().GetComponentInParent<engine::Canvas>();
        const float scale = canvas ? canvas->RootCanvas().ScaleFactor() : 1;
        const engine::Rect banner =
            engine::AdViewScreenRect(engine::AdFormat::Banner, engine::AdViewPosition::BottomCenter);
        const float bannerTop = banner.YMax() / scale;
        // With the banner's top at 100, a gap of 10 and the bar's lower edge at 80, the shift is
        // 30; a bar already clear gives 0 and never moves down.
        shift = std::max(0.0f, bannerTop + gap - (barOrigin_.y + barInset));
    }
    boosterBar->SetAnchoredPosition({barOrigin_.x, barOrigin_.y + shift});
    tray->SetAnchoredPosition({trayOrigin_.x, trayOrigin_.y + shift});
    if (plane) plane->RaiseBottom(shift);
}

}  // namespace game

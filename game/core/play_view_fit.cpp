#include "game/core/play_view_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/math/angles.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace game {

void PlayViewFit::Fit() {
    if (!playCamera || playCamera->orthographic) return;
    const auto width = static_cast<float>(engine::Screen::Width()), height = static_cast<float>(engine::Screen::Height());
    if (width <= 0 || height <= 0) return;
    engine::Transform& eye = playCamera->GetTransform();
    const float tanHalf = std::tan(playCamera->fieldOfView * engine::kDegToRad * 0.5f);
    // Screen pixels per metre of floor: the reference framing, or less where
    // the board with its rails would not fit across, or where its top rail
    // would reach the header and the level's title under it.
    const engine::Vec3 at = eye.Position();
    const engine::Canvas* canvas = border ? border->GetObject().GetComponentInParent<engine::Canvas>() : nullptr;
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    float pixelsPerMetre = std::min(height / (2 * referenceHeight * tanHalf),
                                    width / (2 * (boardHalfSize.x + railMargin)));
    // A notch needs nothing here: the frame, hung from its top, lowers the top wall by it.
    const float roomAbove = height / 2 - clearTop * scale;
    const float extentAbove = boardMiddleZ + boardHalfSize.y + topRail - at.z;
    if (clearTop > 0 && roomAbove > 0 && extentAbove > 0)
        pixelsPerMetre = std::min(pixelsPerMetre, roomAbove / extentAbove);
    eye.SetPosition({at.x, height / (2 * pixelsPerMetre * tanHalf), at.z});
    if (!border) return;
    const float unitsPerMetre = pixelsPerMetre / scale;
    // The screen's middle is where the camera looks, straight down at its own z.
    const float top = (boardMiddleZ + boardHalfSize.y - at.z) * unitsPerMetre;
    border->SetSizeDelta({2 * boardHalfSize.x * unitsPerMetre, 2 * boardHalfSize.y * unitsPerMetre});
    border->SetAnchoredPosition({(-at.x) * unitsPerMetre, top});
}

}  // namespace game

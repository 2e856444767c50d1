/*
 * Keeps a camera's render target at the size of the picture that displays it, setting it up on
 * creation and fitting it again in each late update.
 */
#include "game/ui/stage_camera_texture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/rect_transform.h"
#include "game/core/camera_texture.h"

namespace game {

namespace {

// Corners 0 and 2 lie diagonally opposite, so their differences give width and height, rounded to
// whole pixels. A collapsed picture still yields 1 by 1 rather than an empty target.
std::pair<int, int> PixelSizeOf(engine::RawImage& picture) {
    auto* rect = picture.GetRectTransform();
    if (!rect) return {1, 1};
    const auto corners = rect->WorldCorners();
    const int width = static_cast<int>(std::lround(corners[2].x - corners[0].x));
    const int height = static_cast<int>(std::lround(corners[2].y - corners[0].y));
    return {std::max(width, 1), std::max(height, 1)};
}

}  // namespace

void StageCameraTexture::OnCreate() {
    if (!stageCamera || !picture) return;
    const auto [width, height] = PixelSizeOf(*picture);
    picture->texture = FitCameraTarget(*stageCamera, width, height, "StageTexture");
}

void StageCameraTexture::OnLateUpdate() {
    if (!stageCamera || !picture || !stageCamera->targetTexture) return;
    const auto [width, height] = PixelSizeOf(*picture);
    FitCameraTarget(*stageCamera, width, height, "StageTexture");
}

}  // namespace game

#include "game/ui/stage_camera_texture.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/ui/rect_transform.h"

namespace game {

namespace {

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
    // The engine's render targets carry their own depth buffer.
    auto texture = std::make_shared<engine::Texture>(width, height, true);
    texture->name = "StageTexture";
    stageCamera->targetTexture = texture;
    picture->texture = texture;
}

void StageCameraTexture::OnLateUpdate() {
    if (!stageCamera || !picture || !stageCamera->targetTexture) return;
    engine::Texture& texture = *stageCamera->targetTexture;
    const auto [width, height] = PixelSizeOf(*picture);
    if (texture.Width() != width || texture.Height() != height) texture.Resize(width, height);
}

}  // namespace game

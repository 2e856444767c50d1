#pragma once

#include <memory>
#include <string_view>

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/raw_image.h"

namespace game {

// The camera's render target at this size: made on first use (the engine's
// render targets carry their own depth buffer), resized when the size moves on.
std::shared_ptr<engine::Texture> FitCameraTarget(engine::Camera& camera, int width, int height, const char* name);

// The play picture's resolution as a share of the screen's, each way: the
// "PlayPictureScale" setting when there is one (held to 0.25..1), else 1 on
// screens up to kDenseScreenHeight pixels tall and kDenseScreenPictureScale
// on taller ones, where the fill of every pixel costs the most and the
// eye sees the least of it.
inline constexpr std::string_view kPlayPictureScaleKey = "PlayPictureScale";
inline constexpr int kDenseScreenHeight = 1280;
inline constexpr float kDenseScreenPictureScale = 0.75f;
float PlayPictureScale(int screenHeight);

// Renders the play camera into a texture the size of the screen, shown by a
// picture of the level screen under the HUD, so that touches on the board
// arrive as UI events on that picture. The texture is drawn at
// PlayPictureScale of its size and stretched back to it.
class CameraTexture : public engine::Component {
public:
    engine::Ref<engine::Camera> camera3d;
    engine::Ref<engine::RawImage> cameraTargetImg;

    void OnCreate() override;
    void OnStart() override;
    // A window that changes size takes the texture with it, so texture and
    // screen pixels keep coinciding for the tap ray; the scale is read again.
    void OnLateUpdate() override;

private:
    void Fit();
    int fittedWidth_ = 0, fittedHeight_ = 0;
};

}  // namespace game

#pragma once

#include <memory>
#include <string_view>

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/raw_image.h"

namespace game {

// Samples per pixel of the pictures of models (the board, the new models'
// stage): their edges are smoothed rather than stair-stepped.
inline constexpr int kModelEdgeSamples = 4;

// The camera's render target at this size: made on first use (the engine's
// render targets carry their own depth buffer), resized when the size moves on.
std::shared_ptr<engine::Texture> FitCameraTarget(engine::Camera& camera, int width, int height, const char* name);

// The play picture's resolution as a share of the screen's, each way: the
// "PlayPictureScale" setting when there is one (held to 0.25..1), else what
// draws the picture kPictureHeight pixels tall, but never under half the
// screen's resolution. Its cost then stays that of the reference screen on
// dense ones, where the eye sees the least of each pixel: measured on a
// board forming at 1080 x 1920, a frame costs 1.5x the 540 x 960 one at
// 0.5, 1.6x at 0.6, 1.9x at 0.75 and 2.8x at full resolution.
inline constexpr std::string_view kPlayPictureScaleKey = "PlayPictureScale";
inline constexpr int kPictureHeight = 960;
inline constexpr float kLeastDefaultPictureScale = 0.5f;
float PlayPictureScale(int screenHeight);

// Renders the play camera into a texture the size of the screen, shown by a
// picture of the level screen under the HUD, so that touches on the board
// arrive as UI events on that picture. The texture is drawn at
// PlayPictureScale of its size and stretched back to it, with one sample a
// pixel while the board's items drop in: smoothing their edges halves what a
// frame of the drop costs, and falling items show little of it. From when the
// pile first rests, edges are smoothed (kModelEdgeSamples).
class CameraTexture : public engine::Component {
public:
    engine::Ref<engine::Camera> camera3d;
    engine::Ref<engine::RawImage> cameraTargetImg;

    void OnCreate() override;
    void OnStart() override;
    // A window that changes size takes the texture with it, so texture and
    // screen pixels keep coinciding for the tap ray; the scale is read again.
    // The samples follow the board's drop.
    void OnLateUpdate() override;

private:
    void Fit();
    int fittedWidth_ = 0, fittedHeight_ = 0;
};

}  // namespace game

#pragma once

#include <memory>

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

// Renders the play camera into a texture the size of the screen, shown by a
// picture of the level screen under the HUD, so that touches on the board
// arrive as UI events on that picture.
class CameraTexture : public engine::Component {
public:
    engine::Ref<engine::Camera> camera3d;
    engine::Ref<engine::RawImage> cameraTargetImg;

    void OnCreate() override;
    void OnStart() override;
    // A window that changes size takes the texture with it, so texture and
    // screen pixels keep coinciding for the tap ray.
    void OnLateUpdate() override;
};

}  // namespace game

#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/raw_image.h"

namespace game {

// Renders a popup's own 3D stage into a texture of the on-screen pixel size
// of the picture that shows it, so that the stage is drawn sharp and
// undistorted at any window size.
class StageCameraTexture : public engine::Component {
public:
    engine::Ref<engine::Camera> stageCamera;
    engine::Ref<engine::RawImage> picture;

    void OnCreate() override;
    // Follows the picture when the window changes size.
    void OnLateUpdate() override;
};

}  // namespace game

#include "game/core/camera_texture.h"

#include <memory>

#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"

namespace game {

std::shared_ptr<engine::Texture> FitCameraTarget(engine::Camera& camera, int width, int height, const char* name) {
    if (!camera.targetTexture) {
        camera.targetTexture = std::make_shared<engine::Texture>(width, height, true);
        camera.targetTexture->name = name;
        camera.targetTexture->antiAliasing = kModelEdgeSamples;
    } else if (camera.targetTexture->Width() != width || camera.targetTexture->Height() != height) {
        camera.targetTexture->Resize(width, height);
    }
    return camera.targetTexture;
}

void CameraTexture::OnCreate() { camera3d = GetComponent<engine::Camera>(); }

void CameraTexture::OnStart() {
    if (!camera3d) return;
    auto texture = FitCameraTarget(*camera3d, engine::Screen::Width(), engine::Screen::Height(), "PlayAreaTexture");
    if (cameraTargetImg) {
        cameraTargetImg->texture = texture;
        cameraTargetImg->color = engine::Color::White();
    }
}

void CameraTexture::OnLateUpdate() {
    if (camera3d && camera3d->targetTexture)
        FitCameraTarget(*camera3d, engine::Screen::Width(), engine::Screen::Height(), "PlayAreaTexture");
}

}  // namespace game

#include "game/core/camera_texture.h"

#include <memory>

#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"

namespace game {

void CameraTexture::OnCreate() { camera3d = GetComponent<engine::Camera>(); }

void CameraTexture::OnStart() {
    if (!camera3d) return;
    // The engine's render targets carry their own depth buffer.
    auto texture = std::make_shared<engine::Texture>(engine::Screen::Width(), engine::Screen::Height(), true);
    texture->name = "PlayAreaTexture";
    camera3d->targetTexture = texture;
    if (cameraTargetImg) {
        cameraTargetImg->texture = texture;
        cameraTargetImg->color = engine::Color::White();
    }
}

void CameraTexture::OnLateUpdate() {
    if (!camera3d || !camera3d->targetTexture) return;
    engine::Texture& texture = *camera3d->targetTexture;
    if (texture.Width() != engine::Screen::Width() || texture.Height() != engine::Screen::Height())
        texture.Resize(engine::Screen::Width(), engine::Screen::Height());
}

}  // namespace game

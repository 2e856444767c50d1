/*
 * Keeps the play camera's texture at the screen's pixel size and decides how finely it is drawn.
 * OnStart makes the texture through Fit and hands it to the picture; OnLateUpdate refits it when
 * the screen size changes and sets the sample count from the board's drop.
 */
#include "game/core/camera_texture.h"

#include <algorithm>
#include <memory>

#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/store/settings_store.h"
#include "game/core/base_board_builder.h"
#include "game/core/game_play.h"

namespace game {

std::shared_ptr<engine::Texture> FitCameraTarget(engine::Camera& camera, int width, int height, const char* name) {
    if (!camera.targetTexture) {
        camera.targetTexture = std::make_shared<engine::Texture>(width, height, true);
        camera.targetTexture->name = name;
        camera.targetTexture->antiAliasing = kModelEdgeSamples;
    } else if (camera.targetTexture->Width() != width || camera.targetTexture->Height() != height) {
        // Resized in place, so a picture already holding this texture stays connected.
        camera.targetTexture->Resize(width, height);
    }
    return camera.targetTexture;
}

float PlayPictureScale(int screenHeight) {
    engine::SettingsStore& settings = engine::SettingsStore::Current();
    // A setting wins over the default and may go below it, down to 0.25.
    if (settings.HasKey(kPlayPictureScaleKey))
        return std::clamp(settings.GetFloat(kPlayPictureScaleKey, 1.0f), 0.25f, 1.0f);
    if (screenHeight <= kPictureHeight) return 1.0f;
    // A height of 1280 gives 960 / 1280 = 0.75; 2400 gives 0.4, raised to 0.5.
    return std::max(kLeastDefaultPictureScale, static_cast<float>(kPictureHeight) / static_cast<float>(screenHeight));
}

void CameraTexture::OnCreate() { camera3d = GetComponent<engine::Camera>(); }

void CameraTexture::OnStart() {
    if (!camera3d) return;
    Fit();
    if (cameraTargetImg) {
        cameraTargetImg->texture = camera3d->targetTexture;
        cameraTargetImg->color = engine::Color::White();
    }
}

void CameraTexture::OnLateUpdate() {
    if (!camera3d || !camera3d->targetTexture) return;
    if (engine::Screen::Width() != fittedWidth_ || engine::Screen::Height() != fittedHeight_) Fit();
    const GamePlay* play = GamePlay::Existing();
    const BaseBoardBuilder* board = play ? play->boardBuilder.Get() : nullptr;
    // Without a game or a board nothing is dropping, so edges are smoothed.
    camera3d->targetTexture->antiAliasing = board && board->Dropping() ? 1 : kModelEdgeSamples;
}

void CameraTexture::Fit() {
    fittedWidth_ = engine::Screen::Width();
    fittedHeight_ = engine::Screen::Height();
    FitCameraTarget(*camera3d, fittedWidth_, fittedHeight_, "PlayAreaTexture")
        ->SetRenderScale(PlayPictureScale(fittedHeight_));
}

}  // namespace game

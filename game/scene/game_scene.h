#pragma once

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/content/content_library.h"
#include "game/core/game_manager.h"
#include "game/core/game_play.h"
#include "game/core/ray_cast.h"
#include "game/props/game_timer_manager.h"
#include "game/ui/open_game_panel.h"

namespace game {

// What the scene builders made, for the runner, the bot and tests.
struct GameScene {
    content::ContentLibrary content;
    GameManager* manager = nullptr;
    GamePlay* play = nullptr;
    GameTimerManager* timer = nullptr;
    RayCast* picker = nullptr;
    engine::Camera* playCamera = nullptr;
    OpenGamePanel* loadingScreen = nullptr;  // up at launch, inactive once loading has finished
};

// The one game scene: the 3D play area, the home, level and popup canvases,
// the audio and the managers, built from the content and wired in one place.
// The settings store and data folder must be set before (the game manager
// reads the unlocked level on creation).
GameScene BuildGameScene(engine::Scene& scene);

}  // namespace game

#pragma once

#include <memory>
#include <string_view>

#include "engine/ads/ad_network.h"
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
// The ad network is the deployment's ("ad_network") unless one was chosen
// before (a test's own).
GameScene BuildGameScene(engine::Scene& scene);

// The game's ad network of that name: "house" (the game's own ads, their
// inventory from its server), "none" or empty (never fills).
std::unique_ptr<engine::AdNetwork> MakeGameAdNetwork(std::string_view name);
// Puts the deployment's network behind the running ad mediation, if none is there yet.
void UseConfiguredAdNetwork();

}  // namespace game

#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "game/content/item_materials.h"
#include "game/content/play_area.h"
#include "game/content/tray_model.h"

namespace game::content {

// The prop templates, by what they do.
struct PropTemplates {
    engine::SceneObject* freeze = nullptr;
    engine::SceneObject* addTime = nullptr;
    engine::SceneObject* star = nullptr;
    engine::SceneObject* reset = nullptr;
    engine::SceneObject* treasure = nullptr;
    // Also the magnet that flies in: its children "Left" and "Right" are the
    // poles that gathered items hang from.
    engine::SceneObject* magnet = nullptr;
};

// Every template the game's 3D content is made of, built into one scene.
struct ContentLibrary {
    std::vector<engine::SceneObject*> chessModels;  // item models in unlock order
    // The three models of the guided first level. They are the first three
    // item models, so a saved first level finds them in the table again.
    std::vector<engine::SceneObject*> guideModels;
    PropTemplates props;
    PlayAreaTemplate playArea;
    TrayTemplate tray;
    ItemMaterials itemMaterials;
};

// Builds every mesh once (instances share them) and the templates around them.
ContentLibrary BuildContent(engine::Scene& scene);

}  // namespace game::content

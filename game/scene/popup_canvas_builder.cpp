#include "game/scene/scene_parts.h"

namespace game::scene_parts {

// Above every other canvas; the popups themselves come later.
PopupCanvas BuildPopupCanvas(engine::Scene& scene) {
    PopupCanvas popups;
    popups.canvas = &MakeCanvas(scene, "PopCanvas", 10);
    popups.popUpManager = &popups.canvas->AddComponent<PopUpManager>();
    return popups;
}

}  // namespace game::scene_parts

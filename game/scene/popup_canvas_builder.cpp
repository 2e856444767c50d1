#include "game/scene/scene_parts.h"

namespace game::scene_parts {

// Above every other canvas, with the templates of the popups that exist.
PopupCanvas BuildPopupCanvas(engine::Scene& scene) {
    PopupCanvas popups;
    popups.canvas = &MakeCanvas(scene, "PopCanvas", 10);
    popups.popUpManager = &popups.canvas->AddComponent<PopUpManager>();
    popups.popUpManager->popCanvas = &popups.canvas->GetTransform();
    popups.popUpManager->buyProp = &BuildBuyPropPopup(scene);
    return popups;
}

}  // namespace game::scene_parts

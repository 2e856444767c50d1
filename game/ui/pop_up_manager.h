#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/ui/buy_prop.h"

namespace game {

// The popup manager, as far as popups exist: the booster purchase opens and
// closes with the scale show (grown from 0.3 and faded in, on real time) and
// holds the level clock while open; every other popup is a stand-in whose
// opening is recorded.
class PopUpManager : public engine::Component {
public:
    engine::Ref<engine::Transform> popCanvas;  // parent of every popup instance
    engine::SceneObject* buyProp = nullptr;    // template of the booster purchase
    // Every open popup, in order of creation.
    std::vector<engine::Ref<engine::SceneObject>> currentPopList;
    // Open popups with the scale show type; they hold the level clock.
    std::vector<engine::Ref<engine::SceneObject>> currentScalePopList;

    bool HasScalePopup() const;
    void ShowBuyProp(BuyProp::BuyHintType type);
    void CloseBuyProp();
    void ShowShop();
    void ShowLevelTimeOut();
    void OpenLoadingAD();
    void CloseLoadingAD();

private:
    // An instance of the template under popCanvas, named as the template.
    engine::SceneObject* CreatPopView(const engine::SceneObject* view);
    engine::SceneObject* ShowScale(const engine::SceneObject* view);
    void CloseScale(const engine::SceneObject* view);
};

}  // namespace game

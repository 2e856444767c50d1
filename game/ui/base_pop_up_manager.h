#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/ui/toast_manager.h"

namespace game {

// The popup mechanism: instances of templates on the popup canvas, shown
// with one of three animations, a dimming cover behind Card and Scale
// popups, a queue for popups that must not overlap, and the toast line.
// Every animation runs on real time, so popups work while time is stopped.
class BasePopUpManager : public engine::Component {
public:
    enum class PopShowType : std::int32_t { Fade = 0, Card = 1, Scale = 2 };

    struct PopListStruct {
        engine::Ref<engine::SceneObject> popView;
        PopShowType showType = PopShowType::Fade;
        bool operator==(const PopListStruct& other) const {
            return popView.Get() == other.popView.Get() && showType == other.showType;
        }
    };

    engine::Ref<engine::SceneObject> cover;  // full-screen dimmer beside the popups
    engine::Ref<engine::Transform> popCanvas;  // parent of every popup instance
    engine::Ref<ToastManager> toastManager;
    float coverOriginAlpha = 0;
    std::vector<engine::Ref<engine::SceneObject>> currentPopList;
    std::vector<engine::Ref<engine::SceneObject>> currentCardPopList;
    // Open Scale popups; the level clock stands still while there is one.
    std::vector<engine::Ref<engine::SceneObject>> currentScalePopList;
    static inline float halfScreenH = 0;
    std::vector<PopListStruct> structs;  // the queue; its first record is on screen

    void OnCreate() override;
    void OnEnable() override;

    bool HasScalePopup() const;

    engine::SceneObject* ShowFade(const engine::SceneObject* view);
    engine::SceneObject* ShowCard(const engine::SceneObject* view);
    engine::SceneObject* ShowScale(const engine::SceneObject* view);
    void CloseFade(const engine::SceneObject* view);
    void CloseCard(const engine::SceneObject* view) { CloseCard(view, false); }
    void CloseCard(const engine::SceneObject* view, bool noCover);
    void CloseScale(const engine::SceneObject* view, bool noCover = false);
    void ShowToast(const std::string& toastStr);

protected:
    engine::SceneObject* CreatPopView(const engine::SceneObject* view);
    void AddPopToList(const PopListStruct& showStruct);
    void ShowStruct(const PopListStruct& showStruct);
    void ShowFadeAnim(const PopListStruct& showStruct);
    void ShowCardAnim(const PopListStruct& showStruct);
    void ShowScaleAnim(const PopListStruct& showStruct);
    void ClosePopFormList(const PopListStruct& showStruct);
    void ViewTextFade(engine::SceneObject& view, float fadeTime);

private:
    engine::SceneObject* Show(const engine::SceneObject* view, PopShowType type);
    // The cover in front of what lies behind, just below the popup.
    void CoverIn(engine::SceneObject& popup);
    void PutCoverBehind(const engine::SceneObject& popup);
    // After a Card or Scale close: the cover leaves with the last popup of
    // that type, else it goes behind the newest one left.
    void CoverAfterClose(const std::vector<engine::Ref<engine::SceneObject>>& openOfType);

    std::vector<engine::Ref<engine::SceneObject>> fadingOut_;  // Fade popups whose close has begun
};

}  // namespace game

#include "game/ui/pop_up_manager.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/widget_tweens.h"
#include "game/util/stand_in_calls.h"

namespace game {

namespace {

constexpr float kScaleShowSeconds = 0.2f;
constexpr float kScaleCloseSeconds = 0.2f;

engine::CanvasGroup& GroupOf(engine::SceneObject& popup) {
    auto* group = popup.GetComponent<engine::CanvasGroup>();
    return group ? *group : popup.AddComponent<engine::CanvasGroup>();
}

void Forget(std::vector<engine::Ref<engine::SceneObject>>& list, const engine::SceneObject* popup) {
    std::erase_if(list, [popup](const engine::Ref<engine::SceneObject>& p) { return !p || p.Get() == popup; });
}

}  // namespace

bool PopUpManager::HasScalePopup() const {
    for (const auto& popup : currentScalePopList)
        if (popup) return true;
    return false;
}

engine::SceneObject* PopUpManager::CreatPopView(const engine::SceneObject* view) {
    if (!view) {
        engine::Log::Error("没找到预置体！请检测有没有拖拽预置体赋值！");
        return nullptr;
    }
    engine::SceneObject& popup = GetScene().Instantiate(*view, popCanvas ? popCanvas.Get() : &GetTransform());
    popup.SetName(view->Name());
    currentPopList.push_back(&popup);
    return &popup;
}

// Popups animate on real time, so they open while the game's time is stopped.
engine::SceneObject* PopUpManager::ShowScale(const engine::SceneObject* view) {
    engine::SceneObject* popup = CreatPopView(view);
    if (!popup) return nullptr;
    currentScalePopList.push_back(popup);
    popup->SetActive(true);
    popup->GetTransform().SetLocalScale({0.3f, 0.3f, 1});
    engine::Tweens::Scale(popup->GetTransform(), engine::Vec3{1, 1, 1}, kScaleShowSeconds).SetUpdate(true);
    engine::CanvasGroup& group = GroupOf(*popup);
    group.alpha = 0;
    DoFade(group, 1, kScaleShowSeconds).SetUpdate(true);
    return popup;
}

// The popup leaves the lists at once (the clock runs again) and is gone when
// it has faded out.
void PopUpManager::CloseScale(const engine::SceneObject* view) {
    if (!view) return;
    auto open = std::find_if(currentScalePopList.begin(), currentScalePopList.end(),
                             [view](const engine::Ref<engine::SceneObject>& p) { return p && p->Name() == view->Name(); });
    if (open == currentScalePopList.end()) return;
    engine::Ref<engine::SceneObject> popup = *open;
    Forget(currentScalePopList, popup.Get());
    Forget(currentPopList, popup.Get());
    DoFade(GroupOf(*popup), 0, kScaleCloseSeconds).SetUpdate(true).OnComplete([popup] {
        if (!popup) return;
        popup->SetActive(false);
        popup->GetScene().Destroy(*popup);
    });
}

void PopUpManager::ShowBuyProp(BuyProp::BuyHintType type) {
    engine::SceneObject* popup = ShowScale(buyProp);
    if (!popup) return;
    if (auto* offer = popup->GetComponent<BuyProp>()) offer->InitTheAttritube(type);
}

void PopUpManager::CloseBuyProp() { CloseScale(buyProp); }

void PopUpManager::ShowShop() { StandInCalls::Record("PopUpManager.ShowShop"); }

void PopUpManager::ShowLevelTimeOut() { StandInCalls::Record("PopUpManager.ShowLevelTimeOut"); }

void PopUpManager::OpenLoadingAD() { StandInCalls::Record("PopUpManager.OpenLoadingAD"); }

void PopUpManager::CloseLoadingAD() { StandInCalls::Record("PopUpManager.CloseLoadingAD"); }

}  // namespace game

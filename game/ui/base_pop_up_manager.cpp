/*
 * Makes popup instances from templates, animates them in and out, and destroys them when the
 * closing animation ends. Show creates and lists an instance, then AddPopToList either starts it
 * through ShowStruct at once or, for a queued name with another ahead of it, leaves it hidden in
 * structs. A close finds the instance by its template's name, and the tween's completion hides it,
 * updates the queue through ClosePopFormList and destroys it. The lists hold refs that test false
 * once their object is gone, so searches and callbacks check them before use.
 */
#include "game/ui/base_pop_up_manager.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/log/log.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/util/ui_util.h"

namespace game {

namespace {

// Popups with these names wait for one another; any other name opens at once. They are compared
// with the instance's name, which CreatPopView copies from the template.
constexpr std::array<std::string_view, 3> kQueuedNames{"ActivityNotice", "DailyRewardUI", "TangramUnlock"};
constexpr float kFadeShowSeconds = 0.5f;
constexpr float kFadeCloseSeconds = 0.2f;
constexpr float kScaleSeconds = 0.2f;
constexpr float kCoverInSeconds = 0.2f;
constexpr float kCoverOutSeconds = 0.15f;
constexpr float kCardInSeconds = 0.35f;
constexpr float kCardOutSeconds = 0.15f;

using PopList = std::vector<engine::Ref<engine::SceneObject>>;

bool IsQueued(std::string_view name) {
    return std::find(kQueuedNames.begin(), kQueuedNames.end(), name) != kQueuedNames.end();
}

// Adds a CanvasGroup when the template has none, so the fades work on any popup.
engine::CanvasGroup& GroupOf(engine::SceneObject& popup) {
    auto* group = popup.GetComponent<engine::CanvasGroup>();
    return group ? *group : popup.AddComponent<engine::CanvasGroup>();
}

// Drops refs whose object is gone along with the given popup, so whatever stays in the list can be
// dereferenced right afterwards.
void Forget(PopList& list, const engine::SceneObject* popup) {
    std::erase_if(list, [popup](const engine::Ref<engine::SceneObject>& p) { return !p || p.Get() == popup; });
}

// Callers hold the template, not the instance, so the match is by name. With several of one name
// open, the one opened first is found.
engine::SceneObject* FindByName(const PopList& list, const engine::SceneObject* view) {
    if (!view) return nullptr;
    auto open = std::find_if(list.begin(), list.end(),
                             [view](const engine::Ref<engine::SceneObject>& p) { return p && p->Name() == view->Name(); });
    return open == list.end() ? nullptr : open->Get();
}

float HeightOf(const engine::SceneObject& popup) {
    auto* rect = dynamic_cast<const engine::RectTransform*>(&popup.GetTransform());
    return rect ? rect->Rect().height : 0;
}

void Finish(const engine::Ref<engine::SceneObject>& popup) {
    if (!popup) return;
    popup->SetActive(false);
}

}  // namespace

// A popup destroyed by other means than its close does not hold the clock.
bool BasePopUpManager::HasScalePopup() const {
    return std::any_of(currentScalePopList.begin(), currentScalePopList.end(),
                       [](const engine::Ref<engine::SceneObject>& p) { return static_cast<bool>(p); });
}

void BasePopUpManager::OnCreate() {
    // Half the screen in the popup canvas's units: the pixels divided by the
    // canvas's factor (times it would be pixels squared over units).
    const float factor = UIUtil::GetScaleFactor("PopCanvas");
    // On a screen 1920 pixels high with a factor of 1.5 this gives 960 / 1.5 = 640 units. A factor
    // of zero or less counts as 1, which avoids dividing by zero.
    halfScreenH = static_cast<float>(engine::Screen::Height()) * 0.5f / (factor > 0 ? factor : 1);
    // The alpha is read before the first fade: CoverAfterClose takes it down to 0, and CoverIn
    // needs the laid-out value to come back to.
    if (cover)
        if (auto* image = cover->GetComponent<engine::Image>()) coverOriginAlpha = image->color.a;
}

// Runs at every enable, but a toast manager already set is left alone, its parent included.
void BasePopUpManager::OnEnable() {
    if (toastManager) return;
    toastManager = GetObject().GetComponent<ToastManager>();
    if (toastManager) toastManager->SetUpParent(&GetTransform());
}

engine::SceneObject* BasePopUpManager::CreatPopView(const engine::SceneObject* view) {
    if (!view) {
        engine::Log::Error("没找到预置体！请检测有没有拖拽预置体赋值！");
        return nullptr;
    }
    engine::SceneObject& popup = GetScene().Instantiate(*view, popCanvas ? popCanvas.Get() : &GetTransform());
    // The close methods and the queue look popups up by this name, so it must equal the
    // template's.
    popup.SetName(view->Name());
    currentPopList.push_back(&popup);
    return &popup;
}

engine::SceneObject* BasePopUpManager::Show(const engine::SceneObject* view, PopShowType type) {
    engine::SceneObject* popup = CreatPopView(view);
    if (!popup) return nullptr;
    if (type == PopShowType::Card) currentCardPopList.push_back(popup);
    if (type == PopShowType::Scale) currentScalePopList.push_back(popup);
    // Hidden until ShowStruct activates it, so a popup that has to wait in the queue is not seen
    // before its turn.
    popup->SetActive(false);
    AddPopToList({popup, type});
    return popup;
}

engine::SceneObject* BasePopUpManager::ShowFade(const engine::SceneObject* view) { return Show(view, PopShowType::Fade); }
engine::SceneObject* BasePopUpManager::ShowCard(const engine::SceneObject* view) { return Show(view, PopShowType::Card); }
engine::SceneObject* BasePopUpManager::ShowScale(const engine::SceneObject* view) {
    return Show(view, PopShowType::Scale);
}

void BasePopUpManager::AddPopToList(const PopListStruct& showStruct) {
    if (!showStruct.popView) return;
    if (!IsQueued(showStruct.popView->Name())) {
        ShowStruct(showStruct);
        return;
    }
    // The popup shown at once is recorded too, which is what makes the next one wait. With
    // ActivityNotice open, structs holds one record, so DailyRewardUI is only appended and opens
    // when ActivityNotice closes.
    if (structs.empty()) ShowStruct(showStruct);
    structs.push_back(showStruct);
}

void BasePopUpManager::ClosePopFormList(const PopListStruct& showStruct) {
    std::erase(structs, showStruct);
    std::string name = showStruct.popView ? showStruct.popView->Name() : std::string();
    // Also drops records whose popup is gone or that share the closed one's name, so the front
    // record has a live popup when it is shown.
    std::erase_if(structs, [&name](const PopListStruct& s) { return !s.popView || s.popView->Name() == name; });
    if (!structs.empty()) ShowStruct(structs.front());
}

void BasePopUpManager::ShowStruct(const PopListStruct& showStruct) {
    if (!showStruct.popView) return;
    showStruct.popView->SetActive(true);
    switch (showStruct.showType) {
        case PopShowType::Fade: ShowFadeAnim(showStruct); break;
        case PopShowType::Card: ShowCardAnim(showStruct); break;
        case PopShowType::Scale: ShowScaleAnim(showStruct); break;
    }
}

void BasePopUpManager::ShowFadeAnim(const PopListStruct& showStruct) {
    engine::SceneObject& popup = *showStruct.popView;
    popup.SetActive(true);
    engine::CanvasGroup& group = GroupOf(popup);
    group.alpha = 0;
    engine::UiTweens::Fade(group, 1, kFadeShowSeconds).SetUpdate(true);
}

void BasePopUpManager::CoverIn(engine::SceneObject& popup) {
    if (!cover) return;
    cover->SetActive(true);
    if (auto* image = cover->GetComponent<engine::Image>()) {
        // A fade-out still running from the last close would switch it off.
        engine::Tweens::Kill(*image);
        engine::UiTweens::Fade(*image, coverOriginAlpha, kCoverInSeconds).SetUpdate(true);
    }
    PutCoverBehind(popup);
}

// Directly below the popup among its siblings, from either side of it.
void BasePopUpManager::PutCoverBehind(const engine::SceneObject& popup) {
    // Needs a cover, which both callers check. A cover that comes from below the popup shifts the
    // popup down by one as it leaves its place, hence at - 1: with the cover at 0 and the popup at
    // 3, the cover goes to 2 and the popup ends at 3. From above, the cover takes the popup's own
    // index and pushes it up.
    int at = popup.GetTransform().SiblingIndex();
    bool coverAfter = cover->GetTransform().SiblingIndex() > at;
    cover->GetTransform().SetSiblingIndex(coverAfter ? at : std::max(0, at - 1));
}

void BasePopUpManager::ShowScaleAnim(const PopListStruct& showStruct) {
    engine::SceneObject& popup = *showStruct.popView;
    popup.SetActive(true);
    popup.GetTransform().SetLocalScale({0.3f, 0.3f, 1});
    engine::Tweens::Scale(popup.GetTransform(), engine::Vec3{1, 1, 1}, kScaleSeconds).SetUpdate(true);
    engine::CanvasGroup& group = GroupOf(popup);
    group.alpha = 0;
    engine::UiTweens::Fade(group, 1, kScaleSeconds).SetUpdate(true);
    CoverIn(popup);
}

void BasePopUpManager::ShowCardAnim(const PopListStruct& showStruct) {
    engine::SceneObject& popup = *showStruct.popView;
    CoverIn(popup);
    popup.SetActive(true);
    // The resting place has to be read before the next line moves the popup off the screen.
    engine::Vec3 laidOut = popup.GetTransform().LocalPosition();
    // Half the height above the screen's top edge: a centred popup 800 units high with halfScreenH
    // at 640 starts at 1040, its bottom edge just at 640.
    popup.GetTransform().SetLocalPosition({0, HeightOf(popup) * 0.5f + halfScreenH, 0});
    engine::Tweens::LocalMove(popup.GetTransform(), laidOut, kCardInSeconds)
        .SetEase(engine::Ease::OutCubic)
        .SetUpdate(true);
}

// The closing popup must already be out of the list, or it would count as open and keep the cover
// up.
void BasePopUpManager::CoverAfterClose(const PopList& openOfType) {
    if (!cover) return;
    if (openOfType.empty()) {
        // The callback holds its own ref to the cover, so it does not depend on this manager's
        // field when the fade ends.
        engine::Ref<engine::SceneObject> dimmer = cover;
        if (auto* image = cover->GetComponent<engine::Image>())
            engine::UiTweens::Fade(*image, 0, kCoverOutSeconds).SetUpdate(true).OnComplete([dimmer] {
                if (dimmer) dimmer->SetActive(false);
            });
        else
            cover->SetActive(false);
        return;
    }
    PutCoverBehind(*openOfType.back());
}

// The outlines fade in half the given time: 0.1 of the 0.2 seconds of a Fade close.
void BasePopUpManager::ViewTextFade(engine::SceneObject& view, float fadeTime) {
    for (engine::Text* text : view.GetComponentsInChildren<engine::Text>())
        if (auto* outline = text->GetObject().GetComponent<engine::Outline>())
            engine::UiTweens::FadeEffect(*outline, 0, fadeTime * 0.5f);
}

void BasePopUpManager::CloseFade(const engine::SceneObject* view) {
    engine::Ref<engine::SceneObject> popup = FindByName(currentPopList, view);
    if (!popup) return;
    // A second close while the fade-out runs finds the same instance.
    if (FindByName(fadingOut_, popup.Get())) return;
    fadingOut_.push_back(popup);
    engine::CanvasGroup& group = GroupOf(*popup);
    ViewTextFade(*popup, kFadeCloseSeconds);
    engine::UiTweens::Fade(group, 0, kFadeCloseSeconds).SetUpdate(true).OnComplete([this, popup] {
        if (!popup) return;
        Finish(popup);
        // A Fade popup stays in currentPopList until its fade-out ends, which is why fadingOut_ is
        // needed to turn a repeated close away.
        Forget(currentPopList, popup.Get());
        Forget(fadingOut_, popup.Get());
        // Before Destroy, because the queue reads the popup's name through the ref.
        ClosePopFormList({popup, PopShowType::Fade});
        popup->GetScene().Destroy(*popup);
    });
}

void BasePopUpManager::CloseScale(const engine::SceneObject* view, bool noCover) {
    engine::Ref<engine::SceneObject> popup = FindByName(currentScalePopList, view);
    if (!popup) return;
    engine::UiTweens::Fade(GroupOf(*popup), 0, kScaleSeconds).SetUpdate(true).OnComplete([this, popup] {
        if (!popup) return;
        Finish(popup);
        ClosePopFormList({popup, PopShowType::Scale});
        popup->GetScene().Destroy(*popup);
    });
    // Forgotten as the close begins, not when it ends: HasScalePopup stops counting this popup
    // during its fade-out, and a repeated close no longer finds it. The local ref keeps the object
    // reachable for the callback.
    Forget(currentPopList, popup.Get());
    Forget(currentScalePopList, popup.Get());
    if (!noCover) CoverAfterClose(currentScalePopList);
}

void BasePopUpManager::CloseCard(const engine::SceneObject* view, bool noCover) {
    engine::Ref<engine::SceneObject> popup = FindByName(currentPopList, view);
    if (!popup) return;
    engine::Log::Info(popup->Name());
    Forget(currentPopList, popup.Get());
    Forget(currentCardPopList, popup.Get());
    if (!noCover) CoverAfterClose(currentCardPopList);
    // Leaves by the top, a full height past the edge: 640 + 800 = 1440 for the popup in the
    // example of ShowCardAnim, so its bottom edge ends at 1040, well out of sight.
    engine::Tweens::LocalMove(popup->GetTransform(), {0, halfScreenH + HeightOf(*popup), 0}, kCardOutSeconds)
        .SetUpdate(true)
        .OnComplete([this, popup] {
            if (!popup) return;
            Finish(popup);
            ClosePopFormList({popup, PopShowType::Card});
            popup->GetScene().Destroy(*popup);
        });
}

void BasePopUpManager::ShowToast(const std::string& toastStr) {
    if (toastManager) toastManager->ShowToast(toastStr);
}

}  // namespace game

/*
 * Runs the star rating prompt. Creation locks the submit button and wires the stars, close and
 * submit; a star click records the choice in selectIndex, repaints the row and unlocks submit.
 * Submitting may open the store page, and both submit and close end by asking the popup manager to
 * close the prompt. The follow-ups wait for OnDestroy, so they run however the prompt is taken
 * down.
 */
#include "game/ui/take_score.h"

#include <string>

#include "engine/platform/url_opener.h"
#include "engine/ui/canvas_group.h"
#include "game/core/game_manager.h"
#include "game/services/event_manager.h"
#include "game/ui/bind_click.h"
#include "game/ui/pop_up_manager.h"
#include "game/util/common_util.h"
#include "game/util/game_config_key.h"

namespace game {

namespace {

constexpr float kSubmitLockedAlpha = 0.7f;

void Close() {
    if (PopUpManager* popups = GameManager::Instance().popUpManager.Get()) popups->CloseTakeStore();
}

// Adds the canvas group on first use and finds that same one on later calls, so the result is null
// only for a null button.
engine::CanvasGroup* GroupOf(engine::Button* button) {
    if (!button) return nullptr;
    if (auto* group = button->GetComponent<engine::CanvasGroup>()) return group;
    return &button->GetObject().AddComponent<engine::CanvasGroup>();
}

std::string StarText(int index) { return std::to_string(index + 1); }

}  // namespace

void TakeScore::OnCreate() {
    if (submitButton) submitButton->interactable = false;
    if (engine::CanvasGroup* group = GroupOf(submitButton.Get())) group->alpha = kSubmitLockedAlpha;
    // The listeners hold a Ref and test it before use, so a click arriving after the component is
    // gone does nothing.
    engine::Ref<TakeScore> self = this;
    for (int i = 0; i < kStars; ++i)
        if (engine::Button* star = starButtons[static_cast<std::size_t>(i)].Get())
            star->onClick.push_back([self, i] {
                if (self) self->OnButtonClick(i);
            });
    if (closeButton)
        closeButton->onClick.push_back([] {
            BaseEventManager::Track("rate_click_close");
            Close();
        });
    BindClick(submitButton.Get(), *this, &TakeScore::OnSubmitClick);
    BaseEventManager::Track("rate_show_pop");
}

// Can run again for a changed mind: every star is repainted on each click. Index 2 fills stars 0
// to 2, empties 3 and 4, and is tracked as star "3".
void TakeScore::OnButtonClick(int index) {
    if (engine::CanvasGroup* group = GroupOf(submitButton.Get())) group->alpha = 1;
    selectIndex = index;
    for (int i = 0; i < kStars; ++i) {
        const bool filled = i <= index;
        // The empty star's image sits on the button's own object, so it is made transparent;
        // deactivating that object would take the button away with it.
        if (engine::Button* star = starButtons[static_cast<std::size_t>(i)].Get())
            if (auto* empty = star->GetComponent<engine::Image>())
                empty->color = filled ? engine::Color{1, 1, 1, 0} : engine::Color{1, 1, 1, 1};
        if (engine::Image* picture = starImages[static_cast<std::size_t>(i)].Get())
            picture->GetObject().SetActive(filled);
    }
    if (submitButton) submitButton->interactable = true;
    BaseEventManager::Track("rate_click_rate", NOVUCommonUtil::EventDic("star", StarText(index)));
}

void TakeScore::OnSubmitClick() {
    BaseEventManager::Track("rate_click_submit", NOVUCommonUtil::EventDic("star", StarText(selectIndex)));
    // selectIndex counts from 0, so above 3 means index 4, the fifth star. Four stars give index 3
    // and just close.
    if (selectIndex > 3) engine::OpenUrl(GameConfigKey::kStoreDetailsURL() + GameConfigKey::kAppBundleId());
    Close();
}

void TakeScore::OnDestroy() {
    if (isShopPig)
        if (PopUpManager* popups = GameManager::Instance().popUpManager.Get()) popups->OpenPiggy_Anim(50);
    if (OnCloseAction) {
        // The action is static and outlives this prompt. It is moved out and cleared before the
        // call, so it runs once and may itself set a new OnCloseAction without that being wiped.
        std::function<void()> action = std::move(OnCloseAction);
        OnCloseAction = nullptr;
        action();
    }
}

}  // namespace game

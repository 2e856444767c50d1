/*
 * Draws the shop from ShopPanelModel and CoinsManager and passes presses on to the model. A press
 * on an entry goes from ShopPanelButton to OnBuyClick, which remembers the entry and starts the
 * gift or the video. Results are not pushed to the view: RefreshView reads the state anew each
 * frame, so countdowns and balance keep up by themselves. The coin flight is display only.
 */
#include "game/ui/shop_panel.h"

#include <string>

#include "engine/i18n/localize.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/data/coins_manager.h"
#include "game/services/ad_manager.h"
#include "game/services/banner_ad.h"
#include "game/ui/anim_move_tool.h"
#include "game/ui/bind_click.h"
#include "game/ui/pop_up_manager.h"
#include "game/util/common_util.h"
#include "game/util/ex_debug.h"
#include "game/util/text_language.h"

namespace game {

namespace {

// A countdown: hours:minutes:seconds without leading zeros. It is no term,
// so a language switch leaves it alone.
void ShowCountdown(engine::Text& text, double seconds) {
    LocalizeOf(text).term.clear();
    text.text = NOVUCommonUtil::FormatTime(seconds > 0 ? seconds : 0);
}

// Called every frame while the gift is due, so the term is set only when it differs. ShowCountdown
// clears the term, which makes the next call here set it again.
void ShowTerm(engine::Text& text, const char* term) {
    engine::Localize& localize = LocalizeOf(text);
    if (localize.term != term) localize.SetTerm(term);
}

}  // namespace

void ShopPanel::OnCreate() {
    engine::Ref<ShopPanel> self = this;
    if (closeButton)
        closeButton->onClick.push_back([self] {
            if (!self) return;
            if (PopUpManager* popups = GameManager::Instance().popUpManager.Get()) popups->CloseShop();
        });
    shopPanelModel = GetComponent<ShopPanelModel>();
    // Paired with OnDestroy, which brings the banner back only if AdManager still wants one.
    BannerAd::HiddenAd();
    RefreshView();
}

void ShopPanel::OnUpdate() { RefreshView(); }

void ShopPanel::OnDestroy() {
    if (AdManager::ShouldShowBannerAd()) BannerAd::ShowAd();
}

void ShopPanel::OnBuyClick(int buyType, engine::Transform* trans) {
    // Kept for later, since a video's reward arrives by callback long after the press and its
    // coins start from this entry.
    clickTransform = trans;
    switch (static_cast<CanBuyItem>(buyType)) {
        case CanBuyItem::WatchADCoins:
            if (shopPanelModel) shopPanelModel->PlayRewardVideoToAddCoins();
            break;
        case CanBuyItem::GetFreeCoins:
            ExDebug::Debug("每天领取的金币", Tags::Shop);
            OnFreeCoinsClick();
            break;
    }
}

void ShopPanel::OnFreeCoinsClick() {
    // The button's interactable flag dates from the last redraw, so the due time is checked again
    // at the press itself.
    if (!shopPanelModel || !shopPanelModel->CanPickFreeCoins()) return;
    shopPanelModel->OnFreeCoinsPicked();
    FlyCoinsFromPressedEntry();
}

void ShopPanel::FlyCoinsFromPressedEntry() {
    if (clickTransform)
        AnimMoveTool::ShowAnim_Coin(GetObject(), coinsMoveTarget.Get(), clickTransform.Get(), 0, nullptr);
}

void ShopPanel::RefreshView() {
    if (goldText) goldText->text = std::to_string(CoinsManager::Instance().currentCoins);
    if (!shopPanelModel) return;
    const bool giftDue = shopPanelModel->CanPickFreeCoins();
    if (FreeCoinButton) FreeCoinButton->interactable = giftDue;
    if (freeCoinButtonText) {
        if (giftDue)
            ShowTerm(*freeCoinButtonText, "GET");
        else
            ShowCountdown(*freeCoinButtonText, shopPanelModel->CanGetFreeCoinTime());
    }
    const int videos = shopPanelModel->TodayCanPickCoinsCount();
    if (ADSCoin) ADSCoin->interactable = videos > 0;
    // With no videos left the number keeps its last text; adsShowGO goes off and timeText shows
    // the wait until midnight instead.
    if (adsCanWatchCount && videos > 0) adsCanWatchCount->text = std::to_string(videos);
    if (timeText) {
        timeText->GetObject().SetActive(videos <= 0);
        if (videos <= 0) timeText->text = NOVUCommonUtil::FormatTime(ShopPanelModel::CanPickNewCoins());
    }
    if (adsShowGO) adsShowGO->SetActive(videos > 0);
}

// The shop is looked up among the parents at each press, not here, so the entry needs no reference
// to it and creation order doesn't matter. The enum value travels as an int, which OnBuyClick
// casts back.
void ShopPanelButton::OnCreate() {
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<ShopPanelButton> self = this;
    button->onClick.push_back([self] {
        if (!self) return;
        if (auto* shop = self->GetObject().GetComponentInParent<ShopPanel>())
            shop->OnBuyClick(static_cast<int>(self->thisButtonName), &self->GetTransform());
    });
}

}  // namespace game

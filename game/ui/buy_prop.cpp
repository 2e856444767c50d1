/*
 * Fills the booster popup for one type and turns its buy button into coins spent and boosters
 * added. InitTheAttritube has to run before a purchase, since BuyFreeceTime picks the counter and
 * the tracked event from the currentType it stores; until then that is tip. Both buttons end by
 * closing the popup through PopUpManager.
 */
#include "game/ui/buy_prop.h"

#include <string>

#include "game/core/game_manager.h"
#include "game/data/coins_manager.h"
#include "game/data/game_user_data.h"
#include "game/data/progress_commit.h"
#include "game/services/event_manager.h"
#include "game/ui/pop_up_manager.h"
#include "game/util/extension_method.h"

namespace game {

namespace {

struct Offer {
    const char* title;
    const char* description;
    const char* buyEvent;
};

Offer OfferOf(BuyProp::BuyHintType type) {
    switch (type) {
        case BuyProp::BuyHintType::freeze:
            return {"Freeze Time", "Freeze for 10 seconds", "prop_buy_freeze"};
        case BuyProp::BuyHintType::recall:
            return {"Recall", "Recall objects in the boxes", "prop_buy_recall"};
        // Falls to the return below the switch, which also covers a value outside the enum, so an
        // offer comes back on every path.
        case BuyProp::BuyHintType::tip:
            break;
    }
    return {"Hint", "Automatic elimination", "prop_buy_tip"};
}

PopUpManager* Popups() { return GameManager::Instance().popUpManager.Get(); }

}  // namespace

void BuyProp::OnCreate() {
    engine::Ref<BuyProp> self = this;
    if (buyButton) buyButton->onClick.push_back([self] {
        if (self) self->BuyFreeceTime();
    });
    if (closeButton) closeButton->onClick.push_back([self] {
        if (self) self->PressClose();
    });
}

// Read anew at each update, so a balance that changes while the popup is open shows without any
// notification.
void BuyProp::OnUpdate() {
    if (coinsText) coinsText->text = std::to_string(CoinsManager::Instance().currentCoins);
}

void BuyProp::InitTheAttritube(BuyHintType type) {
    currentType = type;
    const std::shared_ptr<engine::Sprite>& picture =
        type == BuyHintType::freeze ? freezeSprite : type == BuyHintType::recall ? recallSprite : tipSprite;
    if (itemIcon) itemIcon->sprite = picture;
    Offer offer = OfferOf(type);
    if (headText) {
        headText->text = offer.title;
        // Called after the text is set, because the Text is all it is given to translate from.
        ExtensionMethod::Text_ChangeLanguage(*headText);
    }
    if (messageText) {
        messageText->text = offer.description;
        ExtensionMethod::Text_ChangeLanguage(*messageText);
    }
}

void BuyProp::BuyFreeceTime() {
    CoinsManager& coins = CoinsManager::Instance();
    // Exactly 90 coins are enough; 89 open the shop instead, with nothing spent or tracked.
    if (coins.currentCoins < kPrice) {
        if (PopUpManager* popups = Popups()) popups->ShowShop();
    } else {
        // Paid and given in one commit: a kill cannot take the coins alone.
        ProgressCommit::Run([&] {
            coins.RemoveCoins(kPrice);
            GameUserData& profile = GameUserData::instance();
            switch (currentType) {
                case BuyHintType::tip: profile.AddTipCount(kBoosters); break;
                case BuyHintType::freeze: profile.AddFreezeCount(kBoosters); break;
                case BuyHintType::recall: profile.AddRecallCount(kBoosters); break;
            }
        });
        BaseEventManager::Track(OfferOf(currentType).buyEvent);
    }
    if (PopUpManager* popups = Popups()) popups->CloseBuyProp();
}

void BuyProp::PressClose() {
    if (PopUpManager* popups = Popups()) popups->CloseBuyProp();
}

}  // namespace game

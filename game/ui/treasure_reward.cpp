/*
 * Shows one treasure chest, from drawing its contents to paying them out. Creation draws the
 * amounts and shrinks the icons to nothing; opening animates the lid and grows them, and the same
 * button then becomes the claim button. A chest opened by a press pays through HomeUI and closes
 * the reward popup, while one that opens by itself hands its claim to the OpenTreasureInGame above
 * it. isAutoOpen decides between the two routes.
 */
#include "game/ui/treasure_reward.h"

#include <initializer_list>
#include <string>

#include "engine/random/game_random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "game/core/game_manager.h"
#include "game/data/progress_commit.h"
#include "game/services/audio_manager.h"
#include "game/services/common_config.h"
#include "game/ui/bind_click.h"
#include "game/ui/home_ui.h"
#include "game/ui/open_treasure_in_game.h"
#include "game/ui/pop_up_manager.h"
#include "game/util/extension_method.h"

namespace game {

namespace {

constexpr engine::Vec3 kOpenImagePosition{0, -103, 0};
constexpr float kLidSeconds = 0.2f;
constexpr float kSquashedWidth = 0.8f;
constexpr float kIconsSeconds = 0.3f;

void ShowAmount(engine::Text* text, int amount) {
    if (text) text->text = "+" + std::to_string(amount);
}

void Hide(engine::Transform* icon) {
    if (icon) icon->GetObject().SetActive(false);
}

// The rewards left after one is hidden sit around the middle, as three do.
void CentreShown(std::initializer_list<engine::Transform*> icons) {
    float sum = 0;
    int shown = 0;
    for (engine::Transform* icon : icons)
        if (icon && icon->GetObject().ActiveSelf()) {
            sum += icon->LocalPosition().x;
            ++shown;
        }
    // With nothing shown there is no mean to take, and the division below would be by zero.
    if (shown == 0) return;
    const float shift = sum / static_cast<float>(shown);
    for (engine::Transform* icon : icons)
        if (icon && icon->GetObject().ActiveSelf()) {
            engine::Vec3 at = icon->LocalPosition();
            at.x -= shift;
            icon->SetLocalPosition(at);
        }
}

}  // namespace

void TreasureReward::OnCreate() {
    BlessGold();
    BindClick(openButton.Get(), *this, &TreasureReward::OpenthisPanel);
}

// Changes the closed picture at once but only stores the open one, which the lid animation reads
// at its halfway point. The flag also makes Claim consume a star chest instead of a level chest.
void TreasureReward::ChangeToPurple() {
    isPurple = true;
    if (treasureImage) treasureImage->sprite = purpleCloseSprite;
    openSprite = purpleOpenSprite;
}

void TreasureReward::BlessGold() {
    // One draw decides everything: the coins themselves, and through their remainder by 3 the
    // extras. 12 coins bring one idea and one freeze, 10 bring two ideas, 11 bring two freezes.
    // The last two cases leave the other count at its initial 0.
    gold = engine::GameRandom().IntRangeInclusive(kLeastGold, kMostGold);
    switch (gold % 3) {
    case 0:
        idea = 1;
        freeze = 1;
        break;
    case 1:
        idea = 2;
        Hide(freezeTransform.Get());
        break;
    default:
        freeze = 2;
        Hide(ideaTransform.Get());
        break;
    }
    CentreShown({goldTramsform.Get(), ideaTransform.Get(), freezeTransform.Get()});
    ShowAmount(goldCountText.Get(), gold);
    ShowAmount(ideaCountText.Get(), idea);
    ShowAmount(freezeText.Get(), freeze);
    // They pop up when the lid opens.
    for (engine::Transform* icon : {goldTramsform.Get(), ideaTransform.Get(), freezeTransform.Get()})
        if (icon) icon->SetLocalScale(engine::Vec3::Zero());
}

void TreasureReward::OpenthisPanel() {
    // A chest that opens by itself ignores this handler, so a listener bound by OnCreate does no
    // harm even if AutoOpen ran before it.
    if (isAutoOpen || !openButton) return;
    PlayOpenAnimation();
    if (auto* label = openButton->GetObject().GetComponentInChildren<engine::Text>())
        ExtensionMethod::Text_ChangeLanguage(*label, "Claim", "<size=110>", "</size>");
    // The opening listener has to go before Claim is bound, or the next press would play the
    // opening again as well as claim.
    openButton->onClick.clear();
    BindClick(openButton.Get(), *this, &TreasureReward::Claim);
}

void TreasureReward::AutoOpen() {
    // Set first because both OpenthisPanel and Claim branch on it.
    isAutoOpen = true;
    if (openButton) openButton->onClick.clear();
    PlayOpenAnimation();
    if (!openButton) return;
    openButton->GetObject().SetActive(true);
    BindClick(openButton.Get(), *this, &TreasureReward::Claim);
}

// The chest narrows while moving into place for 0.2 s, swaps to the open picture at its narrowest,
// then widens again as the icons grow. Without a treasureImage just the sound plays, and the icons
// keep their zero scale.
void TreasureReward::PlayOpenAnimation() {
    AudioManager::PlaySound(CommonConfig::model.openChest, 1);
    if (!treasureImage) return;
    engine::Transform& chest = treasureImage->GetTransform();
    engine::Tweens::LocalMove(chest, kOpenImagePosition, kLidSeconds);
    const engine::Vec3 scale = chest.LocalScale();
    engine::Ref<TreasureReward> self = this;
    engine::Tweens::Scale(chest, {kSquashedWidth, scale.y, scale.z}, kLidSeconds).OnComplete([self] {
        // The tween can finish after the popup or its image is gone, so both are tested again
        // here.
        if (!self || !self->treasureImage) return;
        self->treasureImage->sprite = self->openSprite;
        if (self->openBurst) self->openBurst->Play();
        engine::Tweens::Scale(self->treasureImage->GetTransform(), 1.0f, kLidSeconds);
        for (engine::Transform* icon : {self->goldTramsform.Get(), self->ideaTransform.Get(),
                                        self->freezeTransform.Get()})
            if (icon) engine::Tweens::Scale(*icon, 1.0f, kIconsSeconds);
    });
}

// The chest is consumed and paid in one commit: a kill at any instant
// leaves it to claim again or paid exactly once.
void TreasureReward::Claim() {
    // Disabled before anything is paid, so a second press cannot start another claim.
    if (openButton) openButton->interactable = false;
    HomeUI& home = HomeUI::Instance();
    OpenTreasureInGame* inGame = isAutoOpen ? GetObject().GetComponentInParent<OpenTreasureInGame>() : nullptr;
    ProgressCommit::Run([&] {
        if (isPurple)
            home.OpenStarTreasure();
        else
            home.OpenLevelTreasure();
        // The contents are credited in the same commit that consumes the chest; moving either part
        // out would allow a chest used but unpaid, or paid and still there.
        if (inGame)
            inGame->OnChestClaimed(*this);
        else if (!isAutoOpen)
            home.AddFlyItem(gold, idea, freeze);
    });
    if (isAutoOpen) return;
    if (PopUpManager* popups = GameManager::Instance().popUpManager.Get()) popups->CloseReward();
}

}  // namespace game

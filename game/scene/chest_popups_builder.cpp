#include <utility>

#include "game/art/game_sprites.h"
#include "game/art/palette.h"
#include "game/scene/effect_parts.h"
#include "game/scene/popup_parts.h"
#include "game/scene/scene_parts.h"
#include "game/ui/open_treasure_in_game.h"
#include "game/ui/treasure_reward.h"

namespace game::scene_parts {

namespace {

namespace palette = art::palette;

constexpr engine::Vec2 kPanel{860, 1100};
// Over the next-level screen the card is a little larger than that screen's.
constexpr engine::Vec2 kCoveringPanel{980, 1300};
constexpr engine::Vec2 kChestSize{420, 420};
constexpr engine::Vec2 kChestClosedAt{0, 40};
constexpr float kIconsY = 250;
constexpr float kIconGap = 230;
constexpr engine::Vec2 kButtonSize{480, 160};
constexpr float kButtonY = -420;

// One reward above the chest: its icon and "+N" under it.
void AddReward(engine::Scene& scene, engine::Transform& chest, const char* name, const char* sprite, float x,
               engine::Ref<engine::Transform>& icon, engine::Ref<engine::Text>& amount) {
    engine::RectTransform& reward = MakeRect(scene, name, chest);
    reward.SetSizeDelta({200, 200});
    reward.SetAnchoredPosition({x, kIconsY});
    MakePicture(scene, "Icon", reward, sprite, {150, 150}, {0, 20});
    engine::Text& text = MakeText(scene, "Count", reward, 64, {0, -80}, palette::kTextDark);
    text.GetRectTransform()->SetSizeDelta({200, 90});
    icon = &reward;
    amount = &text;
}

// A red chest with its three rewards and the button under it, laid out in
// holder and run by the component on owner; the purple look is the
// component's to put on.
TreasureReward& MakeChest(engine::Scene& scene, engine::SceneObject& owner, engine::Transform& holder,
                          const char* label) {
    auto& chest = owner.AddComponent<TreasureReward>();
    chest.treasureImage = &MakePicture(scene, "Treasure", holder, "chest_closed", kChestSize, kChestClosedAt);
    chest.openBurst = &BuildRewardBurst(scene, chest.treasureImage->GetTransform(), kChestSize.x * 0.5f);
    chest.openSprite = art::GameSprites::Get("chest_open");
    chest.purpleCloseSprite = art::GameSprites::Get("chest_purple_closed");
    chest.purpleOpenSprite = art::GameSprites::Get("chest_purple_open");
    AddReward(scene, holder, "Gold", "coin", -kIconGap, chest.goldTramsform, chest.goldCountText);
    AddReward(scene, holder, "Idea", "booster_tip", 0, chest.ideaTransform, chest.ideaCountText);
    AddReward(scene, holder, "Freeze", "booster_freeze", kIconGap, chest.freezeTransform, chest.freezeText);
    chest.openButton =
        &MakeButton(scene, "OpenButton", holder, kButtonSize, {0, kButtonY}, palette::kPrimaryButton, label);
    return chest;
}

// The home screen's chest: the first press opens it, the second claims.
engine::SceneObject& BuildTreasureReward(engine::Scene& scene) {
    PopupFrame frame = MakePopupFrame(scene, "TreasureReward", kPanel, "Chest");
    MakeChest(scene, *frame.root, *frame.panel, "Open");
    return *frame.root;
}

constexpr float kOwnCoverAlpha = 0.7f;

// The next-level screen's chest: both colours, one kept and opened at once;
// its button shows once the lid is open.
engine::SceneObject& BuildAutoOpenTreasure(engine::Scene& scene) {
    PopupFrame frame = MakePopupFrame(scene, "OpenTreasureInGame", kCoveringPanel, "Chest");
    // A Fade popup holds no cover: its card and its own dark backdrop hide
    // the next-level screen it opens over.
    frame.root->GetComponent<engine::Image>()->color = {0, 0, 0, kOwnCoverAlpha};
    MarkOverlay(*frame.root->GetComponent<engine::Image>());
    auto& inGame = frame.root->AddComponent<OpenTreasureInGame>();
    const std::pair<const char*, engine::Ref<TreasureReward>*> chests[] = {{"RedChest", &inGame.redReward},
                                                                          {"PurpleChest", &inGame.purpleReward}};
    for (auto [name, reward] : chests) {
        engine::RectTransform& holder = MakeRect(scene, name, *frame.panel);
        holder.SetSizeDelta(kPanel);
        TreasureReward& chest = MakeChest(scene, holder.GetObject(), holder, "Claim");
        chest.openButton->GetObject().SetActive(false);
        *reward = &chest;
    }
    return *frame.root;
}

}  // namespace

void BuildChestPopups(engine::Scene& scene, PopUpManager& popups) {
    popups.treasureRewrad = &BuildTreasureReward(scene);
    popups.autoOpenTreasure = &BuildAutoOpenTreasure(scene);
}

}  // namespace game::scene_parts

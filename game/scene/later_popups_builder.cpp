/*
 * Builds four simple popup cards and stores their roots in PopUpManager, which is how the rest of
 * the game reaches them. A PopupStandIn on each card carries the action that ends it, run by a
 * button or, for the piggy bank, set up with a time.
 */
#include "game/art/palette.h"
#include "game/core/game_manager.h"
#include "game/scene/popup_parts.h"
#include "game/ui/piggy_anim.h"
#include "game/ui/popup_stand_in.h"
#include "game/ui/take_score.h"

namespace game::scene_parts {

namespace {

namespace palette = art::palette;

constexpr engine::Vec2 kCard{860, 900};
constexpr float kPiggySeconds = 1.5f;  // until the coins animation exists

// Looked up at each press, because the actions are plain function pointers and cannot capture the
// manager.
PopUpManager& Popups() { return *GameManager::Instance().popUpManager; }

// A titled card; with a way out, one button that takes it.
engine::SceneObject& Card(engine::Scene& scene, const char* name, const char* title, const char* label = nullptr,
                          void (*press)() = nullptr) {
    PopupFrame frame = MakePopupFrame(scene, name, kCard, title);
    // Without both a label and an action the card gets neither a button nor a PopupStandIn.
    if (label && press) {
        auto& standIn = frame.root->AddComponent<PopupStandIn>();
        standIn.button =
            &MakeButton(scene, "Button", *frame.panel, {520, 160}, {0, -250}, palette::kPrimaryButton, label);
        standIn.press = press;
    }
    return *frame.root;
}

}  // namespace

void BuildLaterPopups(engine::Scene& scene, PopUpManager& popups) {
    popups.settings = &Card(scene, "Settings", "Settings", "OK", [] { Popups().CloseSettings(); });
    popups.shop = &Card(scene, "Shop", "Shop", "OK", [] { Popups().CloseShop(); });
    popups.piggy_Anim = &Card(scene, "Piggy_Anim", "Piggy bank");
    // Card added no PopupStandIn here, so this is the only one.
    auto& piggy = popups.piggy_Anim->AddComponent<PopupStandIn>();
    piggy.press = [] { Piggy_Anim::Finish(); };
    piggy.closeAfter = kPiggySeconds;
    popups.takeScore = &Card(scene, "TakeScore", "Do you enjoy the game?", "OK", [] { Popups().CloseTakeStore(); });
    popups.takeScore->AddComponent<TakeScore>();
}

}  // namespace game::scene_parts

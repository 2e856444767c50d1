#include "game/scene/popup_parts.h"

namespace game::scene_parts {

// The notice before an interstitial ad: a titled card, until the start-up
// builds its own.
void BuildLaterPopups(engine::Scene& scene, PopUpManager& popups) {
    popups.loadingAd = MakePopupFrame(scene, "LoadingADPopUp", {860, 900}, "Loading...").root;
}

}  // namespace game::scene_parts

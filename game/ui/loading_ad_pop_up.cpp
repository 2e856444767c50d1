#include "game/ui/loading_ad_pop_up.h"

#include "engine/scene/transform.h"
#include "engine/time/time_state.h"

namespace game {

// The ad may come while a popup has the game paused; the notice runs at full speed.
void LoadingADPopUp::OnStart() { engine::GameTime().SetTimeScale(1); }

void LoadingADPopUp::OnUpdate() {
    if (!loadingTrans) return;
    const engine::Vec3 e = loadingTrans->LocalEulerAngles();
    loadingTrans->SetLocalEulerAngles({e.x, e.y, e.z + speed});
}

}  // namespace game

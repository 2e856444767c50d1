#pragma once

#include <cstdint>

#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "game/props/prop_type.h"
#include "game/ui/prop_btn_list.h"

namespace game {

// Stand-in for the in-game HUD: its calls are recorded, a cleared prop pair
// plays its prop from where it cleared, and a cleared last pair still ends
// the level when its combo stars would have landed, as the HUD's star
// flight does. It keeps the level's star count (combo stars counted when
// their pair clears) and refreshes the booster bar at every level start.
class GamePlayUI : public engine::Component {
public:
    engine::Ref<PropBtnList> btnList1;        // the booster bar of this screen
    engine::Ref<PropBtnList> currentBtnList;  // the bar in use
    std::int32_t starCount = 0;               // the level's stars so far

    // Hands the bar's combo widget to the level timer.
    void OnCreate() override;
    void Play();
    void Close();
    void RefreshUI();
    void ProgressStar(std::int32_t starNum);
    void BreakAnima(engine::Vec3 pos, PropType propType);
    void GameSuccess();
    void HelpHandAnima(engine::Vec3 pos);
    void DisHelpHandAnima();
    void ShowParticleSystem(const engine::SceneObject* particle, engine::Vec3 pos);
    // A star prop's stars, added to the level's stars at once.
    void PropChangeStarText(int starNum);

    // Seconds from a clear to the landing of its last combo star: each flies
    // for 1 s, started 0.2 × 0.8^(min(stars, 16) − 1) s apart.
    static float LastStarArrival(int stars);

private:
    engine::Vec3 PropScreenPoint(engine::Vec3 world) const;
};

}  // namespace game

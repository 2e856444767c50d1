#pragma once

#include <cstdint>

#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "game/props/prop_type.h"

namespace game {

// Stand-in for the in-game HUD: its calls are recorded, and a cleared last
// pair still ends the level when its combo stars would have landed, as the
// HUD's star flight does.
class GamePlayUI : public engine::Component {
public:
    void Play();
    void Close();
    void RefreshUI();
    void ProgressStar(std::int32_t starNum);
    void BreakAnima(engine::Vec3 pos, PropType propType);
    void GameSuccess();
    void HelpHandAnima(engine::Vec3 pos);
    void DisHelpHandAnima();
    void ShowParticleSystem(const engine::SceneObject* particle, engine::Vec3 pos);

    // Seconds from a clear to the landing of its last combo star: each flies
    // for 1 s, started 0.2 × 0.8^(min(stars, 16) − 1) s apart.
    static float LastStarArrival(int stars);
};

}  // namespace game

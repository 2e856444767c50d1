#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace game {

// Reward icons flying from a screen's start point to a counter. Until the
// flights are drawn, each call is recorded, coins are credited at once (the
// flight would credit them within its 1.4 s, and never loses any) and the
// callback runs when the flight would have ended.
class AnimMoveTool : public engine::Component {
public:
    enum class AnimType : std::int32_t { Star = 0, LevelPass = 1, Tip = 2, Freeze = 3 };

    static constexpr float kCoinFlightSeconds = 1.9f;
    static constexpr float kIconFlightSeconds = 1.5f;

    // Who credits a coin flight's coins: the flight as they arrive, or the
    // caller beforehand. A chest pays its coins in the claim's own commit,
    // so that a kill during the flight loses none; its flight only shows them.
    enum class CoinCredit { OnArrival, AlreadyPaid };

    static AnimMoveTool& GetCompent(engine::SceneObject& showGo);
    static void ShowAnim_Coin(engine::SceneObject& showGo, engine::Transform* target, engine::Transform* bornTransform,
                              int addGoldCount, std::function<void()> callBack,
                              CoinCredit credit = CoinCredit::OnArrival);
    static void ShowAnim_Treasure(engine::SceneObject& showGo, engine::Transform* target, AnimType type,
                                  std::function<void()> callBack, int flyCount, engine::Transform* bornTransform);
};

}  // namespace game

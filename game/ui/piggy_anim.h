#pragma once

#include <cstdint>
#include <functional>
#include <queue>
#include <vector>

#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/util/bezier_path.h"

namespace game {

// The piggy bank filling up after a won level: ten coins fly one after
// another along a curve into the pig (+5 on the counter each, the bank gets
// its 50 at once), or, with the bank full, seven fly past it and the counter
// reads "Full". The pig twitches at every coin; the popup closes itself and
// then runs the action left for it.
class Piggy_Anim : public engine::Component {
public:
    struct Coins {
        engine::Ref<engine::SceneObject> coins;
        std::vector<engine::Vec3> paths;
        bool isSucceed = false;
    };

    static constexpr float insTimer = 0.2f;
    static constexpr float succeedMoveTime = 0.7f;
    static constexpr float defeatMoveTime = 2.0f;
    static constexpr int kSucceedCoins = 10;
    static constexpr int kDefeatCoins = 7;
    static constexpr int kCoinWorth = 5;
    static inline std::function<void()> OnCloseAction;

    std::queue<Coins> coinsQueue;
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::Image> lightImage;
    engine::Ref<engine::SceneObject> coinsTemplate;
    std::vector<engine::Ref<engine::Transform>> waypoints;
    engine::Ref<engine::Transform> coinsHolder;
    std::int32_t coinsCount = 0;
    engine::Ref<engine::Transform> pigIcon;
    engine::Ref<engine::Transform> pigIcon2;
    BezierPath succeedPath;
    BezierPath defeatPath;

    // Count is not used: the bank always gains 50.
    void Init(int Count);
    void CreatePath();
    engine::SceneObject& InsTemplate();
    engine::Routine Move();
    void PigScale();
};

}  // namespace game

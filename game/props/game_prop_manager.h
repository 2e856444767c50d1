#pragma once

#include <functional>
#include <memory>

#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/sprite.h"
#include "game/props/prop_type.h"

namespace game {

// Plays the effect of a cleared prop pair on the level screen: the header
// icons that fly to the clock, the reward icons that fly to their counters
// or buttons, the reshuffle and the magnet; then the win check.
class GamePropManager : public engine::Component {
public:
    static constexpr float kHeaderFlight = 0.8f;
    static constexpr float kHeaderFade = 0.3f;
    static constexpr int kAddedSeconds = 10;
    static constexpr int kMinStars = 10;
    static constexpr int kMaxStars = 20;

    engine::Ref<engine::SceneObject> coinsBar;
    const engine::SceneObject* coinsTemplate = nullptr;
    std::shared_ptr<engine::Sprite> freezeIconSprite;
    std::shared_ptr<engine::Sprite> starIconSprite;
    std::shared_ptr<engine::Sprite> tipIconSprite;
    engine::Ref<engine::SceneObject> biuObj;
    engine::Ref<engine::Transform> headBgImgT;
    engine::Ref<engine::Transform> headTimeT;
    engine::Ref<engine::Transform> starT;
    engine::Ref<engine::SceneObject> freezeBtn;
    engine::Ref<engine::SceneObject> tipBtn;
    float coinsBarOriginX = 0;

    void OnStart() override;

    // pos: the cleared pair's midpoint in this screen's local coordinates.
    void ShowProp(PropType propType, engine::Vec3 pos);
    // The treasure with its draw: above 0.5 a free freeze, else a free tip.
    void ShowTreasure(engine::Vec3 pos, float draw);

private:
    void FlyHeaderIcon(const char* iconName, engine::Transform* target, engine::Vec3 pos,
                       std::function<void()> onArrive);
    void FlyReward(const std::shared_ptr<engine::Sprite>& icon, engine::Transform* target, engine::Vec3 pos,
                   std::function<void()> reward);
};

}  // namespace game

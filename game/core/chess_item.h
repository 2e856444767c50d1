#pragma once

#include <cstdint>

#include "engine/math/vec.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/data/cache_chess_data.h"
#include "game/props/prop_type.h"

namespace game {

// Makes one model a pickable item: a physics body on the board that grows
// while touched, flies into the tray when picked and falls back when sent
// back. It sits on the model's mesh object; the instance root is its parent,
// which is what tray flights move.
class ChessItem : public engine::Component {
public:
    enum class StatusType : std::int32_t { normal = 0, buffer = 1 };

    static constexpr int kBoardLayer = 9;
    static constexpr int kTrayLayer = 10;
    // Freeze position X and Z and every rotation.
    static constexpr int kPremanentConstraints = 122;

    std::int32_t id = 0;
    bool isTouch = false;
    PropType propType = PropType::None;
    bool isMoving = false;
    float scalePercent = 0;
    static constexpr float scaleAnimaTime = 0.5f;
    static constexpr float scale = 1.2f;
    engine::Vec3 originScale{scale, scale, scale};
    engine::Vec3 bigScale{1.5f, 1.5f, 1.5f};
    engine::Vec3 bufferScale{scale, scale, scale};
    engine::Ref<engine::Rigidbody> rigid;
    bool isPremanent = false;
    StatusType statusType = StatusType::normal;
    engine::Vec3 originPos;
    bool isMangentItem = false;

    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    void SetPos(engine::Vec3 pos);
    void FixPos();
    void Touch();
    void OutTouch();
    void ToMangent() { isMangentItem = true; }
    void Tobuffer();
    void FallDown();
    void Enable();
    void Disable();
    void SetupPremanent();
    CacheChessData ToCache() const;
    void SetupCache(const CacheChessData& data);

    // The instance root this item sits on (its own transform for a model
    // whose mesh is on the root).
    engine::Transform& Parent() const;

private:
    engine::Rigidbody& AddBody();
    // The instance root's scale on the board (a small level's items are
    // larger); in the tray the root is at scale 1, so tray items keep their size.
    float boardScale_ = 1;
};

}  // namespace game

/*
 * Switches one item between two states, a physics body on the board and a bodyless tray item.
 * Tobuffer removes the body and brings the instance root to the item so the tray can move it;
 * FallDown flies the item back and Enable then gives it a new body. Touch and OutTouch only set
 * flags, which OnUpdate turns into growing and shrinking. ToCache and SetupCache carry the state
 * through a save.
 */
#include "game/core/chess_item.h"

#include <algorithm>
#include <string>

#include "engine/math/quat.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/time/time_state.h"
#include "engine/tween/tweens.h"
#include "game/core/model_name.h"
#include "game/util/get_rotation_tool.h"

namespace game {

engine::Transform& ChessItem::Parent() const {
    engine::Transform* parent = GetTransform().Parent();
    // Callers compare the result with the item's own transform to tell whether there is a separate
    // root.
    return parent ? *parent : GetTransform();
}

void ChessItem::OnStart() { rigid = GetComponent<engine::Rigidbody>(); }

void ChessItem::OnUpdate() {
    // In the tray, Tobuffer's tween drives the scale, and this easing would work against it.
    if (isMangentItem || statusType == StatusType::buffer) return;
    engine::Transform& t = GetTransform();
    engine::Vec3 current = t.LocalScale();
    if (!isTouch && current == originScale) return;
    engine::Vec3 target = isTouch ? bigScale : originScale;
    scalePercent += engine::GameTime().DeltaTime() / scaleAnimaTime;
    // Eases from the current scale, not the starting one, so it speeds up: in 0.1 s frames a
    // touched item goes 1.2, 1.26, 1.356, and it is at full size after 0.5 s.
    t.SetLocalScale(current + (target - current) * std::clamp(scalePercent, 0.0f, 1.0f));
}

void ChessItem::OnFixedUpdate() {
    // A speed cap: thrown or falling items lose a third of their speed a step.
    engine::Rigidbody* body = rigid.Get();
    if (!body) return;
    engine::Vec3 v = body->Velocity();
    // The limit is a speed of 4, compared squared: a speed of 6 becomes 4 in one step and is then
    // left alone.
    if (v.SqrLength() > 16.0f) body->SetVelocity(v / 1.5f);
}

void ChessItem::SetPos(engine::Vec3 pos) {
    // Also the home that FixPos returns to and whose x and z FallDown aims for.
    originPos = pos;
    GetTransform().SetPosition(pos);
}

void ChessItem::FixPos() { GetTransform().SetPosition(originPos); }

void ChessItem::Touch() {
    // Progress restarts only on a change, so repeated calls during one touch do not hold the
    // growth back.
    if (!isTouch) scalePercent = 0;
    isTouch = true;
}

void ChessItem::OutTouch() {
    if (isTouch) scalePercent = 0;
    isTouch = false;
}

void ChessItem::Tobuffer() {
    if (statusType == StatusType::buffer) return;
    // A fall back to the board may still be running and would go on moving the item.
    engine::Tweens::Kill(GetObject());
    statusType = StatusType::buffer;
    engine::Tweens::Scale(GetTransform(), bufferScale, 0.3f);
    Disable();
    engine::Transform& parent = Parent();
    engine::Vec3 rot = GetRotationTool::Instance().GetRotation(parent.GetObject().Name());
    // The root moves to where the item is, so moving the root moves the item.
    engine::Vec3 p = GetTransform().Position();
    if (&parent != &GetTransform()) {
        // The item goes to the root's origin and the root to the item's old position, read
        // beforehand, so nothing jumps on screen.
        GetTransform().SetLocalPosition({0, 0, 0});
        parent.SetPosition(p);
        GetTransform().SetLocalRotation(engine::Quat::Euler(rot));
        // Remembered before the tween takes the root to 1, for FallDown to restore.
        boardScale_ = parent.LocalScale().x;
        engine::Tweens::Scale(parent, 1.0f, 0.3f);
    }
    parent.SetRotation(engine::Quat::Euler(-15, 0, 0));
}

void ChessItem::FallDown() {
    if (isTouch) scalePercent = 0;
    isTouch = false;
    GetTransform().SetLocalScale(originScale);
    if (engine::Transform& parent = Parent(); &parent != &GetTransform()) {
        // A shrink still running would pull the root back towards scale 1.
        engine::Tweens::Kill(parent);
        parent.SetLocalScale({boardScale_, boardScale_, boardScale_});
    }
    engine::Ref<ChessItem> self = this;
    // The item itself flies, not its root, to height 2 above its home. It has no body until this
    // ends, and then drops the rest of the way.
    engine::Tweens::Move(GetTransform(), {originPos.x, 2, originPos.z}, 0.5f).SetDelay(0.1f).OnComplete([self] {
        if (self) self->Enable();
    });
}

engine::Rigidbody& ChessItem::AddBody() {
    auto& body = GetObject().AddComponent<engine::Rigidbody>();
    body.SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    return body;
}

// Also the collider: a reset-prop glide the tray cut short never turned it
// back on, and an item without one falls through the floor out of reach.
void ChessItem::Enable() {
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(true);
    if (!GetComponent<engine::Rigidbody>()) {
        engine::Rigidbody& body = AddBody();
        // The body cached in OnStart was destroyed by Disable, so the reference must point at the
        // new one, which also needs its constraints set again.
        rigid = &body;
        if (isPremanent) body.SetConstraints(kPremanentConstraints);
    }
    GetObject().SetLayer(kBoardLayer);
}

void ChessItem::Disable() {
    if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>()) GetScene().DestroyImmediate(*body);
    GetObject().SetLayer(kTrayLayer);
}

void ChessItem::SetupPremanent() {
    // The flag lets Enable constrain a body that is made later.
    isPremanent = true;
    if (engine::Rigidbody* body = rigid.Get()) body->SetConstraints(kPremanentConstraints);
}

CacheChessData ChessItem::ToCache() const {
    CacheChessData data;
    data.id = id;
    // Without the suffix the name matches a template again when the board is rebuilt.
    data.templateName = WithoutCloneSuffix(Parent().GetObject().Name());
    // Position is saved in world space and rotation in local space; SetupCache must read them the
    // same way.
    data.position = GetTransform().Position();
    data.rotation = GetTransform().LocalEulerAngles();
    data.originPos = originPos;
    data.isBuffer = statusType == StatusType::buffer;
    data.isPremanent = isPremanent;
    return data;
}

void ChessItem::SetupCache(const CacheChessData& data) {
    id = data.id;
    GetTransform().SetPosition(data.position);
    GetTransform().SetLocalEulerAngles(data.rotation);
    originPos = data.originPos;
    isPremanent = data.isPremanent;
    // Comes last, because Tobuffer places the root from the position set above and replaces the
    // rotation.
    if (data.isBuffer) Tobuffer();
}

}  // namespace game

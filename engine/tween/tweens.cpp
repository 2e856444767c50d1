/*
 * Starts tweens by filling in a record held by the current TweenRunner and handing back a handle
 * that carries the record's id. The transform calls pass through small helpers that pick the
 * property and the kind of value, while NewRecord fills in what every targeted or custom tween
 * needs. A tween then gets either an end value or a path, and a custom one also gets its getter
 * and setter. Sequences skip NewRecord and only mark their record as a sequence.
 */
#include "engine/tween/tweens.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_runner.h"

namespace engine {

namespace {

using Vec3Traits = TweenValueTraits<Vec3>;

// The scene object a target belongs to, so that killing the object finds it.
SceneObject* OwnerOf(Object* target) {
    // Both casts give null for a null target, so a tween without a target has no owner either.
    if (auto* component = dynamic_cast<Component*>(target)) return &component->GetObject();
    return dynamic_cast<SceneObject*>(target);
}

TweenRecord& NewRecord(TweenId& id, Object* target, TweenProperty property, ValueKind kind, float duration) {
    TweenRunner& runner = TweenRunner::Current();
    id = runner.Create();
    TweenRecord& r = *runner.Find(id);
    r.target = target;
    r.owner = OwnerOf(target);
    // A null target leaves the token as the new record had it, since there is no object to ask for
    // one.
    if (target) r.token = target->Token();
    r.property = property;
    r.kind = kind;
    // A negative duration becomes 0, and so does NaN, because std::max keeps its first argument
    // when the comparison fails.
    r.duration = std::max(0.0f, duration);
    return r;
}

Tween TransformTween(Transform& target, TweenProperty property, ValueKind kind, TweenValue end, float duration) {
    TweenId id;
    NewRecord(id, &target, property, kind, duration).endInput = end;
    return Tween(id);
}

Tween RotationTween(Transform& target, TweenProperty property, Vec3 euler, float duration, RotateMode mode) {
    // Euler angles are kept as given, so an end of 720 degrees stays 720. As a quaternion it would
    // be the same orientation as 0 and the full turns would be lost.
    if (mode == RotateMode::FastBeyond360) {
        return TransformTween(target, property, ValueKind::Euler, Vec3Traits::Pack(euler), duration);
    }
    return TransformTween(target, property, ValueKind::Quat, TweenValueTraits<Quat>::Pack(Quat::Euler(euler)),
                          duration);
}

Tween PathTween(Transform& target, TweenProperty property, std::span<const Vec3> points, float duration,
                PathType type, int resolution) {
    TweenId id;
    // The points go into the record's path instead of endInput, which stays unset for path tweens.
    NewRecord(id, &target, property, ValueKind::Vec3, duration).path.Configure(points, type, resolution);
    return Tween(id);
}

}  // namespace

Tween Tweens::Move(Transform& target, Vec3 to, float duration) {
    return TransformTween(target, TweenProperty::Position, ValueKind::Vec3, Vec3Traits::Pack(to), duration);
}

Tween Tweens::LocalMove(Transform& target, Vec3 to, float duration) {
    return TransformTween(target, TweenProperty::LocalPosition, ValueKind::Vec3, Vec3Traits::Pack(to), duration);
}

Tween Tweens::Scale(Transform& target, Vec3 to, float duration) {
    return TransformTween(target, TweenProperty::LocalScale, ValueKind::Vec3, Vec3Traits::Pack(to), duration);
}

Tween Tweens::Scale(Transform& target, float to, float duration) { return Scale(target, {to, to, to}, duration); }

Tween Tweens::Rotate(Transform& target, Vec3 eulerDegrees, float duration, RotateMode mode) {
    return RotationTween(target, TweenProperty::Rotation, eulerDegrees, duration, mode);
}

Tween Tweens::LocalRotate(Transform& target, Vec3 eulerDegrees, float duration, RotateMode mode) {
    return RotationTween(target, TweenProperty::LocalRotation, eulerDegrees, duration, mode);
}

Tween Tweens::Path(Transform& target, std::span<const Vec3> worldPoints, float duration, PathType type,
                   int resolution) {
    return PathTween(target, TweenProperty::Path, worldPoints, duration, type, resolution);
}

Tween Tweens::LocalPath(Transform& target, std::span<const Vec3> localPoints, float duration, PathType type,
                        int resolution) {
    return PathTween(target, TweenProperty::LocalPath, localPoints, duration, type, resolution);
}

Tween Tweens::Custom(Object* target, ValueKind kind, std::function<void(TweenValue&)> getter,
                     std::function<void(const TweenValue&)> setter, TweenValue endValue, float duration) {
    TweenId id;
    TweenRecord& r = NewRecord(id, target, TweenProperty::Custom, kind, duration);
    // The functions are moved into the record, so whatever they capture must stay valid for as
    // long as the record may call them.
    r.getter = std::move(getter);
    r.setter = std::move(setter);
    r.endInput = endValue;
    return Tween(id);
}

Sequence Tweens::NewSequence() {
    TweenRunner& runner = TweenRunner::Current();
    TweenId id = runner.Create();
    runner.Find(id)->isSequence = true;
    return Sequence(id);
}

int Tweens::Kill(const Object& target, bool complete) {
    // Checking for a runner first lets Kill be called when none exists; it then reports 0 tweens
    // killed.
    return TweenRunner::HasCurrent() ? TweenRunner::Current().Kill(target, complete) : 0;
}

}  // namespace engine

/*
 * Carries values between a tween's record and its target, with the property choosing the accessor.
 * StartTween has to run before ApplyPass, because it fills in the start and the end, or lays out
 * the path, that the passes use. ApplyPass then turns a pass number and a linear progress into one
 * write, and AdvanceIncrement shifts both ends between passes.
 */
#include "engine/tween/tween_playback.h"

#include "engine/scene/transform.h"

namespace engine {

namespace {

using Vec3Traits = TweenValueTraits<Vec3>;
using QuatTraits = TweenValueTraits<Quat>;

// Unchecked cast: valid for the transform properties alone, so Custom must leave the switches
// before reaching it.
Transform& TransformOf(const TweenRecord& r) { return *static_cast<Transform*>(r.target); }

TweenValue ReadRotation(ValueKind kind, Quat q) {
    return kind == ValueKind::Euler ? Vec3Traits::Pack(q.EulerAngles()) : QuatTraits::Pack(q);
}

Quat RotationOf(ValueKind kind, const TweenValue& v) {
    return kind == ValueKind::Euler ? Quat::Euler(Vec3Traits::Unpack(v)) : QuatTraits::Unpack(v);
}

TweenValue Read(const TweenRecord& r) {
    switch (r.property) {
        case TweenProperty::Position:
        case TweenProperty::Path: return Vec3Traits::Pack(TransformOf(r).Position());
        case TweenProperty::LocalPosition:
        case TweenProperty::LocalPath: return Vec3Traits::Pack(TransformOf(r).LocalPosition());
        case TweenProperty::LocalScale: return Vec3Traits::Pack(TransformOf(r).LocalScale());
        case TweenProperty::Rotation: return ReadRotation(r.kind, TransformOf(r).Rotation());
        case TweenProperty::LocalRotation: return ReadRotation(r.kind, TransformOf(r).LocalRotation());
        case TweenProperty::Custom: break;
    }
    // Stays all zero when there is no getter, so the blend then starts from zero.
    TweenValue v{};
    if (r.getter) r.getter(v);
    return v;
}

void Write(TweenRecord& r, const TweenValue& v) {
    switch (r.property) {
        case TweenProperty::Position:
        case TweenProperty::Path: TransformOf(r).SetPosition(Vec3Traits::Unpack(v)); return;
        case TweenProperty::LocalPosition:
        case TweenProperty::LocalPath: TransformOf(r).SetLocalPosition(Vec3Traits::Unpack(v)); return;
        case TweenProperty::LocalScale: TransformOf(r).SetLocalScale(Vec3Traits::Unpack(v)); return;
        case TweenProperty::Rotation: TransformOf(r).SetRotation(RotationOf(r.kind, v)); return;
        case TweenProperty::LocalRotation: TransformOf(r).SetLocalRotation(RotationOf(r.kind, v)); return;
        case TweenProperty::Custom: break;
    }
    if (r.setter) r.setter(v);
}

bool IsPath(const TweenRecord& r) {
    return r.property == TweenProperty::Path || r.property == TweenProperty::LocalPath;
}

}  // namespace

void StartTween(TweenRecord& r) {
    r.started = true;
    r.from = Read(r);
    if (IsPath(r)) {
        r.path.Build(Vec3Traits::Unpack(r.from), r.relative);
        return;
    }
    // endInput is left as given, while to may later be moved on by AdvanceIncrement.
    r.to = r.relative ? OffsetTweenValue(r.kind, r.from, r.endInput) : r.endInput;
}

void ApplyPass(TweenRecord& r, int pass, float p) {
    // Flipped before the ease, so the way back retraces the same eased values: p = 0.25 on pass 1
    // is eased as 0.75, and an odd pass ends at 0.
    if (r.loopType == LoopType::Yoyo && pass % 2 == 1) p = 1.0f - p;
    float eased = EaseValue(r.ease, p);
    if (IsPath(r)) {
        Write(r, Vec3Traits::Pack(r.path.At(eased)));
    } else {
        Write(r, BlendTweenValue(r.kind, r.from, r.to, eased));
    }
}

void AdvanceIncrement(TweenRecord& r) {
    if (IsPath(r)) return;  // a path replays from its own points
    // Taken before from is overwritten: a tween from 2 to 5 has a change of 3 and next runs from 5
    // to 8.
    TweenValue change = TweenValueChange(r.kind, r.from, r.to);
    r.from = r.to;
    r.to = OffsetTweenValue(r.kind, r.to, change);
}

}  // namespace engine

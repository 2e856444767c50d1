#pragma once

#include <functional>
#include <span>
#include <type_traits>

#include "engine/math/vec.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_path.h"
#include "engine/tween/tween_value.h"

namespace engine {

class Object;
class Transform;

// Starting tweens on the current TweenRunner. Each call returns a handle for
// chaining settings; the defaults are: no delay, ease OutQuad, one pass,
// scaled time, absolute end value. The start value is read from the target
// when the tween starts (after its delay), so tweens can be set up ahead.
//
//     Tweens::Scale(t, {1.2f, 1.2f, 1.2f}, 0.1f)
//         .SetEase(Ease::OutBack).SetDelay(0.2f)
//         .SetLoops(2, LoopType::Yoyo)
//         .OnComplete([] { ... });
class Tweens {
public:
    // World position.
    static Tween Move(Transform& target, Vec3 to, float duration);
    static Tween LocalMove(Transform& target, Vec3 to, float duration);
    // Local scale; the float form scales all three axes alike.
    static Tween Scale(Transform& target, Vec3 to, float duration);
    static Tween Scale(Transform& target, float to, float duration);
    // World or local rotation to Euler angles in degrees.
    static Tween Rotate(Transform& target, Vec3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& target, Vec3 eulerDegrees, float duration,
                             RotateMode mode = RotateMode::Fast);
    // From the position at the start through every point, at constant speed;
    // a Catmull-Rom curve is sampled `resolution` times between two points.
    static Tween Path(Transform& target, std::span<const Vec3> worldPoints, float duration,
                      PathType type = PathType::Linear, int resolution = 10);
    static Tween LocalPath(Transform& target, std::span<const Vec3> localPoints, float duration,
                           PathType type = PathType::Linear, int resolution = 10);
    // Shakes the local rotation about the one it has when the shake starts:
    // `vibrato` swings a second, each a Euler offset of up to `strength`
    // degrees, pointing away from the last one give or take `randomness`
    // degrees; with fadeOut the swings die down to nothing. It ends exactly on
    // the start rotation, so it loops cleanly. Linear in time. The swings come
    // from the runner's own random stream, so a shake never shifts the game's.
    static Tween ShakeRotation(Transform& target, float duration, float strength, int vibrato, float randomness,
                               bool fadeOut);

    // Any value of type float, Vec2, Vec3, Quat or Color, read once through
    // `getter` when the tween starts and written every frame through `setter`.
    // The target is what Kill(target) finds it by and whose destruction ends it
    // silently; pass the component that owns the value. A UI facility adds its
    // own helpers in one line each, for instance:
    //
    //     Tween Fade(CanvasGroup& g, float to, float duration) {
    //         return Tweens::To<float>(g, [&g] { return g.Alpha(); },
    //                                  [&g](float a) { g.SetAlpha(a); }, to, duration);
    //     }
    //
    // Quat values turn the short way; Vec and Color values blend per channel.
    template <class T>
    static Tween To(Object& target, std::function<std::type_identity_t<T>()> getter,
                    std::function<void(std::type_identity_t<T>)> setter, std::type_identity_t<T> endValue,
                    float duration) {
        return To<T>(&target, std::move(getter), std::move(setter), endValue, duration);
    }
    // The same with no target: only its handle or completion ends it early.
    template <class T>
    static Tween To(std::function<std::type_identity_t<T>()> getter,
                    std::function<void(std::type_identity_t<T>)> setter, std::type_identity_t<T> endValue,
                    float duration) {
        return To<T>(nullptr, std::move(getter), std::move(setter), endValue, duration);
    }

    // An empty sequence; fill it with Append, Join, Insert and callbacks.
    static Sequence NewSequence();

    // See TweenRunner::Kill.
    static int Kill(const Object& target, bool complete = false);

private:
    template <class T>
    static Tween To(Object* target, std::function<T()> getter, std::function<void(T)> setter, T endValue,
                    float duration) {
        using Traits = TweenValueTraits<T>;
        return Custom(
            target, Traits::kKind, [get = std::move(getter)](TweenValue& out) { out = Traits::Pack(get()); },
            [set = std::move(setter)](const TweenValue& v) { set(Traits::Unpack(v)); }, Traits::Pack(endValue),
            duration);
    }
    static Tween Custom(Object* target, ValueKind kind, std::function<void(TweenValue&)> getter,
                        std::function<void(const TweenValue&)> setter, TweenValue endValue, float duration);
};

}  // namespace engine

/*
 * Shakes a transform's local rotation through a list of offset angles drawn in advance.
 * ShakeRotation draws the list, then runs a float tween from 0 to 1 whose setter looks up the
 * offset for that progress and applies it to the start rotation. The getter and the setter share
 * one Shake, which keeps the list and the start rotation alive between them.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/math/quat.h"
#include "engine/random/random.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/tweens.h"

namespace engine {

namespace {

Vec3 RandomDirection(Random& random) { return random.Rotation() * Vec3::Forward(); }

// `direction` turned by `degrees` about a random axis across it.
Vec3 Turned(Vec3 direction, float degrees, Random& random) {
    // Crossing with a random vector gives an axis square to direction, so the turn is by the full
    // angle.
    Vec3 axis = Vec3::Cross(direction, RandomDirection(random));
    if (axis.SqrLength() < 1e-12f) return direction;
    return Quat::AngleAxis(degrees, axis.Normalized()) * direction;
}

// The offsets at evenly spaced times, from rest back to rest.
std::vector<Vec3> DrawSwings(Random& random, float duration, float strength, int vibrato, float randomness,
                             bool fadeOut) {
    // vibrato counts swings per second: 10 over 0.5 s makes 5. At least one is drawn even for a
    // duration of 0.
    const int count = std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    std::vector<Vec3> swings;
    swings.reserve(static_cast<std::size_t>(count) + 2);
    swings.push_back(Vec3::Zero());
    Vec3 direction = RandomDirection(random);
    for (int k = 0; k < count; ++k) {
        if (k > 0) direction = Turned(-direction, random.FloatRange(-randomness, randomness), random);
        // With count = 4 the swings get 1, 0.75, 0.5 and 0.25 of the strength.
        const float fade = fadeOut ? static_cast<float>(count - k) / static_cast<float>(count) : 1.0f;
        swings.push_back(direction * (strength * fade));
    }
    swings.push_back(Vec3::Zero());
    return swings;
}

Vec3 SwingAt(const std::vector<Vec3>& swings, float progress) {
    const float x = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(swings.size() - 1);
    // Progress 1 gives x = size - 1; holding i one lower keeps swings[i + 1] in range, with a
    // blend of 1.
    const std::size_t i = std::min(static_cast<std::size_t>(x), swings.size() - 2);
    return Vec3::Lerp(swings[i], swings[i + 1], x - static_cast<float>(i));
}

struct Shake {
    std::vector<Vec3> swings;
    Quat start;
};

}  // namespace

Tween Tweens::ShakeRotation(Transform& target, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
    auto shake = std::make_shared<Shake>();
    shake->swings = DrawSwings(TweenRunner::Current().EffectRandom(), duration, strength, vibrato, randomness, fadeOut);
    // The progress is the tween's value; the start rotation is read when it starts.
    return To<float>(
               target,
               [shake, &target] {
                   shake->start = target.LocalRotation();
                   return 0.0f;
               },
               [shake, &target](float progress) {
                   // Set from the stored start and not added to the current rotation, so errors do
                   // not build up and the zero offset at the end gives back the start.
                   target.SetLocalRotation(shake->start * Quat::Euler(SwingAt(shake->swings, progress)));
               },
               1.0f, duration)
        .SetEase(Ease::Linear);
}

}  // namespace engine

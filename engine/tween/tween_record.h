#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_id.h"
#include "engine/tween/tween_path.h"
#include "engine/tween/tween_value.h"

namespace engine {

class SceneObject;

// What a value tween writes to.
enum class TweenProperty : unsigned char {
    Position,
    LocalPosition,
    LocalScale,
    Rotation,
    LocalRotation,
    Path,
    LocalPath,
    Custom,  // through the record's getter and setter
};

// A callback or a nested tween placed on a sequence's timeline.
struct SequenceItem {
    float start = 0;
    float end = 0;
    std::uint32_t child = 0;  // record index and serial, when callback is empty
    std::uint32_t childSerial = 0;
    std::function<void()> callback;
};

// One pooled tween or sequence. Records never move, so callbacks may start new
// tweens while others are being advanced; a killed record is only recycled
// between frames.
struct TweenRecord {
    static constexpr int kEndless = -1;

    std::uint32_t serial = 0;  // 0 while the slot is free
    bool alive = false;
    bool isSequence = false;
    bool nested = false;  // driven by a sequence, not by the runner
    bool playing = true;
    bool started = false;
    bool unscaled = false;
    bool relative = false;
    bool doneInPass = false;  // nested: completed in the sequence's current pass

    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    int completedLoops = 0;
    float duration = 0;
    float delay = 0;
    float delayLeft = 0;
    float loopTime = 0;  // into the current pass

    // The target; a destroyed one (expired token) ends the tween silently.
    Object* target = nullptr;
    SceneObject* owner = nullptr;  // the target's scene object, for killing by object
    std::weak_ptr<const void> token;

    TweenProperty property = TweenProperty::Custom;
    ValueKind kind = ValueKind::Float;
    TweenValue from{};
    TweenValue to{};
    TweenValue endInput{};  // as given; relative tweens add it to `from`
    std::function<void(TweenValue&)> getter;
    std::function<void(const TweenValue&)> setter;
    TweenPath path;

    std::function<void()> onComplete;
    std::function<void()> onStepComplete;

    // Sequences: items sorted by start time, the layout so far.
    std::vector<SequenceItem> items;
    float lastStart = 0;  // where Join places the next tween
    float passTime = -1;  // how far the current pass got; -1 before it starts

    bool TargetGone() const { return target && token.expired(); }
    int LoopCount() const { return loops == kEndless ? 1 : loops; }
    float Span() const { return delay + duration * static_cast<float>(LoopCount()); }
};

}  // namespace engine

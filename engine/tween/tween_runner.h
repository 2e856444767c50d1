#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/loop/engine_system.h"
#include "engine/random/random.h"
#include "engine/tween/tween_id.h"
#include "engine/tween/tween_record.h"

namespace engine {

class Engine;
class Object;

// Owns and advances every tween and sequence, once per frame in the engine's
// animation step: scaled ones by the frame's scaled time (so they stand still
// at time scale 0), unscaled ones by real time. While a runner lives it is
// the current one, which Tweens and the handles use.
//
// Wiring: construct it with the engine after the engine, destroy it before:
//     engine::Engine engine(&clock);
//     engine::TweenRunner tweens(engine);  // adds itself as a system
//
// Records are pooled in fixed blocks and recycled between frames, so running
// tweens cost no allocation; tweens made inside callbacks start next frame.
class TweenRunner final : public EngineSystem {
public:
    // Adds itself to the engine's systems, and removes itself on destruction.
    explicit TweenRunner(Engine& engine);
    ~TweenRunner() override;
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    static TweenRunner& Current();
    static bool HasCurrent();

    void Animate() override;

    // Makes room for this many tweens in all (nested ones included) up front.
    void Reserve(std::size_t records);
    // Tweens and sequences still running or waiting to start (not nested ones).
    std::size_t ActiveCount() const;

    // Stops every tween on the target, and every sequence holding one. The
    // target is the object a tween writes to; killing a scene object also
    // stops the tweens on its components (its transform, its widgets). With
    // complete, each first jumps to its end and its OnComplete runs.
    // Returns how many tweens and sequences were stopped.
    int Kill(const Object& target, bool complete = false);

    // A fresh record for a new tween, running from the next advance (Tweens fills it in).
    TweenId Create();
    // The live record a handle refers to; null once that tween has ended.
    TweenRecord* Find(TweenId id);
    // Random choices of the tweens themselves (shakes). Seeded alike for every
    // runner, and apart from the game's stream so effects never change play.
    Random& EffectRandom() { return effectRandom_; }

private:
    friend class Tween;
    friend class Sequence;
    template <class>
    friend class TweenControls;

    static constexpr std::size_t kBlockSize = 256;
    static constexpr std::uint64_t kEffectSeed = 0x5348414bu;
    using Block = std::array<TweenRecord, kBlockSize>;

    TweenRecord& At(std::uint32_t index) { return (*blocks_[index / kBlockSize])[index % kBlockSize]; }
    void Grow();
    void Compact();
    void Free(std::uint32_t index);

    void Step(TweenRecord& r, float dt);
    void StepTween(TweenRecord& r, float dt);
    // Closes a pass: counts it, then finishes the record or runs its step
    // callback. True when another pass follows.
    bool EndPass(TweenRecord& r);
    void Finish(TweenRecord& r);
    void CompleteRecord(TweenRecord& r);
    void RestartRecord(TweenRecord& r);
    bool Matches(TweenRecord& r, const Object& target);

    // Sequences.
    void Place(TweenRecord& seq, float at, TweenRecord& child, std::uint32_t childIndex);
    void PlaceCallback(TweenRecord& seq, float at, std::function<void()> callback);
    void StepSequence(TweenRecord& s, float dt);
    bool PlayPass(TweenRecord& s, float to, bool notify);
    bool RenderForward(TweenRecord& s, float from, float to, bool notify);
    bool RenderBackward(TweenRecord& s, float from, float to);
    bool SetChildTime(TweenRecord& s, const SequenceItem& item, float local, bool notify);
    TweenRecord* ChildOf(const SequenceItem& item);
    bool AnyChildGone(TweenRecord& s);
    void CompleteSequence(TweenRecord& s);
    void RewindSequence(TweenRecord& s);
    void BeginPass(TweenRecord& s);

    Engine& engine_;
    std::vector<std::unique_ptr<Block>> blocks_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> active_;  // top-level records in the order they were made
    Random effectRandom_{kEffectSeed};
};

}  // namespace engine

#pragma once

namespace engine {

// A facility the frame loop drives besides the scene's components: the
// physics world, the tween runner, the renderer, the audio mixer.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // First thing in a frame, before any component runs (network results arrive here).
    virtual void BeginFrame() {}
    // Once per fixed step, after the components' OnFixedUpdate.
    virtual void PhysicsStep(float /*step*/) {}
    // After each physics step: trigger events and the like.
    virtual void AfterPhysicsStep() {}
    // After routines resume, before late updates (tweens advance here).
    virtual void Animate() {}
    // After late updates.
    virtual void Render() {}
    // After the scene's components have heard that the app went to the
    // background (or came back), lost (or gained) focus.
    virtual void AppPaused(bool /*paused*/) {}
    virtual void AppFocused(bool /*focused*/) {}
};

}  // namespace engine

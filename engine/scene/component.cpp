/*
 * Forwards a component's lookups to its scene object and its routine calls to the scene's
 * scheduler. Only the active check and SetEnabled cope with a component that has no object yet.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"

namespace engine {

Transform& Component::GetTransform() const { return object_->GetTransform(); }

Scene& Component::GetScene() const { return object_->GetScene(); }

const std::string& Component::Name() const { return object_->Name(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && object_ && object_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // With no active object only the flag changes; the scene is told nothing.
    if (!object_ || !object_->ActiveInHierarchy()) return;
    if (enabled)
        GetScene().Activate(*this);
    else
        GetScene().Deactivate(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return GetScene().Routines().Start(*this, std::move(routine)); }

void Component::StopRoutine(const RoutineHandle& handle) { GetScene().Routines().Stop(handle); }

void Component::StopAllRoutines() { GetScene().Routines().StopAll(*this); }

}  // namespace engine

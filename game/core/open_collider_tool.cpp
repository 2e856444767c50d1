/*
 * Clears the trigger flag on the collider found on the leaving object; one that is already solid
 * stays as it is.
 */
#include "game/core/open_collider_tool.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace game {

void OpenColliderTool::OnTriggerExit(engine::Collider& other) {
    auto* collider = other.GetObject().GetComponent<engine::Collider>();
    if (collider && collider->IsTrigger()) collider->SetTrigger(false);
}

}  // namespace game

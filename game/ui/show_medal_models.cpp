/*
 * Shows the new models by copying their meshes and materials onto fixed pedestals, which turn a
 * little each frame. The models passed in are only read, not moved or shown themselves. OK ends
 * the show: it unlocks the group, shrinks the pedestals and hands over to the level-cleared
 * screen.
 */
#include "game/ui/show_medal_models.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "game/core/game_manager.h"
#include "game/data/game_user_data.h"
#include "game/ui/bind_click.h"
#include "game/ui/pop_up_manager.h"
#include "game/util/get_rotation_tool.h"

namespace game {

namespace {

constexpr float kShrinkSeconds = 0.15f;

}  // namespace

void ShowMedalModels::OnStart() {
    BindClick(okButton.Get(), *this, &ShowMedalModels::OnOkClick);
    if (revealBurst) revealBurst->Play();
}

void ShowMedalModels::OnUpdate() {
    // Only the pedestal's y angle advances; x and z are held at 0. The model's own tilt therefore
    // sits on the child, where this doesn't overwrite it.
    for (const engine::Ref<engine::Transform>& slot : Slots)
        if (slot) slot->SetLocalEulerAngles({0, slot->LocalEulerAngles().y + speed, 0});
}

void ShowMedalModels::ChangeMeshes(const std::vector<engine::SceneObject*>& goes) {
    // Models beyond the last pedestal are dropped, and pedestals beyond the last model stay as
    // they are.
    const std::size_t shown = std::min(goes.size(), Slots.size());
    for (std::size_t i = 0; i < shown; ++i) {
        engine::SceneObject* model = goes[i];
        engine::Transform* slot = Slots[i].Get();
        if (!model || !slot || slot->ChildCount() == 0) continue;
        auto* filter = model->GetComponentInChildren<engine::MeshFilter>(true);
        if (!filter || !filter->mesh) continue;
        auto* renderer = model->GetComponentInChildren<engine::MeshRenderer>(true);

        slot->Child(0)->SetLocalEulerAngles(GetRotationTool::Instance().GetRotation(model->Name()));
        auto* shownFilter = slot->GetObject().GetComponentInChildren<engine::MeshFilter>(true);
        if (!shownFilter) continue;
        shownFilter->mesh = filter->mesh;
        auto* shownRenderer = shownFilter->GetObject().GetComponent<engine::MeshRenderer>();
        // A model without a renderer still changes the mesh, and the pedestal keeps its former
        // material.
        if (shownRenderer && renderer) shownRenderer->SetSharedMaterial(renderer->SharedMaterial());
    }
}

void ShowMedalModels::OnOkClick() {
    // Switched off first, so that a second press during the shrinking can't unlock another group.
    if (okButton) okButton->interactable = false;
    // A whole group, also when the table had fewer models left.
    GameUserData::instance().UnlockChess(kGroupSize);
    for (const engine::Ref<engine::Transform>& slot : Slots)
        if (slot) engine::Tweens::Scale(*slot, 0.0f, kShrinkSeconds);
    if (PopUpManager* popups = GameManager::Instance().popUpManager.Get()) {
        popups->ShowUnLockMedal();
        popups->CloseMedalModels();
    }
}

}  // namespace game

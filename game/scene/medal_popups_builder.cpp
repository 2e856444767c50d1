/*
 * Builds a card that shows 3D models on a small stage, and a congratulations card with next, home
 * and close buttons. The stage is real geometry under the first popup's root, seen by its own
 * camera, and StageCameraTexture links that camera to a RawImage on the card. The camera draws a
 * single layer, so whatever joins the stage must be put on that layer, as StageObject and
 * StageMesh do. The model holders start without a mesh, and the popup component gets the slots in
 * index order to fill them.
 */
#include <memory>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/raw_image.h"
#include "game/art/palette.h"
#include "game/content/item_materials.h"
#include "game/content/item_template.h"
#include "game/content/model_mesh.h"
#include "game/content/primitives.h"
#include "game/scene/effect_parts.h"
#include "game/scene/popup_parts.h"
#include "game/scene/scene_parts.h"
#include "game/ui/show_medal_models.h"
#include "game/ui/stage_camera_texture.h"
#include "game/ui/un_lock_medal.h"

namespace game::scene_parts {

namespace {

namespace palette = art::palette;

constexpr engine::Vec2 kMedalPanel{960, 1300};
constexpr engine::Vec2 kStageView{880, 720};
constexpr float kStageViewY = 40;
constexpr engine::Vec2 kWideButton{560, 170};

// The stage, in metres: two rows of four pedestals seen from the front and
// a little above, framed so the widest models of the front row stay inside.
constexpr int kPerRow = 4;
constexpr float kSlotGap = 0.8f;
constexpr float kRowGap = 1.0f;
constexpr float kModelHeight = 0.25f;  // above the pedestal's top
constexpr float kModelScale = 1.2f;    // the size items have on the board
// From 3.1 up and tilted down 32 degrees, the middle of the view meets the floor 3.1 / tan 32,
// about 4.96, ahead. That is z 0.31, between the front row at 0 and the back row at 1, so moving
// the camera or the rows calls for a new tilt.
constexpr engine::Vec3 kCameraAt{0, 3.1f, -4.65f};
constexpr engine::Vec3 kCameraEuler{32.0f, 0, 0};
constexpr float kCameraFieldOfView = 30;
constexpr engine::Color kStageBackground{0.97f, 0.91f, 0.80f, 1};

// One mesh and one material serve all the plinths; the objects share them through these pointers.
struct PedestalLook {
    std::shared_ptr<const engine::Mesh> mesh;
    std::shared_ptr<engine::Material> material;
};

// A round plinth: a wide rim and a lighter top for the model to stand on.
PedestalLook MakePedestal() {
    // Both cylinders go into one mesh, each with its own colour, so a plinth needs a single object
    // and a single material.
    content::ModelMesh mesh;
    mesh.Add(content::Cylinder(0.32f, 0.14f, 28), palette::kPanelEdge, {{0, -0.1f, 0}});
    mesh.Add(content::Cylinder(0.28f, 0.05f, 28), palette::kPanel, {{0, -0.01f, 0}});
    return {mesh.Share("Pedestal"), content::MakeVertexColorMaterial("Pedestal", 0.15f)};
}

engine::SceneObject& StageObject(engine::Scene& scene, const char* name, engine::Transform& parent,
                                 engine::Vec3 at) {
    engine::SceneObject& object = scene.CreateObject(name, &parent);
    // Without this the stage camera's culling mask would leave the object out of the picture.
    object.SetLayer(kMedalStageLayer);
    object.GetTransform().SetLocalPosition(at);
    return object;
}

// Stage meshes cast no shadows: the play area's shadow map stays fitted to
// the board.
engine::SceneObject& StageMesh(engine::Scene& scene, const char* name, engine::Transform& parent, engine::Vec3 at,
                               std::shared_ptr<const engine::Mesh> mesh, std::shared_ptr<engine::Material> material) {
    engine::SceneObject& object =
        content::MakeMeshObject(scene, parent, name, at, std::move(mesh), std::move(material));
    // MakeMeshObject is not told about the stage, so the layer is set here as in StageObject.
    object.SetLayer(kMedalStageLayer);
    // There is no null check: the object must have a MeshRenderer even when the mesh and material
    // are null, as they are for the model holders.
    object.GetComponent<engine::MeshRenderer>()->castShadows = false;
    return object;
}

// The eight slots: each turns on the spot, its first child holds the model
// (empty until a model is put there) and the plinth lies under it.
void BuildStage(engine::Scene& scene, engine::Transform& root, engine::RawImage& view, ShowMedalModels& popup) {
    // The stage hangs under the popup's root, so it is switched on and off together with the
    // popup.
    engine::SceneObject& stage = StageObject(scene, "Stage", root, {});
    engine::SceneObject& cameraObject = StageObject(scene, "StageCamera", stage.GetTransform(), kCameraAt);
    cameraObject.GetTransform().SetLocalEulerAngles(kCameraEuler);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView = kCameraFieldOfView;
    camera.nearClip = 0.05f;
    camera.farClip = 50;
    camera.backgroundColor = kStageBackground;
    // A mask with one bit set: the camera sees the stage layer and nothing of the board or other
    // layers.
    camera.cullingMask = 1u << kMedalStageLayer;
    auto& target = root.GetObject().AddComponent<StageCameraTexture>();
    target.stageCamera = &camera;
    target.picture = &view;

    const PedestalLook pedestal = MakePedestal();
    // Slots fill the front row from left to right, then the row behind. For i = 5 the row is 1 and
    // the column 1, so x is (1 - 1.5) * 0.8 = -0.4 and z is 1. A group size above eight would
    // start a third row at z 2, farther from the camera.
    for (int i = 0; i < ShowMedalModels::kGroupSize; ++i) {
        const int row = i / kPerRow, column = i % kPerRow;
        const float x = (static_cast<float>(column) - (kPerRow - 1) * 0.5f) * kSlotGap;
        const float z = static_cast<float>(row) * kRowGap;
        engine::SceneObject& slot = StageObject(scene, "Slot", stage.GetTransform(), {x, 0, z});
        // Made before the plinth on purpose: the model holder has to be the slot's first child,
        // and swapping the two calls would make it the second.
        engine::SceneObject& model =
            StageMesh(scene, "Model", slot.GetTransform(), {0, kModelHeight, 0}, nullptr, nullptr);
        model.GetTransform().SetLocalScale({kModelScale, kModelScale, kModelScale});
        StageMesh(scene, "Pedestal", slot.GetTransform(), {}, pedestal.mesh, pedestal.material);
        // The order of Slots is the order of the loop, so index 0 is the front left slot.
        popup.Slots.push_back(&slot.GetTransform());
    }
}

engine::SceneObject& BuildMedalModels(engine::Scene& scene) {
    PopupFrame frame = MakePopupFrame(scene, "MedalModels", kMedalPanel, "New items!");
    auto& popup = frame.root->AddComponent<ShowMedalModels>();
    engine::RectTransform& viewRect = MakeRect(scene, "StageView", *frame.panel);
    viewRect.SetSizeDelta(kStageView);
    viewRect.SetAnchoredPosition({0, kStageViewY});
    auto& view = viewRect.GetObject().AddComponent<engine::RawImage>();
    // The picture is only for looking at, so it lets touches through.
    view.raycastTarget = false;
    // Comes after the view is made, because the stage's texture component keeps a pointer to it.
    BuildStage(scene, frame.root->GetTransform(), view, popup);
    // The burst is centred on the stage view, and 0.4 of the width, 352, is a little less than the
    // 440 from the middle to the side.
    popup.revealBurst = &BuildRewardBurst(scene, viewRect, kStageView.x * 0.4f);
    popup.okButton = &MakeButton(scene, "OK", *frame.panel, kWideButton, {0, -kMedalPanel.y * 0.5f + 150},
                                 palette::kPrimaryButton, "OK");
    return *frame.root;
}

engine::SceneObject& BuildUnLockMedal(engine::Scene& scene) {
    // This card has its own size, smaller than kMedalPanel.
    constexpr engine::Vec2 kPanel{860, 1000};
    PopupFrame frame = MakePopupFrame(scene, "UnLockMedal", kPanel, "Congratulations!");
    auto& popup = frame.root->AddComponent<UnLockMedal>();
    engine::RectTransform& panel = *frame.panel;
    // Made without a line, so the text is empty until something writes through popup.text. Its
    // box, 300 high around 170, ends at 20, clear of the Next button, whose top is at -35.
    popup.text = &MakeText(scene, "Level", panel, 96, {0, 170}, palette::kTextDark);
    popup.text->GetRectTransform()->SetSizeDelta({760, 300});
    popup.NextLevelButton = &MakeButton(scene, "Next", panel, kWideButton, {0, -120}, palette::kPrimaryButton, "Next");
    popup.HomeButton =
        &MakeButton(scene, "Home", panel, kWideButton, {0, -330}, palette::kSecondaryButton, "Home");
    popup.closeButton = &MakeCloseButton(scene, panel);
    return *frame.root;
}

}  // namespace

// The manager receives the root objects only; the buttons and slots are reached through the
// components on them.
void BuildMedalPopups(engine::Scene& scene, PopUpManager& popups) {
    popups.MedalModels = &BuildMedalModels(scene);
    popups.UnLockMedal = &BuildUnLockMedal(scene);
}

}  // namespace game::scene_parts

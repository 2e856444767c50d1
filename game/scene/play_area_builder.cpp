/*
 * Creates the objects a level is played in: the walls, an empty board root, the tray, and a camera
 * looking down on them with its light. The walls and tray are instantiated from the content
 * library and their parts looked up by name, and the result is returned as one PlayArea of
 * pointers, still inactive.
 */
#include "engine/math/quat.h"
#include "engine/render/light.h"
#include "game/scene/scene_parts.h"
#include "game/ui/show_medal_models.h"

namespace game::scene_parts {

namespace {

// Seen from straight above: the 2.7 × 4 board strip and the tray under its
// bottom wall fill a portrait screen's width with a little margin.
constexpr engine::Vec3 kCameraPosition{0, 7.5f, -0.5f};
constexpr engine::Vec3 kCameraEuler{90, 0, 0};
// The tray lies below the board's bottom wall.
constexpr engine::Vec3 kTrayPosition{0, 0, -3.35f};

// Gives null when no part has that name. BuildPlayArea stores the result unchecked, so renaming a
// part in the content leaves its field null.
engine::SceneObject* Child(engine::SceneObject& root, const char* name) {
    engine::Transform* t = root.GetTransform().Find(name);
    return t ? &t->GetObject() : nullptr;
}

}  // namespace

PlayArea BuildPlayArea(engine::Scene& scene, const content::ContentLibrary& content) {
    PlayArea area;
    // Both content.playArea.root and content.tray.root are dereferenced, so the library must be
    // loaded first. The walls below are taken from this instance, not from the shared template.
    area.root = &scene.Instantiate(*content.playArea.root);
    area.root->SetActive(false);
    area.walls.root = area.root;
    area.walls.floor = Child(*area.root, "Plane");
    area.walls.topWall = Child(*area.root, "TopWall");
    area.walls.bottomWall = Child(*area.root, "BottomWall");
    area.walls.leftWall = Child(*area.root, "LeftWall");
    area.walls.rightWall = Child(*area.root, "RightWall");

    area.board = &scene.CreateObject("Board");
    area.board->SetActive(false);

    area.tray = &scene.Instantiate(*content.tray.root);
    area.tray->SetActive(false);
    area.tray->GetTransform().SetPosition(kTrayPosition);
    area.trayContent = Child(*area.tray, "Content");
    area.jawLeft = Child(*area.tray, "JawLeft");
    area.jawRight = Child(*area.tray, "JawRight");

    area.cameraObject = &scene.CreateObject("Play Camera");
    area.cameraObject->SetActive(false);
    area.cameraObject->GetTransform().SetPosition(kCameraPosition);
    area.cameraObject->GetTransform().SetEulerAngles(kCameraEuler);
    area.playCamera = &area.cameraObject->AddComponent<engine::Camera>();
    area.playCamera->backgroundColor = {0.93f, 0.88f, 0.80f, 1};
    // Clears one layer's bit and keeps the rest of the mask.
    area.playCamera->cullingMask &= ~(1u << kMedalStageLayer);  // the new-models popup's stage

    // As a child of the camera object the light is switched on and off with it, so it needs no
    // SetActive of its own.
    engine::SceneObject& light = scene.CreateObject("Light", &area.cameraObject->GetTransform());
    light.GetTransform().SetEulerAngles({60, -30, 0});
    light.AddComponent<engine::Light>();
    return area;
}

}  // namespace game::scene_parts

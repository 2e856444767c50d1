#pragma once

#include <string>
#include <string_view>

#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace game {

// Screen-shape tests, canvas scale factors and where UI rectangles lie in
// the world. Static helpers; the component holds nothing.
class UIUtil : public engine::Component {
public:
    // The canvas with the highest sorting order in the running scene, the
    // first found on a tie; null when there is none.
    static engine::Canvas* GetFrontCanvas();
    static bool IsIPhoneX() { return false; }
    // Height over width above 1.78 (taller than 16:9) or below 1.51 (3:2 and squarer).
    static bool IsLongScreen();
    static bool IsShortScreen();
    // The screen against a 750 × 1334 reference, weighted from width (0) to height (1).
    static float ScaleFactor(float scaler);
    // The factor the named canvas is drawn with on this screen; 1, with an
    // error line, when there is no such canvas.
    static float GetScaleFactor(std::string_view canvasName);
    // A world point as the camera sees it, in units of the canvas rectangle
    // from its lower left corner.
    static engine::Vec2 WorldToCanvasPosition(engine::RectTransform& canvasRectTransform, const engine::Camera& camera,
                                              engine::Vec3 worldPosition);
    // World positions of the middle of an object's UI rectangle and of the
    // middle of its top edge.
    static engine::Vec3 GetCenterPosition(engine::SceneObject& obj);
    static engine::Vec3 GetTopPosition(engine::SceneObject& obj);
    // "x3".
    static std::string CountStr(int count);
    // Logs the size of the canvas named "Canvas" and of the screen.
    static void DebugResolution();
};

}  // namespace game

/*
 * Answers layout questions about the screen, the canvases and UI rectangles. Sizes and scene
 * objects are read afresh on each call, so results follow a resize or a scene change. Scene
 * lookups go through RunningScene, which gives null without an engine, and the rectangle points
 * share PointOfRect.
 */
#include "game/util/ui_util.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/loop/engine.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

namespace game {

namespace {

// Height over width, so portrait is above 1. The casts matter: 1334 / 750 in integers would be 1
// instead of about 1.779.
float Ratio() { return static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width()); }

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

engine::Scene* RunningScene() {
    return engine::Engine::HasCurrent() ? &engine::Engine::Current().GetScene() : nullptr;
}

// The point of the rectangle at (u, v) of its width and height, in the world.
engine::Vec3 PointOfRect(engine::SceneObject& obj, float u, float v) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&obj.GetTransform());
    // An object without a rectangle answers with its plain position.
    if (!rect) return obj.GetTransform().Position();
    std::array<engine::Vec3, 4> corners = rect->WorldCorners();
    const engine::Vec3 p = rect->Position();
    const engine::Vec2 pivot = rect->Pivot();
    const float w = corners[3].x - corners[0].x;
    const float h = corners[1].y - corners[0].y;
    // Measured from the pivot, where the position lies: with pivot 0.5 and a height of 100, v = 1
    // lands 50 above it.
    return {p.x + (u - pivot.x) * w, p.y + (v - pivot.y) * h, p.z};
}

}  // namespace

engine::Canvas* UIUtil::GetFrontCanvas() {
    engine::Scene* scene = RunningScene();
    if (!scene) return nullptr;
    engine::Canvas* front = nullptr;
    // The strict comparison keeps the first canvas found among those of equal order.
    for (engine::Canvas* canvas : scene->FindObjectsOfType<engine::Canvas>())
        if (!front || canvas->sortingOrder > front->sortingOrder) front = canvas;
    return front;
}

// A 750 by 1334 screen, at about 1.779, falls just short of long; 1080 by 2160, at 2, is long.
bool UIUtil::IsLongScreen() { return Ratio() > 1.78f; }

// Takes in 3:2 screens, whose ratio is 1.5.
bool UIUtil::IsShortScreen() { return Ratio() < 1.51f; }

float UIUtil::ScaleFactor(float scaler) {
    const float t = std::clamp(scaler, 0.0f, 1.0f);
    const auto w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    // Blending the logarithms gives a geometric mean of the two ratios, so halving one and
    // doubling the other cancel out at t = 0.5. The result is reference units per pixel: a width
    // of 1500 at t = 0 gives 0.5.
    return std::exp(Lerp(std::log(750.0f / w), std::log(1334.0f / h), t));
}

float UIUtil::GetScaleFactor(std::string_view canvasName) {
    engine::Scene* scene = RunningScene();
    engine::SceneObject* object = scene ? scene->Find(canvasName) : nullptr;
    auto* scaler = object ? object->GetComponent<engine::CanvasScaler>() : nullptr;
    if (!scaler) {
        engine::Log::Error("no canvas named " + std::string(canvasName) + " with a scaler");
        // A neutral factor, so that scaling by it changes nothing.
        return 1;
    }
    return scaler->ScaleFactorFor(static_cast<float>(engine::Screen::Width()),
                                  static_cast<float>(engine::Screen::Height()));
}

engine::Vec2 UIUtil::WorldToCanvasPosition(engine::RectTransform& canvasRectTransform, const engine::Camera& camera,
                                           engine::Vec3 worldPosition) {
    const engine::Vec3 screen = camera.WorldToScreenPoint(worldPosition);
    // Fractions of the camera's view, so the result counts from the canvas's corner and not its
    // centre: pixel 540 of 1080 on a canvas 750 wide gives 375.
    const engine::Vec2 view{screen.x / static_cast<float>(camera.PixelWidth()),
                            screen.y / static_cast<float>(camera.PixelHeight())};
    engine::Log::Info("viewPos x :" + std::to_string(view.x) + " y:" + std::to_string(view.y));
    const engine::Rect canvas = canvasRectTransform.Rect();
    return {view.x * canvas.width, view.y * canvas.height};
}

engine::Vec3 UIUtil::GetCenterPosition(engine::SceneObject& obj) { return PointOfRect(obj, 0.5f, 0.5f); }

engine::Vec3 UIUtil::GetTopPosition(engine::SceneObject& obj) { return PointOfRect(obj, 0.5f, 1); }

std::string UIUtil::CountStr(int count) { return "x" + std::to_string(count); }

void UIUtil::DebugResolution() {
    engine::Scene* scene = RunningScene();
    // Without a scene or a "Canvas" object this line is skipped, and the screen size is still
    // logged.
    if (engine::SceneObject* canvas = scene ? scene->Find("Canvas") : nullptr)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&canvas->GetTransform()))
            engine::Log::Info("canvas " + std::to_string(rect->Rect().width) + " " +
                              std::to_string(rect->Rect().height));
    engine::Log::Info("screen " + std::to_string(engine::Screen::Width()) + " " +
                      std::to_string(engine::Screen::Height()));
}

}  // namespace game

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/scene/routine.h"
#include "engine/tween/tween.h"
#include "game/util/bezier_path.h"

namespace engine {
class Component;
class Image;
class SceneObject;
class Text;
class Transform;
struct Sprite;
}  // namespace engine

namespace game {

// Delayed calls, rich-text wrappers, translated texts and small widget
// helpers shared by every screen.
struct ExtensionMethod {
    // The curve sampling the curve tween below uses: the same as the top-level one.
    class BezierPath : public game::BezierPath {};

    // Moves the transform through the samples of the curve of these control
    // points in timer seconds, in straight lines between them, in world space.
    static engine::Tween MoveAlongBezier(engine::Transform& transform, const std::vector<engine::Vec3>& points,
                                         float timer);
    // "<color=#RRGGBB>" + s + "</color>" and "<size=N>" + s + "</size>".
    static std::string ChangeColor(const std::string& s, engine::Color color);
    static std::string ChangeSize(const std::string& s, int size);
    // Puts the sprite on the image, at its native pixel size when asked.
    static engine::Image& ChangeSprite(engine::Image& image, std::shared_ptr<engine::Sprite> sprite,
                                       bool isSetnativeSize);
    // Place among the parent's children from 0; -1 without a parent.
    static int IndexOfParent(const engine::Transform& transform);
    // Waits timer seconds of real time, then runs the action if there is one.
    static engine::Routine InvokeMethord(float timer, std::function<void()> action);
    // Runs InvokeMethord on mono: the action is dropped if mono is disabled
    // or destroyed before the delay ends.
    static void MyInvoke(engine::Component& mono, float timer, std::function<void()> action);
    // Destroyed at the end of the frame.
    static void DestorySelf(engine::SceneObject& go);
    // Pads the text's "h:m:s" to two digits a field.
    static void ChangeTimeText(engine::Text& text);
    // The text, taken as a term, becomes its translation in the language's font;
    // a missing translation keeps the term and logs an error.
    static void Text_ChangeLanguage(engine::Text& text);
    // beforeString + translation of frontString + nextString; a missing
    // translation leaves the text as it was.
    static void Text_ChangeLanguage(engine::Text& text, const std::string& frontString,
                                    const std::string& beforeString, const std::string& nextString);
    // The Japanese size rule on one text.
    static void ChangeText(engine::Text& text);
};

}  // namespace game

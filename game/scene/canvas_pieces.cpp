/*
 * Supplies the basic interface parts that the scene builders share: a canvas root, an empty rect,
 * a centred label, and two helpers that adjust a widget already made. The makers return references
 * to objects held by the scene, so a caller can go on to change sizes, colours or anchors.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/text.h"
#include "game/scene/scene_parts.h"
#include "game/ui/layout_overlay.h"

namespace game::scene_parts {

engine::SceneObject& MakeCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
    engine::SceneObject& canvas = scene.CreateObjectOf<engine::RectTransform>(name);
    // Switched off before any component is added, so that creation steps wait until BuildGameScene
    // has wired everything and activates the canvas.
    canvas.SetActive(false);
    canvas.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    // The whole 1080 × 1920 layout on every screen; a tall phone's or a
    // tablet's room to spare goes to the groups anchored at the edges.
    canvas.AddComponent<engine::CanvasScaler>().screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    canvas.AddComponent<engine::CanvasGroup>();
    return canvas;
}

engine::RectTransform& MakeRect(engine::Scene& scene, const std::string& name, engine::Transform& parent) {
    engine::SceneObject& object = scene.CreateObjectOf<engine::RectTransform>(name, &parent);
    // Valid because the object was created with a RectTransform as its transform.
    return static_cast<engine::RectTransform&>(object.GetTransform());
}

engine::Text& MakeLabel(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                        const std::string& text, int fontSize) {
    engine::RectTransform& rect = MakeRect(scene, name, parent);
    // Room for one line: a font size of 48 gives a height of 76.8.
    rect.SetSizeDelta({600, static_cast<float>(fontSize) * 1.6f});
    auto& label = rect.GetObject().AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.raycastTarget = false;
    return label;
}

void MarkOverlay(engine::Component& widget) { widget.GetObject().AddComponent<LayoutOverlay>(); }
// The current font size becomes the upper limit, so set fontSize before calling; a later change
// would not move the limit.
engine::Text& OnOneLine(engine::Text& text, int minSize) {
    text.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    text.resizeTextForBestFit = true;
    text.resizeTextMinSize = minSize;
    text.resizeTextMaxSize = text.fontSize;
    return text;
}

}  // namespace game::scene_parts

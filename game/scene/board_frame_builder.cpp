#include "game/scene/scene_parts.h"

namespace game::scene_parts {

namespace {

void AddMarker(engine::Scene& scene, engine::RectTransform& border, const char* name, engine::Vec2 anchor) {
    engine::RectTransform& marker = MakeRect(scene, name, border);
    marker.SetAnchors(anchor, anchor);
    marker.SetSizeDelta({0, 0});
    marker.SetAnchoredPosition({0, 0});
}

}  // namespace

// Hung from its top edge, so that a notch shortening it lowers the top and
// leaves the bottom, above the tray, where it is. Its size and place come
// from the play view's fit to the screen, where the board shows.
engine::RectTransform& BuildBorder(engine::Scene& scene, engine::Transform& root) {
    engine::RectTransform& border = MakeRect(scene, "Border", root);
    border.SetPivot({0.5f, 1});
    AddMarker(scene, border, "Left", {0, 0.5f});
    AddMarker(scene, border, "Right", {1, 0.5f});
    AddMarker(scene, border, "Top", {0.5f, 1});
    AddMarker(scene, border, "Bottom", {0.5f, 0});
    return border;
}

}  // namespace game::scene_parts

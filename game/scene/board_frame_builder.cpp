#include "game/scene/scene_parts.h"

namespace game::scene_parts {

namespace {

// Canvas units of the 1080 × 1920 reference, from the screen's centre: on a
// 9:16 screen the play camera sees the floor under this frame where the
// play area's walls stand (±1.65 across, ±2.4 deep), so the walls follow it
// to any other shape.
constexpr float kFrameWidth = 732;
constexpr float kFrameTop = 643;
constexpr float kFrameBottom = -421;

void AddMarker(engine::Scene& scene, engine::RectTransform& border, const char* name, engine::Vec2 anchor) {
    engine::RectTransform& marker = MakeRect(scene, name, border);
    marker.SetAnchors(anchor, anchor);
    marker.SetSizeDelta({0, 0});
    marker.SetAnchoredPosition({0, 0});
}

}  // namespace

// Hung from its top edge, so that a notch shortening it lowers the top and
// leaves the bottom, above the tray, where it is.
engine::RectTransform& BuildBorder(engine::Scene& scene, engine::Transform& root) {
    engine::RectTransform& border = MakeRect(scene, "Border", root);
    border.SetPivot({0.5f, 1});
    border.SetSizeDelta({kFrameWidth, kFrameTop - kFrameBottom});
    border.SetAnchoredPosition({0, kFrameTop});
    AddMarker(scene, border, "Left", {0, 0.5f});
    AddMarker(scene, border, "Right", {1, 0.5f});
    AddMarker(scene, border, "Top", {0.5f, 1});
    AddMarker(scene, border, "Bottom", {0.5f, 0});
    return border;
}

}  // namespace game::scene_parts

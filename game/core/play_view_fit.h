#pragma once

#include "engine/math/vec.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"

namespace game {

// Frames the play area for the screen's shape before the walls are placed:
// the play camera, looking straight down, rises until the board with its
// rails fits the screen's width (a tall phone), its top rail stays below the
// header and title, and it never comes lower than its reference height, and the board's UI frame is sized to where the
// board then shows, so the walls placed under the frame's markers stand
// where the board's edges are meant to be on every screen.
class PlayViewFit : public engine::Component {
public:
    engine::Ref<engine::Camera> playCamera;
    engine::Ref<engine::RectTransform> border;  // the board's frame, hung from its top edge
    engine::Vec2 boardHalfSize{1.65f, 2.4f};     // world x and z of the walls from the board's middle
    float boardMiddleZ = 0;                      // world z of the board's middle
    float railMargin = 0.35f;                    // world units kept beside a side wall for its rail
    float referenceHeight = 7.5f;                // the camera's height on a 9:16 screen
    float topRail = 0.45f;                       // world units the top rail shows past the board, its height seen in perspective included
    float clearTop = 0;                          // canvas units under the screen's top kept clear of the board

    void OnCreate() override { Fit(); }
    void Fit();
};

}  // namespace game

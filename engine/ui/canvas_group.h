#pragma once

#include "engine/scene/component.h"

namespace engine {

// Settings for a whole subtree: its alpha multiplies every graphic below
// (groups multiply with each other), interactable false turns off the buttons
// below, blocksRaycasts false lets the pointer pass through the graphics below.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine

#pragma once

#include "engine/scene/component.h"

namespace game {

// Grows the level screen's header into the unsafe strip at the top of the
// screen (a notch), measured once per header.
class FixHeadLayout : public engine::Component {
public:
    // Height in pixels of the strip above the safe area; -1 until measured.
    float space = -1;

    void OnEnable() override;
};

}  // namespace game

#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"

namespace game {

// What the tray says when an item goes back to the board: for a wrong pair
// a "no" sound and a red cross popping over the tray; for the recall
// booster a whoosh and a puff of light there.
class TrayCues : public engine::Component {
public:
    engine::Ref<engine::Image> wrongMark;           // over the tray, hidden between cues
    engine::Ref<engine::ParticleSystem> recallPuff;  // at the tray

    void OnEnable() override;
    void OnDisable() override;
    void OnSentBack(bool wrongPair);

private:
    int subscription_ = 0;
};

}  // namespace game

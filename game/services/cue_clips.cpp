/*
 * Loads the four cue clips together on the first call and returns the same table from then on.
 */
#include "game/services/cue_clips.h"

namespace game {

const CueClips& CueClips::Get() {
    static const CueClips clips{engine::AudioClip::Load("comboStep"), engine::AudioClip::Load("clockTick"),
                                engine::AudioClip::Load("wrongPair"), engine::AudioClip::Load("recallItem")};
    return clips;
}

}  // namespace game

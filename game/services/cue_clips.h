#pragma once

#include "game/services/common_config.h"

namespace game {

// The clips of the cues that tell a player how play goes, beside the clip
// table: a combo step, a second of the last ten, a wrong pair, an item sent
// back. Loaded once, on first use, from the built-in sounds of those names.
struct CueClips {
    Clip comboStep;
    Clip clockTick;
    Clip wrongPair;
    Clip recallItem;

    static const CueClips& Get();
};

}  // namespace game

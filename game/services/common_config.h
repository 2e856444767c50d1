#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace game {

using Clip = std::shared_ptr<const engine::AudioClip>;

// The game's effect clips, played by name from every screen.
struct CommonConfigModel {
    Clip clickChess;
    Clip clearChess;
    Clip openChest;
    Clip collectionCoinsSound;
    Clip collectionStarSound;
    Clip collectPiggyBankCoins;
    Clip collectPiggyBankFull;
    Clip levelPass;
    Clip levelFail;
    Clip propFreeze;
    Clip propTip;
    Clip boom;
    Clip getProps;
};

// Loads the clip table once, on first use: each clip is the built-in sound
// "audio/<field name>". A missing file leaves its clip empty (PlaySound then
// logs it) and the rest of the table intact.
class CommonConfig {
public:
    static CommonConfig& instance();
    static void Init() { instance(); }
    static inline CommonConfigModel model;

private:
    CommonConfig();
};

}  // namespace game

#include "game/services/common_config.h"

namespace game {

CommonConfig::CommonConfig() {
    model.clickChess = engine::AudioClip::Load("clickChess");
    model.clearChess = engine::AudioClip::Load("clearChess");
    model.openChest = engine::AudioClip::Load("openChest");
    model.collectionCoinsSound = engine::AudioClip::Load("collectionCoinsSound");
    model.collectionStarSound = engine::AudioClip::Load("collectionStarSound");
    model.collectPiggyBankCoins = engine::AudioClip::Load("collectPiggyBankCoins");
    model.collectPiggyBankFull = engine::AudioClip::Load("collectPiggyBankFull");
    model.levelPass = engine::AudioClip::Load("levelPass");
    model.levelFail = engine::AudioClip::Load("levelFail");
    model.propFreeze = engine::AudioClip::Load("propFreeze");
    model.propTip = engine::AudioClip::Load("propTip");
    model.boom = engine::AudioClip::Load("boom");
    model.getProps = engine::AudioClip::Load("getProps");
}

CommonConfig& CommonConfig::instance() {
    static CommonConfig config;
    return config;
}

}  // namespace game

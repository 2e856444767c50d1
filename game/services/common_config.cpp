/*
 * Fills the shared clip table in a single loop over rows that pair a member pointer with a sound
 * name.
 */
#include "game/services/common_config.h"

namespace game {

namespace {

// Each clip is the built-in sound named like its field.
struct ClipField {
    Clip CommonConfigModel::*field;
    const char* name;
};

// A clip added to CommonConfigModel needs a row here too, or its pointer stays null.
constexpr ClipField kClipFields[] = {
    {&CommonConfigModel::clickChess, "clickChess"},
    {&CommonConfigModel::clearChess, "clearChess"},
    {&CommonConfigModel::openChest, "openChest"},
    {&CommonConfigModel::collectionCoinsSound, "collectionCoinsSound"},
    {&CommonConfigModel::collectionStarSound, "collectionStarSound"},
    {&CommonConfigModel::collectPiggyBankCoins, "collectPiggyBankCoins"},
    {&CommonConfigModel::collectPiggyBankFull, "collectPiggyBankFull"},
    {&CommonConfigModel::levelPass, "levelPass"},
    {&CommonConfigModel::levelFail, "levelFail"},
    {&CommonConfigModel::propFreeze, "propFreeze"},
    {&CommonConfigModel::propTip, "propTip"},
    {&CommonConfigModel::boom, "boom"},
    {&CommonConfigModel::getProps, "getProps"},
};

}  // namespace

CommonConfig::CommonConfig() {
    // The dot binds tighter than .*, so the first row assigns the loaded "clickChess" to
    // model.clickChess.
    for (const ClipField& clip : kClipFields) model.*clip.field = engine::AudioClip::Load(clip.name);
}

CommonConfig& CommonConfig::instance() {
    // A function-local static runs the constructor once, on the first call; until then the clips
    // in model are null.
    static CommonConfig config;
    return config;
}

}  // namespace game

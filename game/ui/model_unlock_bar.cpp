/*
 * Moves an unlock bar from its stored fill to a new one, and keeps the fill in the settings store
 * so that the next screen can carry on from there.
 */
#include "game/ui/model_unlock_bar.h"

#include <cmath>

#include "engine/store/settings_store.h"
#include "game/ui/widget_tweens.h"

namespace game {

float ModelUnlockBar::lastValues() {
    const float value = engine::SettingsStore::Current().GetFloat(lastValuesKey, 0);
    return value >= 1 ? 0 : value;
}

void ModelUnlockBar::lastValues(float value) {
    engine::SettingsStore::Current().SetFloat(lastValuesKey, value >= 1 ? 0 : value);
}

std::string ModelUnlockBar::PercentText(float fill) { return std::to_string(std::lround(fill * 100)) + "%"; }

void ModelUnlockBar::MoveTo(engine::Image& bar, float value) {
    // With 0.8 stored and a new value of 0.2, the bar runs from 0 to 0.2.
    if (value < lastValues()) lastValues(0);
    bar.fillAmount = lastValues();
    lastValues(value);
    DoFillAmount(bar, value, kMoveSeconds).SetUpdate(true);
}

}  // namespace game

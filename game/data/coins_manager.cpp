#include "game/data/coins_manager.h"

#include <algorithm>
#include <cstdint>

#include "engine/store/settings_store.h"
#include "game/util/game_config_key.h"
#include "game/util/saturating.h"

namespace game {

// Its own creation step, which takes the place of the single-instance
// registration: a duplicate is kept, the instance is whichever the first
// read finds.
void CoinsManager::OnCreate() { Reset(); }

void CoinsManager::Reset() {
    engine::SettingsStore& store = engine::SettingsStore::Current();
    currentCoins = store.GetInt(LOCALKEY_COINS, initialCoins);
    // Read after the balance, which is its default: a store holding 50 coins but no total starts
    // the total at 50.
    totalCoins = store.GetInt(LOCALKEY_TOTAL_COINS, currentCoins);
    piggyBankCount = store.GetInt(LOCALKEY_PIGGYBANK_COINS, 0);
}

// The balance is stored and announced before the total is stored, so a
// listener reading the store sees the new balance with the old total; both
// land in one commit all the same.
void CoinsManager::AddCoins(int amount) {
    engine::SettingsStore& store = engine::SettingsStore::Current();
    store.Atomically([&] {
        thisTimeCoins = SaturatingAdd(thisTimeCoins, amount);
        currentCoins = SaturatingAdd(currentCoins, amount);
        store.SetInt(LOCALKEY_COINS, currentCoins);
        CoinsUpdated.Invoke(currentCoins);
        totalCoins = SaturatingAdd(totalCoins, amount);
        store.SetInt(LOCALKEY_TOTAL_COINS, totalCoins);
    });
}

void CoinsManager::RemoveCoins(int amount) {
    currentCoins = ClampToInt32(std::int64_t{currentCoins} - amount);
    engine::SettingsStore::Current().SetInt(LOCALKEY_COINS, currentCoins);
    CoinsUpdated.Invoke(currentCoins);
}

void CoinsManager::AddPiggyBank(int amount) {
    piggyBankCount = std::min(GameConfigKey::PiggyBankMaxCoins, SaturatingAdd(piggyBankCount, amount));
    engine::SettingsStore::Current().SetInt(LOCALKEY_PIGGYBANK_COINS, piggyBankCount);
    PiggyBankCountUpdated.Invoke(piggyBankCount);
}

// Paid and emptied in one commit: a kill cannot pay the bank twice.
void CoinsManager::AddAndClearPiggyBank() {
    engine::SettingsStore& store = engine::SettingsStore::Current();
    store.Atomically([&] {
        AddCoins(piggyBankCount);
        piggyBankCount = 0;
        store.DeleteKey(LOCALKEY_PIGGYBANK_COINS);
    });
    PiggyBankCountUpdated.Invoke(0);
}

}  // namespace game

#pragma once

#include <cstdint>
#include <string_view>

#include "game/util/multicast.h"
#include "game/util/singleton.h"

namespace game {

// The coin balance, the lifetime total of coins earned and the piggy bank,
// each kept under its own key in the settings store and written on change.
class CoinsManager : public Singleton<CoinsManager> {
public:
    static inline Multicast<int> CoinsUpdated;           // the new balance
    static inline Multicast<int> PiggyBankCountUpdated;  // the new piggy-bank count

    static constexpr int initialCoins = 0;
    static constexpr std::string_view LOCALKEY_COINS = "LOCALKEY_COINS";
    static constexpr std::string_view LOCALKEY_TOTAL_COINS = "LOCALKEY_TOTAL_COINS";
    static constexpr std::string_view LOCALKEY_PIGGYBANK_COINS = "LOCALKEY_PIGGYBANK_COINS";

    std::int32_t thisTimeCoins = 0;  // credited since creation; not stored
    std::int32_t currentCoins = 0;
    std::int32_t totalCoins = 0;
    std::int32_t piggyBankCount = 0;

    // The balance field alone: neither stored nor announced.
    std::int32_t Coins() const { return currentCoins; }
    void Coins(std::int32_t value) { currentCoins = value; }

    void OnCreate() override;

    // Reads the three values from the store again.
    void Reset();
    void AddCoins(int amount);
    // No lower bound: callers check the balance first.
    void RemoveCoins(int amount);
    void AddPiggyBank(int amount);
    // The bank's coins go to the balance and the bank is emptied.
    void AddAndClearPiggyBank();
};

}  // namespace game

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace game {

// What a won level is worth: recorded in the same commit that counts the
// level won ("Level-Index"), so that a kill during the celebration loses
// nothing, the piggy bank's share too. The result popups claim it as written; a launch that finds it
// unclaimed credits it at the plain amount. The profile remembers the last
// level whose reward it holds, so nothing is credited twice.
struct LevelReward {
    static constexpr std::string_view kKey = "PendingLevelReward";

    std::int32_t level = 0;           // the level won
    std::int32_t stars = 0;           // its stars, before any multiplier
    std::int32_t unlockProgress = 0;  // unlock points due (none once every model is unlocked)
    std::int32_t piggyBank = 0;       // coins due to the piggy bank, set by the win that records it

    template <class Visit>
    void Fields(Visit& visit) {
        visit("level", level);
        visit("stars", stars);
        visit("unlockProgress", unlockProgress);
        visit("piggyBank", piggyBank);
    }

    // What winning `level` with `stars` is worth now.
    static LevelReward For(std::int32_t level, std::int32_t stars);
    // The reward recorded at the last win and not claimed yet.
    static std::optional<LevelReward> Pending();

    // Stores the record; meant for the commit that counts the level won.
    void Record() const;
    // Credits the stars times `mult` and the unlock progress, and drops the
    // record, with `alsoStored` in the same commit.
    void Claim(std::int32_t mult, const std::function<void()>& alsoStored = {}) const;
    // At launch, after the profile is loaded: a reward the last run left
    // unclaimed is credited once, at the plain amount.
    static void CreditLeftOver();
    // The piggy-bank animation's coins into the bank: the last win's, kept
    // with it until now, or `amount` when no win is waiting for its claim.
    static void ClaimPiggyBank(std::int32_t amount);
};

}  // namespace game

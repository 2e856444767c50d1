/*
 * Checks the coin balance, the lifetime total and the piggy bank, both in memory and in the
 * settings store. Starting values are put into the store before the launch, because the manager
 * reads them then. Launching again on the same store shows what was really saved. The events are
 * static and the listeners capture locals, so each test removes its listener by id before it ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/data/coins_manager.h"
#include "tests/game/scene/game_fixture.h"

namespace game::testing {
namespace {

class CoinsManagerTest : public GameFixture {
protected:
    CoinsManager& Coins() { return CoinsManager::Instance(); }
    // A new run of the game reading the store again.
    void Relaunch() {
        world.reset();
        Launch(3);
    }
};

TEST_F(CoinsManagerTest, AFreshInstallHasNothing) {
    Launch(3);
    EXPECT_EQ(Coins().currentCoins, 0);
    EXPECT_EQ(Coins().totalCoins, 0);
    EXPECT_EQ(Coins().piggyBankCount, 0);
}

// Only the balance key exists, so the total starts at 250 as well instead of 0.
TEST_F(CoinsManagerTest, AStoreWithoutATotalTakesTheBalanceAsTheTotal) {
    settings.SetInt("LOCALKEY_COINS", 250);
    Launch(3);
    EXPECT_EQ(Coins().currentCoins, 250);
    EXPECT_EQ(Coins().totalCoins, 250);
}

TEST_F(CoinsManagerTest, SpendingLowersTheBalanceButNotTheTotal) {
    Launch(3);
    std::vector<int> balances;
    int totalSeen = -1;
    int id = CoinsManager::CoinsUpdated.Add([&](int coins) {
        balances.push_back(coins);
        // Reads the store from inside the event, the only moment at which the order of announcing
        // and storing can be seen.
        totalSeen = settings.GetInt("LOCALKEY_TOTAL_COINS");
    });
    Coins().AddCoins(120);
    EXPECT_EQ(totalSeen, 0);  // the balance is announced before the total is stored
    Coins().RemoveCoins(90);
    Coins().RemoveCoins(50);  // callers check first; the balance itself has no floor
    CoinsManager::CoinsUpdated.Remove(id);
    // 0 + 120 = 120, then 120 - 90 = 30, then 30 - 50 = -20. Each change is announced once, with
    // the new balance.
    EXPECT_EQ(balances, (std::vector<int>{120, 30, -20}));
    EXPECT_EQ(Coins().thisTimeCoins, 120);
    Relaunch();
    EXPECT_EQ(Coins().currentCoins, -20);
    EXPECT_EQ(Coins().totalCoins, 120);
    EXPECT_EQ(Coins().thisTimeCoins, 0);  // counted per run
}

TEST_F(CoinsManagerTest, ThePiggyBankStopsAtItsCapAndEmptiesIntoTheBalance) {
    settings.SetInt("LOCALKEY_PIGGYBANK_COINS", 580);
    settings.SetInt("LOCALKEY_COINS", 10);
    Launch(3);
    std::vector<int> counts;
    int id = CoinsManager::PiggyBankCountUpdated.Add([&](int count) { counts.push_back(count); });
    Coins().AddPiggyBank(50);
    Coins().AddPiggyBank(50);
    EXPECT_EQ(settings.GetInt("LOCALKEY_PIGGYBANK_COINS"), 600);
    Coins().AddAndClearPiggyBank();
    CoinsManager::PiggyBankCountUpdated.Remove(id);
    // 580 + 50 would be 630 and is cut to 600. The second call adds nothing but is still
    // announced, and emptying announces 0. The balance becomes 10 + 600 = 610.
    EXPECT_EQ(counts, (std::vector<int>{600, 600, 0}));
    EXPECT_EQ(Coins().currentCoins, 610);
    EXPECT_EQ(Coins().totalCoins, 610);
    EXPECT_EQ(Coins().piggyBankCount, 0);
    // The key is removed, not set to 0.
    EXPECT_FALSE(settings.HasKey("LOCALKEY_PIGGYBANK_COINS"));
    Relaunch();
    EXPECT_EQ(Coins().piggyBankCount, 0);
    EXPECT_EQ(Coins().currentCoins, 610);
}

TEST_F(CoinsManagerTest, TheBalancePropertyChangesTheFieldAlone) {
    Launch(3);
    int raised = 0;
    int id = CoinsManager::CoinsUpdated.Add([&](int) { ++raised; });
    // The setter neither announces nor stores, unlike AddCoins, so a listener or a later launch
    // would not learn of the 77.
    Coins().Coins(77);
    CoinsManager::CoinsUpdated.Remove(id);
    EXPECT_EQ(Coins().Coins(), 77);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(settings.HasKey("LOCALKEY_COINS"));
    Coins().Reset();
    EXPECT_EQ(Coins().currentCoins, 0);
}

}  // namespace
}  // namespace game::testing

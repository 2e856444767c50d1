#pragma once

#include <string>
#include <string_view>

namespace game {

// Game-wide constants and storage keys.
struct GameConfigKey {
    // Off: start-up filters the engine log to errors only.
    static inline bool isLog = false;
    static inline bool isDEV = false;

    // Above this many unlocked models the newest ones lead a level's list.
    static constexpr int UnlockChessCount = 199;
    // Downloaded level tables: data folder + this + table number + ".json".
    static constexpr std::string_view LevelCachePath = "/data/LevelRemote";
    // Seconds one freeze holds the clock.
    static constexpr int ChessItemFreezeTime = 10;
    // The saved unfinished level, under the data folder.
    static constexpr std::string_view GameCachePath = "/data/GamePreviousSessionData.dat";
    // Coins the piggy bank gains per won level, and what it holds at most.
    static constexpr int PiggyBankEachLevel = 50;
    static constexpr int PiggyBankMaxCoins = 600;

    // Settings of the deployment, kept here until the deployment settings
    // file carries them: the mailbox the feedback mail goes to, the store's
    // app-details page (the application id follows its "details?id=") and
    // that id.
    static std::string kSupportMail() { return "support@pairmatch.example"; }
    static std::string kStoreDetailsURL() { return "https://store.pairmatch.example/apps/details?id="; }
    static std::string kAppBundleId() { return "com.pairmatch.game"; }
};

}  // namespace game

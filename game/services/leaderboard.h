#pragma once

#include <cstdint>

namespace game {

// Stand-in for the leaderboard: scores and screen requests are recorded.
class Leaderboard {
public:
    // Game-services sign-in at start-up.
    static void Init();
    static void ReportScore(std::int64_t score);
    // The game-services screen with the board.
    static void ShowLeaderboard();
};

// Stand-in for the daily notifications: registering is recorded.
class LocalNotificationManager {
public:
    static void RegisterNotifications();
};

}  // namespace game

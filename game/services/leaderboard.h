#pragma once

#include <cstdint>

namespace game {

// Stand-in for the leaderboard: scores are recorded, not reported.
class Leaderboard {
public:
    static void ReportScore(std::int64_t score);
};

// Stand-in for the daily notifications: registering is recorded.
class LocalNotificationManager {
public:
    static void RegisterNotifications();
};

}  // namespace game

#include "game/services/leaderboard.h"

#include <string>

#include "game/util/stand_in_calls.h"

namespace game {

void Leaderboard::ReportScore(std::int64_t score) {
    StandInCalls::Record("Leaderboard.ReportScore " + std::to_string(score));
}

void Leaderboard::Init() { StandInCalls::Record("Leaderboard.Init"); }

void Leaderboard::ShowLeaderboard() { StandInCalls::Record("Leaderboard.ShowLeaderboard"); }

void LocalNotificationManager::RegisterNotifications() {
    StandInCalls::Record("LocalNotificationManager.RegisterNotifications");
}

}  // namespace game

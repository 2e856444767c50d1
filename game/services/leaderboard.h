#pragma once

#include <cstdint>
#include <string_view>

#include "game/util/singleton.h"

namespace game {

struct GameServiceIds {
    // The game's one leaderboard on the game-services console.
    static constexpr std::string_view leaderboard_leaderboard = "pairmatchlevels001";
};

// The online leaderboard of the highest level reached: signs the player in
// to the game services at launch, reports every new highest level, opens
// the services' leaderboard screen (the game's own popup).
class Leaderboard : public Singleton<Leaderboard> {
public:
    // Sets up the services and signs in; once, from start-up.
    void Init();
    void ReportScore(std::int64_t score);
    void ProcessAuthentication(bool success);
    void ShowLeaderboard();
};

}  // namespace game

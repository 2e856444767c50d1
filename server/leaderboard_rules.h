#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/leaderboard_store.h"

namespace server {

// What the leaderboard takes from a game.
struct LeaderboardRules {
    static constexpr std::int64_t kMaxScore = 1000000;      // beyond it a score is absurd
    static constexpr std::int64_t kFastestLevelMs = 5000;   // no level is won quicker
    static constexpr int kRequestsPerWindow = 120;          // per token
    static constexpr std::int64_t kWindowMs = 60000;
    static constexpr std::size_t kMaxNameLength = 20;       // characters

    // "Player-" and the digest's first four characters.
    static std::string DefaultName(std::string_view digest);
    // The name as it is kept (spaces at either end dropped), or why it is refused.
    struct NameCheck {
        std::optional<std::string> name;
        std::string problem;
    };
    static NameCheck CheckName(std::string_view name);
    // The highest level the install can have reached by now: one more than
    // its best (or than the first level, before any) and one more for each
    // fastest level's time since it reached it (or since it registered).
    static std::int64_t Reachable(const std::optional<BestScore>& best, std::int64_t registeredMs, std::int64_t nowMs);
};

}  // namespace server

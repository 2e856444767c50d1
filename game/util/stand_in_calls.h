#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// Calls the game makes into parts that are still stand-ins (analytics, the
// leaderboard, the daily notifications), in the order they were made, so the
// flow can be followed and checked before those parts exist. Each line reads
// "Owner.Operation" plus its arguments.
class StandInCalls {
public:
    static void Record(std::string call);
    static const std::vector<std::string>& All() { return calls_; }
    // How many recorded lines begin with the prefix.
    static int Count(std::string_view prefix);
    static void Clear() { calls_.clear(); }

private:
    static inline std::vector<std::string> calls_;
};

}  // namespace game

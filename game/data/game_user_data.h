#pragma once

#include <cstdint>

namespace game {

// The player's profile record, as far as the level flow reads it.
struct UserData {
    std::int32_t unlockChess = 199;  // item models unlocked, from the start of the model table
};

// Stand-in for the player profile until it is loaded and saved for real:
// the record with its first-launch values.
class GameUserData {
public:
    static UserData& data() { return data_; }

private:
    static inline UserData data_;
};

}  // namespace game

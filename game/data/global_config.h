#pragma once

#include <cstdint>

namespace game {

// The remote game settings the level flow reads. Until the configuration
// request exists these are the record's own defaults.
struct GameConfigModel {
    bool has_special_item = false;  // from level 4 on, prop pairs may join a board
    std::int32_t level_index = 2;   // which downloaded level table is read (1 to 3)
    bool show_new_next_level = true;  // the newer next-level and medal-unlock screens
};

class GlobalConfig {
public:
    static GameConfigModel& GetGameConfig() { return config_; }

private:
    static inline GameConfigModel config_;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/cache_chess_data.h"
#include "game/util/singleton.h"

namespace game {

// A saved unfinished level.
struct GameProgressCache {
    std::int32_t levelID = 0;
    std::int32_t starNum = 0;
    std::int32_t leftTime = 0;
    std::vector<CacheChessData> chessList;
};

// Stand-in for the saved game: nothing is written yet, so no level is ever
// waiting to be restored; saving and clearing are recorded.
class GameProgressManager : public Singleton<GameProgressManager> {
public:
    void OnCreate() override {}

    // The saved level of the current level number, if any.
    std::optional<GameProgressCache> GetCache() const { return std::nullopt; }
    void SaveGame();
    void ClearProgress();
};

}  // namespace game

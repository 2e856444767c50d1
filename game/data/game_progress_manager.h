#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/cache_chess_data.h"
#include "game/util/singleton.h"

namespace game {

// The saved unfinished level: at most one, in
// "/data/GamePreviousSessionData.dat", written when the player leaves a level
// still being played and at every pause of the app during play (also the
// first one after a restart or a next level: the OS may kill a paused app),
// and given back when the same level number starts again.
class GameProgressManager : public Singleton<GameProgressManager> {
public:
    using V3 = game::V3;
    using CacheChessData = game::CacheChessData;

    // The file's record.
    struct PreviousSessionData {
        std::int32_t levelID = -1;  // GameManager.currentLevelID it belongs to
        std::int32_t starNum = 0;   // the level's stars so far
        std::int32_t leftTime = 1;  // seconds left on the clock
        std::vector<CacheChessData> list;  // the board's items in order, then the tray's

        template <class Visit>
        void Fields(Visit& visit) {
            visit("levelID", levelID);
            visit("starNum", starNum);
            visit("leftTime", leftTime);
            visit("list", list);
        }
    };

    std::string path;  // the file, set at creation

    void OnCreate() override;
    void OnAppPause(bool paused) override;

    void SaveGame();
    // The saved level when it belongs to the current level number. A file
    // that cannot be read back (not a regular file, beyond a sane size, not
    // a record), or holds what no play of the level could have left (more
    // items in the tray than it holds, more items than the level has), is
    // moved aside (with an error line) and gives nothing; items at
    // impossible places go back to their spawn point or are left out.
    std::optional<PreviousSessionData> GetCache();
    void ClearProgress();

private:
    bool folderReady_ = true;  // the "data" folder exists, or could be made
};

}  // namespace game

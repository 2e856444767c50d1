#pragma once

#include <string>
#include <vector>

#include "game/data/level_model.h"
#include "game/util/singleton.h"

namespace game {

// Owns the level table: a downloaded one when it is present and readable,
// else the built-in "level1".
class LevelDataManager : public Singleton<LevelDataManager> {
public:
    std::vector<LevelModel> models;
    bool hasRemote = false;  // the downloaded table is in use

    void Init() { ReadFromLocal(); }
    void ReadFromLocal();
    void LoadModelByResources();

    // The row of the highest unlocked level; the table repeats past its end.
    static LevelModel CurrentModel();

    // data folder + "/data/LevelRemote" + index + ".json"
    static std::string RemoteFileName(int levelIndex);
};

}  // namespace game

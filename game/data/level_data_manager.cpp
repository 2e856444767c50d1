/*
 * Fills the level table from the first source that yields rows: the downloaded file, the built-in
 * resource, then the table designed in code. ReadFromLocal tries the download and falls back to
 * LoadModelByResources, which has the last fallback. CurrentModel loads on demand and maps the
 * highest level onto a row.
 */
#include "game/data/level_data_manager.h"

#include "engine/log/log.h"
#include "engine/store/data_folder.h"
#include "engine/store/file_io.h"
#include "engine/store/resources.h"
#include "game/core/game_manager.h"
#include "game/data/global_config.h"
#include "game/data/level_table_design.h"
#include "game/data/level_table_reader.h"
#include "game/util/ex_debug.h"
#include "game/util/game_config_key.h"

namespace game {

std::string LevelDataManager::RemoteFileName(int levelIndex) {
    return std::string(GameConfigKey::LevelCachePath) + std::to_string(levelIndex) + ".json";
}

void LevelDataManager::ReadFromLocal() {
    ExDebug::Debug("准备初始化关卡数据！", Tags::TestWindow);
    // Cleared first so that a repeated read does not keep the answer of an earlier one.
    hasRemote = false;
    auto path = engine::DataFolder::Current().Resolve(RemoteFileName(GlobalConfig::GetGameConfig().level_index));
    std::optional<std::string> text = path ? engine::ReadFile(*path) : std::nullopt;
    if (text) {
        ExDebug::Debug("使用下载的关卡数据：" + path->string(), Tags::TestWindow);
        // Provisional: a parse error or an empty table takes it back below.
        hasRemote = true;
        LevelTableParse parse = ParseLevelTable(*text);
        if (parse.error) {
            hasRemote = false;
            ExDebug::Debug("下载的数据解析错误 重新读取resources", Tags::TestWindow);
            ExDebug::Debug(*parse.error, Tags::TestWindow);
        } else if (parse.rows.empty()) {
            // A table without rows cannot be played; the built-in one can.
            hasRemote = false;
            ExDebug::Debug("下载的数据没有关卡 重新读取resources", Tags::TestWindow);
        } else {
            models = std::move(parse.rows);
        }
    }
    // The one fallback for a file that is absent, damaged or without rows; models has not been
    // touched in any of these cases.
    if (!hasRemote) {
        ExDebug::Debug("下载的数据不存在， 准备读取resources的数据", Tags::TestWindow);
        LoadModelByResources();
    }
}

void LevelDataManager::LoadModelByResources() {
    std::optional<std::string> text = engine::Resources::ReadText("level1");
    // A missing resource is turned into a parse error, so one test below covers missing, damaged
    // and empty.
    LevelTableParse parse = text ? ParseLevelTable(*text) : LevelTableParse{{}, "missing"};
    if (parse.error || parse.rows.empty()) {
        // The shipped table is broken or gone: play the same design from code.
        engine::Log::Error("built-in level table \"level1\" is unusable (" + parse.error.value_or("no rows") +
                           "); using the compiled-in table");
        models = DesignLevelTable(LevelTableStyle::BuiltIn);
        return;
    }
    models = std::move(parse.rows);
}

LevelModel LevelDataManager::CurrentModel() {
    LevelDataManager& manager = Instance();
    // Loading must come before the modulo below, which needs a count above 0.
    if (manager.models.empty()) manager.Init();
    auto count = static_cast<int>(manager.models.size());
    // Levels count from 1 and rows from 0: with 100 rows, level 1 takes row 0 and level 101 takes
    // row 0 again.
    int index = (GameManager::Instance().maxLevelID - 1) % count;
    // The remainder keeps the sign of the dividend: level 0 gives -1, which becomes the last row.
    if (index < 0) index += count;
    return manager.models[static_cast<std::size_t>(index)];
}

}  // namespace game

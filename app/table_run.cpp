/*
 * Plays a stretch of a level table as a chain of headless games, each lasting until a level is
 * lost or the stretch ends. The outer loop chooses where each game starts and gathers the results
 * in one list. Each game gets an emptied data folder, its own settings store, the table and a
 * starting profile, all in place before its world is built.
 */
#include "app/table_run.h"

#include <algorithm>
#include <memory>

#include "app/autoplay_bot.h"
#include "app/start_profile.h"
#include "engine/input/pointer_input.h"
#include "engine/random/game_random.h"
#include "engine/store/data_folder.h"
#include "engine/store/file_io.h"
#include "engine/store/settings_store.h"
#include "game/content/model_table.h"
#include "game/data/game_user_data.h"
#include "game/data/global_config.h"
#include "game/data/level_data_manager.h"
#include "game/data/level_table_reader.h"
#include "game/scene/headless_game.h"

namespace app {

namespace {

constexpr int kMostRestarts = 2;

// One game from `from` on, until `last` is played or a level is not won;
// the levels played are appended.
void PlayFrom(const TableRun& run, const std::vector<game::LevelModel>& rows, int from, int last,
              std::vector<BotLevelResult>& results, const std::function<void(const BotLevelResult&)>& done) {
    std::error_code ec;
    std::filesystem::remove_all(run.folder, ec);
    engine::DataFolder::SetCurrent(run.folder);
    // Built from the current data folder, so the folder has to be set first.
    auto store = std::make_unique<engine::SettingsStore>(engine::DataFolder::Current());
    engine::SettingsStore::SetCurrent(store.get());
    engine::PointerInput::Drain();
    if (run.table != game::LevelTableStyle::BuiltIn) {
        engine::DataFolder& folder = engine::DataFolder::Current();
        folder.CreateFolder("/data");
        // The table the game reads with no configuration from a server yet.
        auto file = folder.Resolve(game::LevelDataManager::RemoteFileName(game::GameConfigModel{}.level_index));
        if (file) engine::WriteFileAtomic(*file, game::WriteLevelTable(rows));
    }
    WriteReachedProfile(ProfileReaching(from, static_cast<int>(game::content::ModelTable().size()), rows));
    // The start level shifts the seed, so each game differs yet repeats: seed 1 from level 124
    // gives 125, here and for the bot.
    engine::SeedGameRandom(run.seed + static_cast<std::uint64_t>(from));
    {
        game::HeadlessGame world;
        world.driver.RunFrames(1);
        AutoplayBot bot(world, run.pace, run.seed + static_cast<std::uint64_t>(from));
        bot.GiveUpAfterRestarts(kMostRestarts);
        for (int level = from; level <= last; ++level) {
            results.push_back(bot.PlayLevel());
            if (done) done(results.back());
            // The lost level is already recorded, which tells the caller where to resume.
            if (!results.back().won) break;
        }
    }
    // The world is gone by now; the pointer is cleared before the store it refers to is freed.
    engine::SettingsStore::SetCurrent(nullptr);
    store.reset();
    game::GameUserData::instance().isInit = false;
    engine::DataFolder::SetCurrent({});
}

}  // namespace

std::vector<BotLevelResult> PlayTable(const TableRun& run, const std::function<void(const BotLevelResult&)>& done) {
    const std::vector<game::LevelModel> rows = game::DesignLevelTable(run.table);
    const int last = run.fromLevel + run.levels - 1;
    std::vector<BotLevelResult> results;
    for (int from = run.fromLevel; from <= last;) {
        PlayFrom(run, rows, from, last, results, done);
        // Losing level 123 resumes at 124; winning the last level gives last + 1 and ends the
        // loop. At least from + 1 guarantees progress.
        from = results.empty() ? last + 1 : std::max(from + 1, results.back().level + 1);
    }
    return results;
}

}  // namespace app

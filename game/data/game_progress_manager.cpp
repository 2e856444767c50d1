/*
 * Writes the level being played to one file and gives it back when the same level starts again.
 * OnCreate settles the path and whether the folder is usable, and the other methods rely on both.
 * GetCache narrows in steps, from the file to the record's numbers, its level, the size of its
 * list and at last the single items, and returns only what passes them all. It compares with
 * GameManager's current level and GamePlay's levelData, so both must already describe the level
 * being started.
 */
#include "game/data/game_progress_manager.h"

#include <algorithm>
#include <cerrno>
#include <cmath>

#include "engine/log/log.h"
#include "engine/store/data_folder.h"
#include "engine/store/file_io.h"
#include "engine/store/record_file.h"
#include "game/core/base_buffer_manager.h"
#include "game/core/game_manager.h"
#include "game/core/game_play.h"
#include "game/data/data_file.h"
#include "game/util/ex_debug.h"
#include "game/util/game_config_key.h"

namespace game {

namespace {

constexpr std::string_view kWhat = "saved game";
// Far outside anything the scene holds.
constexpr float kFarAway = 1000.0f;

// The finite test is needed beside the distance test: a part missing from the file is NaN, and NaN
// > 1000 is false. A part of exactly 1000 or -1000 still passes.
bool Plausible(const V3& v) {
    for (float c : {v.x, v.y, v.z})
        if (!std::isfinite(c) || std::fabs(c) > kFarAway) return false;
    return true;
}

std::string Describe(std::size_t index, const CacheChessData& item) {
    return "saved game: item " + std::to_string(index) + " (" + item.templateName + ")";
}

// Keeps what can be put back: an item whose place is impossible goes to its
// spawn point on the board, one without a possible spawn point either is
// left out.
std::vector<CacheChessData> RestorableItems(std::vector<CacheChessData> list) {
    // Items are moved out of `list` one by one while `i` keeps counting the saved ones, so an
    // index in the log is the item's place in the file even after others were left out.
    std::vector<CacheChessData> kept;
    for (std::size_t i = 0; i < list.size(); ++i) {
        CacheChessData& item = list[i];
        if (item.id < 0) {
            engine::Log::Error(Describe(i, item) + " has kind " + std::to_string(item.id) + "; left out");
            continue;
        }
        // Either point can stand in for the other. With position x NaN and originPos (1, 0, 2) the
        // item returns at (1, 0, 2); only when both are bad is it dropped.
        bool placed = Plausible(item.position), spawn = Plausible(item.originPos);
        if (!placed && !spawn) {
            engine::Log::Error(Describe(i, item) + " has no possible position; left out");
            continue;
        }
        if (!placed) {
            engine::Log::Error(Describe(i, item) + " has an impossible position; put back at its spawn point");
            item.position = item.originPos;
            // The spawn point is on the board, so an item sent there must no longer count as one
            // in the tray.
            item.isBuffer = false;
        } else if (!spawn) {
            engine::Log::Error(Describe(i, item) + " has an impossible spawn point; it spawns where it was");
            item.originPos = item.position;
        }
        if (!Plausible(item.rotation)) {
            engine::Log::Error(Describe(i, item) + " has an impossible rotation; set upright");
            item.rotation = engine::Vec3{0, 0, 0};
        }
        kept.push_back(std::move(item));
    }
    return kept;
}

// What no play of the level being started could have left: more items in
// the tray than it holds, or more items than the level is made of.
std::string BeyondTheLevel(const std::vector<CacheChessData>& list) {
    // Runs on the list as saved, before any repair takes items out of the tray or drops them.
    const auto inTray = std::count_if(list.begin(), list.end(), [](const CacheChessData& item) { return item.isBuffer; });
    if (inTray > BaseBufferManager::maxCount)
        return std::to_string(inTray) + " items in a tray of " + std::to_string(BaseBufferManager::maxCount);
    // Two items count for each unit of `amount`: with 30, a list of 60 passes and 61 is refused. A
    // negative amount is taken as 0, which also keeps the cast to an unsigned type from giving a
    // huge limit.
    const std::size_t most = 2 * static_cast<std::size_t>(std::max(GamePlay::Instance().levelData.amount, 0));
    if (list.size() > most) return std::to_string(list.size()) + " items for a level of " + std::to_string(most);
    return {};
}

}  // namespace

// In place of the single-instance registration, as for the other managers
// with a creation step of their own.
void GameProgressManager::OnCreate() {
    // The leading slash is cut off because joining a path that begins with one would discard the
    // data folder's root on POSIX systems.
    engine::DataFolder& folder = engine::DataFolder::Current();
    path = (folder.Root() / GameConfigKey::GameCachePath.substr(1)).string();
    // Said once here rather than at every save that would fail.
    folderReady_ = folder.CreateFolder("/data");
    // When the whole data folder is not writable this line is skipped, as the cause is then not
    // "data" itself.
    if (!folderReady_ && folder.Writable())
        engine::Log::Error("\"data\" in the data folder " + folder.Root().string() +
                           " is not a folder and cannot be made one: unfinished levels will not be saved");
}

void GameProgressManager::OnAppPause(bool paused) {
    if (paused) SaveGame();  // refuses when no level is being played
}

void GameProgressManager::SaveGame() {
    GamePlay& play = GamePlay::Instance();
    GameManager& manager = GameManager::Instance();
    // Besides a level in play and a usable folder, a save needs a maxLevelID other than 1, so
    // nothing is kept while the player's highest level is still 1.
    if (!play.isPlaying || manager.maxLevelID == 1 || !folderReady_) return;
    PreviousSessionData record;
    record.levelID = manager.currentLevelID;
    record.starNum = play.gamePlayUI ? play.gamePlayUI->starCount : 0;
    record.leftTime = play.gameTimer ? play.gameTimer->leftTime : 0;
    // Board first, then tray, as the record's list promises; empty references are passed over. An
    // item's own isBuffer, not its place in the list, is what GetCache counts for the tray.
    if (play.boardBuilder)
        for (const auto& item : play.boardBuilder->allChess)
            if (item) record.list.push_back(item->ToCache());
    if (play.bufferManager)
        for (const auto& item : play.bufferManager->chessList)
            if (item) record.list.push_back(item->ToCache());
    if (!engine::SaveRecord(path, record)) {
        // errno is read straight after the failed save, before another call can change it. The
        // failure ends here: callers get no result.
        if (!engine::DataFolder::Current().NoteWriteFailure(errno))
            engine::Log::Error("the saved game could not be written to " + path);
        return;
    }
    ExDebug::Debug("Save Game", Tags::Null);
}

std::optional<GameProgressManager::PreviousSessionData> GameProgressManager::GetCache() {
    DataFile file = ReadDataFile(path, kWhat);
    if (file.state == DataFile::State::Missing) return std::nullopt;
    PreviousSessionData record;
    if (file.state == DataFile::State::Read) {
        // A record without a usable levelID keeps the default -1 and so fails the next check,
        // while one without leftTime keeps 1 and passes.
        engine::FromJson(file.document, record, kWhat);  // members of the wrong type keep their defaults
        if (record.levelID < 1 || record.starNum < 0 || record.leftTime < 0) {
            engine::Log::Error("saved game " + path + " holds an impossible level " + std::to_string(record.levelID) +
                               ", " + std::to_string(record.starNum) + " stars or " + std::to_string(record.leftTime) +
                               " seconds");
            // Joins the path of a file that could not be read, so both are moved aside in one
            // place.
            file.state = DataFile::State::Unreadable;
        }
    }
    if (file.state == DataFile::State::Unreadable) {
        MoveAsideForSupport(path, kWhat);
        return std::nullopt;
    }
    // A save of another level is not damage: it stays on disk, with no error line. This must come
    // before the limits below, which are those of the current level.
    if (record.levelID != GameManager::Instance().currentLevelID) return std::nullopt;
    if (const std::string impossible = BeyondTheLevel(record.list); !impossible.empty()) {
        engine::Log::Error("saved game " + path + " holds " + impossible + "; the level starts afresh");
        MoveAsideForSupport(path, kWhat);
        return std::nullopt;
    }
    record.list = RestorableItems(std::move(record.list));
    // Also reached when the saved list was empty from the start, since a level without items
    // cannot be resumed.
    if (record.list.empty()) {
        engine::Log::Error("saved game " + path + " has no item that can be put back; the level starts afresh");
        MoveAsideForSupport(path, kWhat);
        return std::nullopt;
    }
    return record;
}

void GameProgressManager::ClearProgress() { engine::RemoveFile(path); }

}  // namespace game

/*
 * Keeps the player's profile in memory and stores it whole after each change. Init loads it once
 * through BackedUpFile; after that the methods change `data`, call SaveToLocal and raise an event
 * where listeners need one. While a ProgressCommit is open, SaveToLocal only tells it of the
 * change instead of writing the file. A profile that such a commit left in the settings store
 * replaces the one read at load. Coins are not part of this path: they go to CoinsManager.
 */
#include "game/data/game_user_data.h"

#include <algorithm>
#include <charconv>

#include "engine/log/log.h"
#include "engine/store/data_folder.h"
#include "engine/store/record_json.h"
#include "engine/store/settings_store.h"
#include "game/core/game_manager.h"
#include "game/data/coins_manager.h"
#include "game/data/progress_commit.h"
#include "game/services/audio_manager.h"
#include "game/services/event_manager.h"
#include "game/util/saturating.h"

namespace game {

namespace {

// A dotted part as a number; what is not one counts as 0.
int VersionPart(std::string_view part) {
    // from_chars leaves the 0 in place when no number can be read or it does not fit an int, and
    // stops at the first other character: "12b" gives 12, "beta" gives 0.
    int value = 0;
    std::from_chars(part.data(), part.data() + part.size(), value);
    return value;
}

// Names every member the game writes that the record lacks, or nothing.
std::string MissingMembers(const nlohmann::json& document) {
    // Gives a quoted list for the log, such as "freezeCount", "starCount". BackedUpFile takes an
    // empty result to mean a whole record.
    std::string names;
    for (const std::string& name : engine::MissingMembers<UserData>(document))
        names += (names.empty() ? "\"" : ", \"") + name + "\"";
    return names;
}

// Empty parts are kept: "1.2." gives "1", "2" and "", and an empty version gives one empty part.
// The views point into the caller's text, which must outlive them.
std::vector<std::string_view> SplitVersion(std::string_view version) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        std::size_t dot = version.find('.', start);
        parts.push_back(version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

}  // namespace

GameUserData& GameUserData::instance() {
    static GameUserData profile;
    return profile;
}

std::string GameUserData::AppVersion() { return PM_APP_VERSION; }

void GameUserData::Init() {
    if (isInit) return;
    // Set before the read, so an Init call made while the profile is loading returns at once.
    isInit = true;
    ReadFromLocal();
}

BackedUpFile& GameUserData::File() {
    // Made at first use, with the data folder current at that moment, and kept until ReadFromLocal
    // resets it. MissingMembers is the test by which it tells a whole profile from a damaged one.
    if (!file_) file_.emplace(engine::DataFolder::Current().Root() / localPath.substr(1), "profile", MissingMembers);
    return *file_;
}

void GameUserData::ReadFromLocal() {
    file_.reset();  // the data folder of this run
    BackedUpFile::Loaded loaded = File().Load();
    // Missing and Unreadable both start a new profile, saved at once. An unfinished commit is
    // still looked for, because the store may hold the player's profile even when no file does.
    // kFirstPlayKey is set only further down, after a stored profile was read.
    if (loaded.state != DataFile::State::Read) {
        data = UserData{};
        data.installVersion = AppVersion();
        SaveToLocal();
        FinishCutShortCommit();
        return;
    }
    UserData stored;
    engine::FromJson(loaded.document, stored, "profile");  // members of the wrong type keep their defaults
    data = std::move(stored);
    // Written back whole at once: the damaged file has been moved aside.
    if (data.installVersion.empty() || loaded.partial) {
        // A stored profile without a version was not installed just now, so it gets the unknown
        // marker rather than the running version, which only a new profile receives.
        if (data.installVersion.empty()) data.installVersion = std::string(kUnknownInstallVersion);
        SaveToLocal();
    }
    // Comes before the adjustments below because it may replace `data` as a whole, and they have
    // to apply to the profile that stays.
    FinishCutShortCommit();
    // Raises the count to at least 199: 150 and 198 both become 199, 200 stays. Only memory
    // changes here; the file follows with the next save.
    if (data.unlockChess <= 198) data.unlockChess = 199;
    RepairImpossibleCounts();
    engine::SettingsStore::Current().SetInt(kFirstPlayKey, 1);
}

// The store holds the profile a commit meant to write when the last run
// ended between the two: that one is the player's.
void GameUserData::FinishCutShortCommit() {
    engine::SettingsStore& store = engine::SettingsStore::Current();
    if (!store.HasKey(ProgressCommit::kPendingProfileKey)) return;
    const std::string text = store.GetString(ProgressCommit::kPendingProfileKey);
    const std::optional<nlohmann::json> document = engine::ParseJson(text, "the profile of an unfinished change");
    UserData pending;
    // Taken over only when it parses, is an object, lacks no member and converts without failure.
    // Anything less would overwrite a good profile with defaults.
    if (document && document->is_object() && MissingMembers(*document).empty() &&
        engine::FromJson(*document, pending, "the profile of an unfinished change")) {
        engine::Log::Info("the last run ended while saving a change to the profile; it is finished now");
        data = std::move(pending);
        // If the save fails the key stays in the store, so the next load tries again. An
        // unreadable one is deleted below instead, as trying again could not help.
        if (!SaveToLocal()) return;
    } else {
        engine::Log::Error("the profile of an unfinished change is unreadable; the profile stays as it was read");
    }
    store.DeleteKey(ProgressCommit::kPendingProfileKey);
}

// Nothing the game does leaves these below 0 once its callers have checked;
// a stored profile that says otherwise was damaged. Like the unlock count,
// the repair is written with the next change.
void GameUserData::RepairImpossibleCounts() {
    // The pointers lead into `data`, so the loop repairs the profile itself; the names serve only
    // the log.
    std::pair<const char*, std::int32_t*> counts[] = {{"autoTipCount", &data.autoTipCount},
                                                      {"freezeCount", &data.freezeCount},
                                                      {"recallCount", &data.recallCount},
                                                      {"starCount", &data.starCount},
                                                      {"unlockChessProgress", &data.unlockChessProgress}};
    for (auto [name, value] : counts) {
        if (*value >= 0) continue;
        engine::Log::Error("profile: " + std::string(name) + " " + std::to_string(*value) + " is impossible; taken as 0");
        *value = 0;
    }
}

// While a commit is open, true means that the change was handed to it, not that the file has been
// written. Otherwise the result tells whether the main file was replaced.
bool GameUserData::SaveToLocal() {
    if (ProgressCommit::Open()) {
        ProgressCommit::ProfileChanged();
        return true;
    }
    if (!engine::DataFolder::Current().Writable()) return false;  // said once by the folder; the profile stays in memory
    return File().Save(engine::ToJsonText(data));
}

// Listeners run before the save here, so they see the new count while the file may still hold the
// old one.
void GameUserData::AddStar(int starCount) {
    data.starCount = SaturatingAdd(data.starCount, starCount);
    OnStarCountUpdated.Invoke();
    SaveToLocal();
}

void GameUserData::OpenStar(int star) {
    data.starCount = star;
    SaveToLocal();
}

void GameUserData::AddTipCount(int count) { AddFreeCount(count, 0, 0, 0); }

void GameUserData::AddFreezeCount(int count) { AddFreeCount(0, count, 0, 0); }

void GameUserData::AddRecallCount(int count) { AddFreeCount(0, 0, count, 0); }

void GameUserData::AddCoins(int count) {
    // Played here and not in AddFreeCount, so coins that come as part of a reward are added
    // without this sound.
    AudioManager::PlaySound(CommonConfig::model.collectionCoinsSound, 0.5f);
    AddFreeCount(0, 0, 0, count);
}

void GameUserData::AddFreeCount(int autoTipCount, int freeze, int recall, int coins) {
    // The three props share one save and one event, however many of them grow. With coins alone,
    // as in (0, 0, 0, 5), the profile is neither written nor announced.
    if (autoTipCount > 0 || freeze > 0 || recall > 0) {
        data.autoTipCount = SaturatingAdd(data.autoTipCount, autoTipCount);
        data.freezeCount = SaturatingAdd(data.freezeCount, freeze);
        data.recallCount = SaturatingAdd(data.recallCount, recall);
        SaveToLocal();
        OnFreeUpdated.Invoke();
    }
    if (coins > 0) CoinsManager::Instance().AddCoins(coins);
}

void GameUserData::AddReardModel(const CommonRewardModel& reward) {
    AddFreeCount(reward.tip, reward.freeze, reward.recall, reward.coins);
}

void GameUserData::AddReardModelX2(const CommonRewardModel& reward) {
    // Each part is doubled with a limit instead of overflowing, then added as one reward: 1 tip
    // and 50 coins give 2 and 100.
    AddFreeCount(SaturatingMul(reward.tip, 2), SaturatingMul(reward.freeze, 2), SaturatingMul(reward.recall, 2),
                 SaturatingMul(reward.coins, 2));
}

// The caller makes sure a tip is left, since there is no lower bound here: 0 would become -1. The
// same holds for UseFreeze and UseRecall.
void GameUserData::UseAutoTip() {
    EventManager::TrackWithLevel("prop_use_tip");
    data.autoTipCount = SaturatingAdd(data.autoTipCount, -1);
    SaveToLocal();
    OnFreeUpdated.Invoke();
}

void GameUserData::UseFreeze() {
    EventManager::TrackWithLevel("prop_use_freeze");
    data.freezeCount = SaturatingAdd(data.freezeCount, -1);
    SaveToLocal();
    OnFreeUpdated.Invoke();
}

void GameUserData::UseRecall() {
    EventManager::TrackWithLevel("prop_use_recall");
    data.recallCount = SaturatingAdd(data.recallCount, -1);
    SaveToLocal();
    OnFreeUpdated.Invoke();
}

bool GameUserData::ContrastVersion(std::string_view oldVersion, std::string_view newVersion) {
    std::vector<std::string_view> older = SplitVersion(oldVersion);
    std::vector<std::string_view> newer = SplitVersion(newVersion);
    std::size_t n = std::min(older.size(), newer.size());
    for (std::size_t i = 0; i < n; ++i)
        if (VersionPart(older[i]) < VersionPart(newer[i])) return true;
    return false;
}

bool GameUserData::AddUnlockChess() {
    return AddUnlockProgress(GameManager::EachLevelUnlockChessProgress(GameManager::Instance().currentLevelID));
}

// True means the 100 points for an unlock are reached. Nothing is unlocked or reset here: 90 plus
// 20 stays at 110, and further calls return true, until UnlockChess runs.
bool GameUserData::AddUnlockProgress(int points) {
    data.unlockChessProgress = SaturatingAdd(data.unlockChessProgress, points);
    SaveToLocal();
    OnUnlockChessUpdated.Invoke();
    return data.unlockChessProgress >= 100;
}

void GameUserData::UnlockChess(int count) {
    // Starts again from 0, so points beyond 100 are not carried over: at 110 the extra 10 are
    // dropped.
    data.unlockChessProgress = 0;
    data.unlockChess = SaturatingAdd(data.unlockChess, count);
    SaveToLocal();
    OnUnlockChessUpdated.Invoke();
}

std::vector<engine::SceneObject*> GameUserData::NextUnlockChess() const {
    const std::vector<engine::SceneObject*>& models = GameManager::Instance().chessModels;
    // unlockChess serves as the index of the first model still locked. With 199 unlocked and 203
    // models this gives indexes 199 to 202, four instead of eight; with 203 or more unlocked the
    // result is empty. A negative count starts at 0.
    std::size_t from = static_cast<std::size_t>(std::max(data.unlockChess, 0));
    std::size_t to = std::min(from + 8, models.size());
    if (from >= to) return {};
    return {models.begin() + static_cast<std::ptrdiff_t>(from), models.begin() + static_cast<std::ptrdiff_t>(to)};
}

}  // namespace game

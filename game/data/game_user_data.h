#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/data/backed_up_file.h"
#include "game/util/multicast.h"

namespace game {

// The player's profile record, stored whole in "/userInfo.dat".
struct UserData {
    std::string id;        // nothing sets it
    std::string platform;  // nothing sets it
    std::int32_t autoTipCount = 6;
    std::int32_t freezeCount = 6;
    std::int32_t recallCount = 6;
    std::int32_t starCount = 0;            // stars of every level played
    std::int32_t unlockChess = 199;        // item models unlocked, from the start of the model table
    std::int32_t unlockChessProgress = 0;  // per cent toward the next unlock
    std::string installVersion;            // the version the profile was made with
    // The last level whose reward the profile holds: a reward recorded at a
    // win and found again at a launch is credited only if it is not yet here.
    std::int32_t rewardedLevel = 0;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("id", id);
        visit("platform", platform);
        visit("autoTipCount", autoTipCount);
        visit("freezeCount", freezeCount);
        visit("recallCount", recallCount);
        visit("starCount", starCount);
        visit("unlockChess", unlockChess);
        visit("unlockChessProgress", unlockChessProgress);
        visit("installVersion", installVersion);
        visit("rewardedLevel", rewardedLevel);
    }
};

// A bundle of rewards handed to the profile.
struct CommonRewardModel {
    std::int32_t coins = 0;
    std::int32_t tip = 0;
    std::int32_t freeze = 0;
    std::int32_t recall = 0;
};

// The player's profile: booster counts, stars, unlocked models. Every change
// is written at once. Coins live in CoinsManager; coin rewards go there.
class GameUserData {
public:
    static inline Multicast<> OnFreeUpdated;         // a booster count changed
    static inline Multicast<> OnUnlockChessUpdated;  // unlockChess or its progress changed
    static inline Multicast<> OnStarCountUpdated;    // after AddStar

    static constexpr std::string_view localPath = "/userInfo.dat";
    static constexpr std::string_view kFirstPlayKey = "FirstPlay";
    // What a stored profile without a version is taken to have been made with.
    static constexpr std::string_view kUnknownInstallVersion = "1.0.0";

    UserData data;
    bool isInit = false;

    static GameUserData& instance();

    // Loads the profile once. Setting isInit back to false makes the next
    // call read the file again, as a new run of the game would.
    void Init();
    void ReadFromLocal();
    // False if the profile could not be written. Inside a ProgressCommit
    // the write waits for the commit's end.
    bool SaveToLocal();

    void AddStar(int starCount);
    void OpenStar(int star);
    void AddTipCount(int count);
    void AddFreezeCount(int count);
    void AddRecallCount(int count);
    void AddCoins(int count);
    // Booster amounts count only when one of them is above 0 (then all three
    // are added, negative ones too); coins only when above 0.
    void AddFreeCount(int autoTipCount, int freeze, int recall, int coins);
    void AddReardModel(const CommonRewardModel& reward);
    void AddReardModelX2(const CommonRewardModel& reward);
    // Spend one; callers check that there is one.
    void UseAutoTip();
    void UseFreeze();
    void UseRecall();
    // Whether an earlier dotted part of oldVersion is below newVersion's.
    static bool ContrastVersion(std::string_view oldVersion, std::string_view newVersion);
    // Adds the won level's unlock progress; true once it reaches 100.
    bool AddUnlockChess();
    // The same with the points given.
    bool AddUnlockProgress(int points);
    void UnlockChess(int count);
    // The next (at most 8) locked models, in unlock order.
    std::vector<engine::SceneObject*> NextUnlockChess() const;

    // The running app's version, given to new profiles.
    static std::string AppVersion();

private:
    GameUserData() = default;
    BackedUpFile& File();
    void RepairImpossibleCounts();
    // A change that a commit of the last run did not finish writing.
    void FinishCutShortCommit();

    std::optional<BackedUpFile> file_;
};

}  // namespace game

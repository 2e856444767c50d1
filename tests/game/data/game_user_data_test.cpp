/*
 * Runs the player profile through real files: a case launches the game on a fresh, altered or
 * damaged profile and then compares the values in memory with what is on disk. Relaunch() stands
 * for closing and reopening the game, so a value that survives it must have been written. The main
 * file and its backup work as a pair, with the backup one change behind, and the recovery cases
 * depend on that lag. The in-game group launches a whole world instead, because coins, tracked
 * levels and the model table live outside the profile.
 */
#include <gtest/gtest.h>

#include "engine/log/log_capture.h"
#include "engine/store/record_json.h"
#include "game/data/coins_manager.h"
#include "tests/game/data/profile_fixture.h"
#include "tests/game/scene/tracked_events.h"

namespace game::testing {
namespace {

using ProfileTest = ProfileFixture;

// With nothing stored, the first launch must create the file itself. FirstPlay stays absent then
// and is set only when a launch finds a profile already there.
TEST_F(ProfileTest, TheFirstLaunchWritesANewProfileAndTheSecondMarksFirstPlay) {
    Relaunch();
    nlohmann::json file = OnDisk(Main());
    ASSERT_TRUE(file.is_object());
    EXPECT_EQ(file["autoTipCount"], 6);
    EXPECT_EQ(file["freezeCount"], 6);
    EXPECT_EQ(file["recallCount"], 6);
    EXPECT_EQ(file["starCount"], 0);
    EXPECT_EQ(file["unlockChess"], 199);
    EXPECT_EQ(file["unlockChessProgress"], 0);
    // Compared with AppVersion() instead of a literal, so raising the game's version does not
    // break the test.
    EXPECT_EQ(file["installVersion"], GameUserData::AppVersion());
    EXPECT_EQ(file["id"], "");
    EXPECT_FALSE(settings.HasKey("FirstPlay"));

    Relaunch();
    EXPECT_EQ(settings.GetInt("FirstPlay"), 1);
    EXPECT_EQ(Profile().data.autoTipCount, 6);
    EXPECT_EQ(Profile().data.installVersion, GameUserData::AppVersion());
}

TEST_F(ProfileTest, AStoredProfileWithoutAVersionIsRepairedAndSavedAtOnce) {
    // An empty, an absent and a null version must all end the same way. The repaired value is the
    // fixed 1.0.0, whereas a brand-new profile gets the running game's version.
    for (const char* stored : {R"({"starCount": 12, "installVersion": ""})", R"({"starCount": 12})",
                               R"({"starCount": 12, "installVersion": null})"}) {
        Store(Main(), stored);
        Relaunch();
        EXPECT_EQ(Profile().data.installVersion, "1.0.0") << stored;
        EXPECT_EQ(OnDisk(Main())["installVersion"], "1.0.0") << stored;
        // A new profile would have 0 stars, so 12 shows that the stored one was repaired and not
        // replaced.
        EXPECT_EQ(OnDisk(Main())["starCount"], 12) << stored;
    }
}

TEST_F(ProfileTest, TooFewUnlockedModelsAreRaisedInMemoryAndWrittenWithTheNextChange) {
    // 150 is below the minimum of 199. The launch raises it only in memory, so the file still
    // reads 150 afterwards.
    Store(Main(), R"({"unlockChess": 150, "installVersion": "0.1.0"})");
    Relaunch();
    EXPECT_EQ(Profile().data.unlockChess, 199);
    EXPECT_EQ(OnDisk(Main())["unlockChess"], 150);
    // The star change has nothing to do with models, but a save writes the whole profile, so the
    // raised 199 reaches the disk along with it.
    Profile().OpenStar(3);
    EXPECT_EQ(OnDisk(Main())["unlockChess"], 199);
    EXPECT_EQ(OnDisk(Main())["starCount"], 3);
}

TEST_F(ProfileTest, EveryChangeIsOnDiskBeforeTheCallReturns) {
    Relaunch();
    int raised = 0, stars = 0, unlocks = 0;
    // The callbacks capture local counters by reference, so the ids are kept and the callbacks
    // removed before this function ends. Left registered, they would write to dead variables when
    // a later test raises the same event.
    int a = GameUserData::OnFreeUpdated.Add([&] { ++raised; });
    int b = GameUserData::OnStarCountUpdated.Add([&] { ++stars; });
    int c = GameUserData::OnUnlockChessUpdated.Add([&] { ++unlocks; });
    Profile().AddTipCount(3);
    EXPECT_EQ(OnDisk(Main())["autoTipCount"], 9);
    Profile().AddFreezeCount(2);
    EXPECT_EQ(OnDisk(Main())["freezeCount"], 8);
    Profile().AddRecallCount(1);
    EXPECT_EQ(OnDisk(Main())["recallCount"], 7);
    // AddStar adds to the count while OpenStar replaces it: 0 + 5 gives 5, then OpenStar(2) leaves
    // 2 and not 7.
    Profile().AddStar(5);
    EXPECT_EQ(OnDisk(Main())["starCount"], 5);
    Profile().OpenStar(2);
    EXPECT_EQ(OnDisk(Main())["starCount"], 2);
    Profile().UnlockChess(8);
    EXPECT_EQ(OnDisk(Main())["unlockChess"], 207);
    // The reward is doubled before it is added: tips go from 9 to 9 + 2 * 1 = 11 and recalls from
    // 7 to 7 + 2 * 2 = 11, while freezes stay at 8.
    Profile().AddReardModelX2({.coins = 0, .tip = 1, .freeze = 0, .recall = 2});
    EXPECT_EQ(OnDisk(Main())["autoTipCount"], 11);
    EXPECT_EQ(OnDisk(Main())["recallCount"], 11);
    GameUserData::OnFreeUpdated.Remove(a);
    GameUserData::OnStarCountUpdated.Remove(b);
    GameUserData::OnUnlockChessUpdated.Remove(c);
    // One announcement per call, not per booster: three single additions plus the doubled reward,
    // which changes two counts but announces once.
    EXPECT_EQ(raised, 4);
    EXPECT_EQ(stars, 1);  // OpenStar announces nothing
    EXPECT_EQ(unlocks, 1);

    Relaunch();
    EXPECT_EQ(Profile().data.autoTipCount, 11);
    EXPECT_EQ(Profile().data.freezeCount, 8);
    EXPECT_EQ(Profile().data.recallCount, 11);
    EXPECT_EQ(Profile().data.starCount, 2);
    EXPECT_EQ(Profile().data.unlockChess, 207);
}

TEST_F(ProfileTest, VersionsCompareByTheirFirstSmallerPart) {
    // The result is true as soon as some part of the first version is smaller than the matching
    // part of the second, even after a larger one: 2.0 against 1.5 is true because 0 < 5. Parts
    // compare as numbers, so 1.2 comes before 1.10. An extra part, as in 1.5.1 against 1.5, does
    // not count as smaller.
    struct Case {
        const char *older, *newer;
        bool result;
    } cases[] = {{"1.0.0", "1.0.1", true}, {"1.2", "1.10", true}, {"2.0", "1.5", true},  {"1.5", "1.5", false},
                 {"1.5.1", "1.5", false},  {"1.4", "2", true},    {"3.1", "2.0", false}, {"x.1", "0.2", true}};
    for (const Case& c : cases)
        EXPECT_EQ(GameUserData::ContrastVersion(c.older, c.newer), c.result) << c.older << " " << c.newer;
}

// Saving first copies the current main file to the backup, so a recovery loses at most the last
// change: here the main file held 8 and the player returns with 7.
TEST_F(ProfileTest, AnUnreadableProfileIsRestoredFromTheCopyBeforeTheLastChange) {
    Relaunch();
    Profile().AddTipCount(1);  // 7, the copy of 6 goes to the backup
    Profile().AddTipCount(1);  // 8, the copy of 7 goes to the backup
    EXPECT_EQ(OnDisk(Backup())["autoTipCount"], 7);
    std::string whole = engine::ReadFile(Main()).value();
    Store(Main(), whole.substr(0, whole.size() / 2));  // torn by something other than our writes
    engine::LogCapture log;
    Relaunch();
    EXPECT_EQ(Profile().data.autoTipCount, 7);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "restored from its backup"));
    EXPECT_EQ(settings.GetInt("FirstPlay"), 1);  // a returning player, not a new one
    EXPECT_EQ(OnDisk(Main())["autoTipCount"], 7);  // the main file is whole again
    ASSERT_EQ(MovedAside("userInfo.dat").size(), 1u);
    // The damaged bytes are set aside exactly as they were found, not parsed and rewritten.
    EXPECT_EQ(engine::ReadFile(MovedAside("userInfo.dat")[0]), whole.substr(0, whole.size() / 2));
}

TEST_F(ProfileTest, AMissingProfileWithABackupIsRestoredFromIt) {
    Relaunch();
    Profile().AddStar(4);
    // The second addition puts 8 in the main file and 4 in the backup, so reading 4 after the
    // launch proves where it came from.
    Profile().AddStar(4);
    std::filesystem::remove(Main());
    engine::LogCapture log;
    Relaunch();
    EXPECT_EQ(Profile().data.starCount, 4);
    // A missing main file beside a backup counts as damage and is logged as an error, unlike a
    // first launch, where neither exists.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "missing; restored from its backup"));
}

TEST_F(ProfileTest, BrokenFilesNeverStopTheGameAndAreKeptForSupport) {
    // Empty text, an object cut off midway, valid JSON that is not an object, and bytes that are
    // not UTF-8 must all be handled alike.
    const char* broken[] = {"", "{\"autoTipCount\": 3, \"freez", "[1, 2, 3]", "\"a profile\"", "42", "null",
                            "\xff\xfe garbage"};
    for (const char* text : broken) {
        // Files set aside in the previous round would break the checks for exactly one such file,
        // so each round starts without the folder.
        std::filesystem::remove_all(folder);
        Store(Main(), text);
        // The backup is cut off too, which leaves the launch no source to restore from and forces
        // a new profile.
        Store(Backup(), "{\"autoTipCount\": ");
        engine::LogCapture log;
        Relaunch();
        EXPECT_EQ(Profile().data.autoTipCount, 6) << text;
        EXPECT_EQ(Profile().data.unlockChess, 199) << text;
        EXPECT_EQ(Profile().data.installVersion, GameUserData::AppVersion()) << text;
        EXPECT_EQ(OnDisk(Main())["autoTipCount"], 6) << text;  // a new profile in their place
        // The unreadable backup was moved aside as well, and writing the new profile must not turn
        // the broken text into a backup again.
        EXPECT_FALSE(std::filesystem::exists(Backup())) << text;
        ASSERT_EQ(MovedAside("userInfo.dat").size(), 1u) << text;
        EXPECT_EQ(engine::ReadFile(MovedAside("userInfo.dat")[0]), std::string(text));
        EXPECT_EQ(MovedAside("userInfo.dat.bak").size(), 1u) << text;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no readable copy of the profile")) << log.Dump();
    }
}

TEST_F(ProfileTest, ImpossibleValuesAreTakenAsZeroAndWrongTypesAsDefaults) {
    // Every member is present, so the file counts as whole and is repaired in place. Negative
    // numbers become 0, while a wrong type, including the fraction 2.5 for an integer, takes the
    // default: 6 for boosters. The unlocked models still end at their minimum of 199, and a
    // numeric version is treated like an absent one.
    Store(Main(), R"({"autoTipCount": -4, "freezeCount": "many", "recallCount": 2.5, "starCount": -1,
                      "unlockChess": -30, "unlockChessProgress": -7, "installVersion": 7, "id": [1],
                      "platform": "", "rewardedLevel": 0})");
    engine::LogCapture log;
    Relaunch();
    const UserData& d = Profile().data;
    EXPECT_EQ(d.autoTipCount, 0);
    EXPECT_EQ(d.freezeCount, 6);
    EXPECT_EQ(d.recallCount, 6);
    EXPECT_EQ(d.starCount, 0);
    EXPECT_EQ(d.unlockChess, 199);
    EXPECT_EQ(d.unlockChessProgress, 0);
    EXPECT_EQ(d.installVersion, "1.0.0");
    EXPECT_EQ(d.id, "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "autoTipCount -4 is impossible"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"freezeCount\" should be an integer"));
    EXPECT_TRUE(MovedAside("userInfo.dat").empty());  // readable, only repaired
}

// The game writes every member, so a main file that lacks any is damaged
// even when it is valid JSON; it must not be read as defaults and then
// overwrite the good backup.
TEST_F(ProfileTest, AProfileThatLacksMembersIsDamagedAndItsBackupTakesOver) {
    // From nothing at all to a file that lacks only installVersion: one absent member is enough to
    // call the profile damaged.
    const char* damaged[] = {"{}", R"({"id": "", "platform": "", "autoTipCount": 7})",
                             R"({"id": "", "platform": "", "autoTipCount": 7, "freezeCount": 6, "recallCount": 6,
                                 "starCount": 0, "unlockChess": 199, "unlockChessProgress": 0, "rewardedLevel": 0})"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Relaunch();
        Profile().AddStar(30);  // the backup keeps the profile before this
        // The main file now holds 42 stars and the backup 30. The damaged texts hold 0 or no star
        // count, so 30 after the launch can only come from the backup.
        Profile().AddStar(12);
        Store(Main(), text);
        engine::LogCapture log;
        Relaunch();
        EXPECT_EQ(Profile().data.starCount, 30);
        EXPECT_EQ(OnDisk(Main())["starCount"], 30) << "written back whole";
        EXPECT_TRUE(OnDisk(Main()).contains("installVersion"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is damaged: it lacks")) << log.Dump();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "damaged; restored from its backup")) << log.Dump();
        ASSERT_EQ(MovedAside("userInfo.dat").size(), 1u);
        EXPECT_EQ(engine::ReadFile(MovedAside("userInfo.dat")[0]), std::string(text));
    }
}

TEST_F(ProfileTest, WithNoWholeBackupWhatTheDamagedProfileHeldIsKept) {
    Store(Main(), R"({"starCount": 40, "autoTipCount": 2, "installVersion": "0.9.0"})");
    // The backup lacks members too, so it may not take over. Its 5 stars against the main file's
    // 40 show which of the two was kept.
    Store(Backup(), R"({"starCount": 5})");
    engine::LogCapture log;
    Relaunch();
    EXPECT_EQ(Profile().data.starCount, 40);
    EXPECT_EQ(Profile().data.autoTipCount, 2);
    // A member the damaged file did not hold is filled with its default.
    EXPECT_EQ(Profile().data.freezeCount, 6);
    EXPECT_EQ(Profile().data.installVersion, "0.9.0");
    EXPECT_TRUE(engine::MissingMembers<UserData>(OnDisk(Main())).empty()) << "written back whole at once";
    EXPECT_EQ(OnDisk(Main())["starCount"], 40);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "keeping what the damaged one held")) << log.Dump();
    EXPECT_EQ(MovedAside("userInfo.dat").size(), 1u);
    EXPECT_EQ(MovedAside("userInfo.dat.bak").size(), 1u);
}

// A commit stores the profile it is about to write; a run that ended
// before the write leaves that copy, which the next launch finishes with.
TEST_F(ProfileTest, AChangeTheLastRunDidNotFinishWritingIsFinishedAtLaunch) {
    Relaunch();
    UserData meant = Profile().data;
    // The files hold 6 tips and 0 stars, so 9 and 44 can only be read from the pending copy.
    meant.autoTipCount = 9;
    meant.starCount = 44;
    settings.SetString("PendingProfile", engine::ToJsonText(meant));
    engine::LogCapture log;
    Relaunch();
    EXPECT_EQ(Profile().data.autoTipCount, 9);
    EXPECT_EQ(OnDisk(Main())["starCount"], 44);
    EXPECT_FALSE(settings.HasKey("PendingProfile"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "it is finished now")) << log.Dump();

    // Valid JSON, but not a whole profile. Taking it would show 1 tip and reset the rest, so it is
    // dropped with an error, and the key is removed so that later launches do not meet it again.
    settings.SetString("PendingProfile", R"({"autoTipCount": 1})");
    Relaunch();
    EXPECT_EQ(Profile().data.autoTipCount, 9) << "a copy that is not a whole profile is not taken";
    EXPECT_FALSE(settings.HasKey("PendingProfile"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the profile of an unfinished change is unreadable")) << log.Dump();
}

// The game's own rules that reach beyond the file: coins, the current
// level and the model table.
class ProfileInGameTest : public ProfileFixture {};

TEST_F(ProfileInGameTest, BoosterAmountsCountOnlyWhenOneIsPositiveAndCoinsGoToTheBalance) {
    Launch(3);
    // The rows build on each other. In the second, one positive amount makes all three count, so
    // the -1 takes a freeze away: 6 - 1 = 5. In the third no booster amount is positive, so the -3
    // is ignored, yet its 10 coins are still added: 40 + 10 = 50. In the last the negative coins
    // are ignored.
    struct Case {
        int tip, freeze, recall, coins;
        bool announced;
        int tipAfter, freezeAfter, recallAfter, coinsAfter;
    } cases[] = {
        {0, 0, 0, 40, false, 6, 6, 6, 40},
        {2, -1, 0, 0, true, 8, 5, 6, 40},
        {-3, 0, 0, 10, false, 8, 5, 6, 50},
        {0, 0, 1, -20, true, 8, 5, 7, 50},
    };
    for (const Case& c : cases) {
        int raised = 0;
        int id = GameUserData::OnFreeUpdated.Add([&] { ++raised; });
        Profile().AddFreeCount(c.tip, c.freeze, c.recall, c.coins);
        GameUserData::OnFreeUpdated.Remove(id);
        EXPECT_EQ(raised, c.announced ? 1 : 0) << c.tip << c.freeze << c.recall << c.coins;
        EXPECT_EQ(Profile().data.autoTipCount, c.tipAfter);
        EXPECT_EQ(Profile().data.freezeCount, c.freezeAfter);
        EXPECT_EQ(Profile().data.recallCount, c.recallAfter);
        EXPECT_EQ(OnDisk(Main())["freezeCount"], c.freezeAfter);
        EXPECT_EQ(CoinsManager::Instance().currentCoins, c.coinsAfter);
        // Coins are kept in the settings under their own key, not in the profile file.
        EXPECT_EQ(settings.GetInt("LOCALKEY_COINS"), c.coinsAfter);
    }
}

TEST_F(ProfileInGameTest, UsingABoosterSpendsOneAndReportsItWithTheLevel) {
    Launch(9);
    StartLevel();
    Profile().UseAutoTip();
    Profile().UseFreeze();
    // Used twice on purpose: two freezes are spent, 6 - 2 = 4, and two events are sent, not one
    // for the level.
    Profile().UseFreeze();
    Profile().UseRecall();
    EXPECT_EQ(OnDisk(Main())["autoTipCount"], 5);
    EXPECT_EQ(OnDisk(Main())["freezeCount"], 4);
    EXPECT_EQ(OnDisk(Main())["recallCount"], 5);
    EXPECT_EQ(Tracked("prop_use_tip level=9"), 1);
    EXPECT_EQ(Tracked("prop_use_freeze level=9"), 2);
    EXPECT_EQ(Tracked("prop_use_recall level=9"), 1);
}

TEST_F(ProfileInGameTest, TheFirstTwoWinsFillTheUnlockProgressExactly) {
    Launch(1);
    Manager().currentLevelID = 1;
    // Returns true only when the progress is full: the win on level 1 brings 50 and the one on
    // level 2 the other 50.
    EXPECT_FALSE(Profile().AddUnlockChess());
    EXPECT_EQ(Profile().data.unlockChessProgress, 50);
    Manager().currentLevelID = 2;
    EXPECT_TRUE(Profile().AddUnlockChess());
    EXPECT_EQ(Profile().data.unlockChessProgress, 100);
    EXPECT_EQ(OnDisk(Main())["unlockChessProgress"], 100);
    // Unlocking empties the progress for the next round and adds the models: 199 + 8 = 207.
    Profile().UnlockChess(8);
    EXPECT_EQ(Profile().data.unlockChessProgress, 0);
    EXPECT_EQ(Profile().data.unlockChess, 207);
}

TEST_F(ProfileInGameTest, TheNextModelsAreUpToEightAfterTheUnlockedOnes) {
    Launch(4);
    const auto& models = Manager().chessModels;
    const int n = static_cast<int>(models.size());
    // The first row needs eight models after the 199 unlocked ones, so a shorter table would make
    // its count wrong.
    ASSERT_GT(n, 207);
    struct Case {
        int unlocked;
        // The smaller of 8 and what is left. With more unlocked than the table has, n + 5, the
        // list must be empty and nothing may be read past the end.
        std::size_t count;
    } cases[] = {{199, 8}, {n - 4, 4}, {n, 0}, {n + 5, 0}};
    for (const Case& c : cases) {
        Profile().data.unlockChess = c.unlocked;
        std::vector<engine::SceneObject*> next = Profile().NextUnlockChess();
        ASSERT_EQ(next.size(), c.count) << c.unlocked;
        if (c.count > 0) {
            // The table is indexed from zero, so the number of unlocked models is also the index
            // of the first locked one.
            EXPECT_EQ(next.front(), models[static_cast<std::size_t>(c.unlocked)]);
        }
    }
}

TEST_F(ProfileInGameTest, BoostersStarsAndModelsSurviveTheGameBeingClosed) {
    Launch(6);
    Profile().AddTipCount(4);
    Profile().UseRecall();
    Profile().AddStar(17);
    Profile().UnlockChess(8);
    // Destroying the world without any explicit save shows that the earlier calls had already
    // written everything the next launch reads.
    world.reset();
    Launch(6);
    EXPECT_EQ(Profile().data.autoTipCount, 10);
    EXPECT_EQ(Profile().data.recallCount, 5);
    EXPECT_EQ(Profile().data.starCount, 17);
    EXPECT_EQ(Profile().data.unlockChess, 207);
}

}  // namespace
}  // namespace game::testing

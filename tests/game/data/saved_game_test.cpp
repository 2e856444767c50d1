#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/log_capture.h"
#include "engine/store/file_io.h"
#include "game/core/model_name.h"
#include "game/data/game_progress_manager.h"
#include "game/ui/level_pass.h"
#include "game/ui/next_level_new.h"
#include "tests/game/scene/game_fixture.h"

namespace game::testing {
namespace {

class SavedGameTest : public GameFixture {
protected:
    // A plain copy of what must survive a restart. It holds no pointers, because the ChessItem
    // objects go away with the world.
    struct Item {
        int id;
        std::string model;
        engine::Vec3 position;
    };
    std::filesystem::path File() const { return folder / "data" / "GamePreviousSessionData.dat"; }
    static Item Of(const ChessItem& item) {
        // The model name is taken from the parent object, without its clone suffix.
        return {item.id, WithoutCloneSuffix(item.Parent().GetObject().Name()), item.GetTransform().Position()};
    }
    std::vector<Item> BoardItems() {
        std::vector<Item> out;
        for (const auto& item : Board().allChess) out.push_back(Of(*item));
        return out;
    }
    std::vector<Item> TrayItems() {
        std::vector<Item> out;
        for (const auto& item : Tray().chessList) out.push_back(Of(*item));
        return out;
    }
    static void ExpectSame(const std::vector<Item>& now, const std::vector<Item>& before) {
        ASSERT_EQ(now.size(), before.size());
        // Items are compared index by index, so a restored board must also keep the saved order.
        for (std::size_t i = 0; i < now.size(); ++i) {
            EXPECT_EQ(now[i].id, before[i].id) << i;
            EXPECT_EQ(now[i].model, before[i].model) << i;
            EXPECT_LT((now[i].position - before[i].position).Length(), 0.02f) << i;
        }
    }
    // The app sent to the background and brought back.
    void PauseApp() {
        world->engine.SetAppPaused(true);
        world->engine.SetAppPaused(false);
        Frames(1);
    }
    int Stars() { return Play().gamePlayUI->starCount; }
    // A missing file is parsed as empty text; with exceptions turned off that gives a discarded
    // value instead of a throw.
    nlohmann::json SavedRecord() { return nlohmann::json::parse(engine::ReadFile(File()).value_or(""), nullptr, false); }
    void Store(const std::string& text) {
        std::filesystem::create_directories(File().parent_path());
        ASSERT_TRUE(engine::WriteFileAtomic(File(), text));
    }
    bool MovedAside() const {
        // This iterator throws if the folder does not exist, so call it only after something has
        // been stored.
        for (const auto& entry : std::filesystem::directory_iterator(folder / "data"))
            if (entry.path().filename().string().starts_with("GamePreviousSessionData.dat.corrupt-")) return true;
        return false;
    }
    // A level being played that is left for home, then the game is closed.
    void LeaveAndClose() {
        Manager().GameBack();
        Seconds(0.5);
        world.reset();
    }
};

TEST_F(SavedGameTest, ALevelLeftForHomeComesBackWithItsBoardTrayStarsAndClock) {
    Launch(7);
    StartLevel();
    // Items have to be at rest before their positions are noted, or the comparison after the
    // reload would chase moving pieces.
    Settle();
    ClearKind(0);  // a star at combo x2
    ClearKind(1);  // two more at x3
    Seconds(1.0);  // counted when they land
    ASSERT_EQ(Stars(), 3);
    Play().AddChess(*Board().allChess.front());
    Seconds(0.5);
    ASSERT_EQ(Tray().Count(), 1);
    Timer().leftTime -= 17;  // a clock that is clearly not the level's start
    const int left = Timer().leftTime;
    const std::vector<Item> board = BoardItems(), tray = TrayItems();
    LeaveAndClose();

    Launch(7);
    StartLevel();
    ExpectSame(BoardItems(), board);
    ExpectSame(TrayItems(), tray);
    ASSERT_EQ(Tray().Count(), 1);
    // The item must return as a tray item in status as well as in place, or its partner could not
    // complete the pair below.
    EXPECT_EQ(Tray().chessList[0]->statusType, ChessItem::StatusType::buffer);
    EXPECT_EQ(Stars(), 3);
    EXPECT_EQ(Timer().leftTime, left);
    EXPECT_TRUE(std::filesystem::exists(File()));  // reading does not delete it

    // The tray item's partner completes the pair as it would have.
    std::vector<ChessItem*> partner = KindOnBoard(Tray().chessList[0]->id);
    // Exactly one is left on the board, as the other half of the pair sits in the tray.
    ASSERT_EQ(partner.size(), 1u);
    Seconds(0.5);
    Play().AddChess(*partner[0]);
    Seconds(1.2);
    EXPECT_EQ(Tray().Count(), 0);
    // Only the partner leaves the board here; the tray item was already missing from the saved
    // count.
    EXPECT_EQ(Board().allChess.size(), board.size() - 1);
}

// A tray item saved in its slot is back in it at once, and a pick of its
// partner on the first frame counts; one saved on its way to the slot
// finishes the flight first, refusing picks meanwhile as any flight does.
TEST_F(SavedGameTest, ATrayItemComesBackInItsSlotAndOneSavedInFlightFlies) {
    for (bool inFlight : {false, true}) {
        world.reset();
        std::filesystem::remove(File());
        Launch(7);
        StartLevel();
        Settle();
        Play().AddChess(*Board().allChess.front());
        Seconds(inFlight ? 0.1 : 0.5);
        ASSERT_EQ(Tray().chessList[0]->isMoving, inFlight);
        LeaveAndClose();

        Launch(7);
        StartLevel();
        ChessItem& inTray = *Tray().chessList[0];
        const int kind = inTray.id;  // the item is gone once the pair clears
        const engine::Vec3 slot = Tray().SlotPosition(0);
        EXPECT_EQ(inTray.isMoving, inFlight) << inFlight;
        EXPECT_EQ((inTray.Parent().Position() - slot).Length() < 1e-3f, !inFlight) << inFlight;
        std::vector<ChessItem*> partner = KindOnBoard(kind);
        ASSERT_EQ(partner.size(), 1u);
        Play().AddChess(*partner[0]);
        EXPECT_EQ(Tray().Count(), inFlight ? 1 : 2) << inFlight;
        Seconds(0.35);
        EXPECT_LT((inTray.Parent().Position() - slot).Length(), 1e-3f) << inFlight;
        if (inFlight) Play().AddChess(*partner[0]);  // refused only while the first one flew
        Seconds(1.0);
        EXPECT_EQ(Tray().Count(), 0) << inFlight;
        EXPECT_TRUE(KindOnBoard(kind).empty()) << inFlight;
    }
}

TEST_F(SavedGameTest, AnotherLevelNumberStartsAfreshAndLeavesTheRecord) {
    Launch(7);
    StartLevel();
    Settle();
    LeaveAndClose();
    Launch(8);
    StartLevel();
    // A fresh board has two items of each kind, hence twice the amount.
    EXPECT_EQ(Board().allChess.size(), static_cast<std::size_t>(2 * Play().levelData.amount));
    EXPECT_EQ(Stars(), 0);
    EXPECT_EQ(Timer().leftTime, Play().levelData.time);
    // Playing level 8 neither uses nor overwrites the record of level 7.
    EXPECT_EQ(SavedRecord()["levelID"], 7);
}

TEST_F(SavedGameTest, TheFirstLevelIsNeverSaved) {
    Launch(1);
    StartLevel();
    Settle();
    PauseApp();
    // Neither of the two occasions that save other levels, a pause and leaving for home, may write
    // a file here.
    EXPECT_FALSE(std::filesystem::exists(File()));
    Manager().GameBack();
    EXPECT_FALSE(std::filesystem::exists(File()));
}

// Won, on to the next level through the result screens, one pair cleared:
// the OS may kill the app at its very first pause after that.
TEST_F(SavedGameTest, TheFirstPauseAfterANextLevelSavesItForAKill) {
    Launch(5);
    StartLevel();
    Settle();
    for (int kind = 0; kind < Play().levelData.amount; ++kind) ClearKind(kind);
    engine::SceneObject* passed = nullptr;
    for (int i = 0; i < 200 && !passed; ++i) {  // after the time left has turned into stars
        Seconds(0.1);
        passed = OpenPopup("LevelSuccess");
    }
    ASSERT_TRUE(passed);
    ASSERT_EQ(Manager().maxLevelID, 6);
    TapWidget(passed->GetComponent<LevelPass>()->claimButton->GetObject());
    Seconds(0.5);
    engine::SceneObject* next = OpenPopup("NextLevel_new");
    ASSERT_TRUE(next);
    TapWidget(next->GetComponent<NextLevel_New>()->nextButton->GetObject());
    Seconds(0.5);
    ASSERT_TRUE(Play().isPlaying);
    ASSERT_EQ(Manager().currentLevelID, 6);
    Settle();
    ClearKind(0);
    const std::vector<Item> board = BoardItems();
    ASSERT_EQ(board.size(), static_cast<std::size_t>(2 * Play().levelData.amount - 2));
    world->engine.SetAppPaused(true);
    world.reset();  // killed in the background

    Launch(6);
    StartLevel();
    ExpectSame(BoardItems(), board);
    EXPECT_TRUE(KindOnBoard(0).empty());
}

TEST_F(SavedGameTest, ALevelKilledInTheBackgroundComesBack) {
    Launch(6);
    StartLevel();
    Settle();
    const std::vector<Item> board = BoardItems();
    PauseApp();
    world.reset();  // killed while in the background: no leaving, no closing
    Launch(6);
    StartLevel();
    ExpectSame(BoardItems(), board);
}

TEST_F(SavedGameTest, AnUnreadableRecordIsMovedAsideAndTheLevelStartsAfresh) {
    // Covers an empty file, JSON cut off halfway, roots that are not objects, a level number that
    // is 0 or missing, a negative clock, and lists without one usable item.
    const char* broken[] = {"", "{\"levelID\": 4, \"list\": [", "[]", "\"saved\"",
                            "{\"levelID\": 0, \"leftTime\": 50}", "{\"levelID\": 4, \"leftTime\": -3}",
                            "{\"leftTime\": 50}", "{\"levelID\": 4, \"leftTime\": 50, \"list\": []}",
                            "{\"levelID\": 4, \"leftTime\": 50, \"list\": [7, \"x\"]}"};
    for (const char* text : broken) {
        // Without this wipe, a file moved aside in an earlier round would satisfy the MovedAside
        // check of this one.
        std::filesystem::remove_all(folder);
        Launch(4);
        // Stored after the launch and before StartLevel, which is the call that reads the record.
        Store(text);
        engine::LogCapture log;
        StartLevel();
        EXPECT_EQ(Board().allChess.size(), static_cast<std::size_t>(2 * Play().levelData.amount)) << text;
        EXPECT_EQ(Timer().leftTime, Play().levelData.time) << text;
        EXPECT_FALSE(std::filesystem::exists(File())) << text;
        EXPECT_TRUE(MovedAside()) << text;
        EXPECT_GE(log.Count(engine::LogLevel::Error), 1u) << text;
        world.reset();
    }
}

// A tray holding more than its two slots let a level be won in seconds; a
// record of thousands of items never let the level start; a FIFO in the
// file's place held the game for ever. Each goes aside like any unreadable
// record, and the level starts afresh.
TEST_F(SavedGameTest, ARecordNoPlayCouldHaveLeftIsMovedAside) {
    Launch(7);
    StartLevel();
    Settle();
    LeaveAndClose();
    const nlohmann::json saved = SavedRecord();
    ASSERT_GE(saved["list"].size(), 4u);
    nlohmann::json overfullTray = saved;
    for (int i = 0; i < 3; ++i) overfullTray["list"][static_cast<std::size_t>(i)]["isBuffer"] = true;
    nlohmann::json tooManyItems = saved;
    for (const nlohmann::json& item : saved["list"]) tooManyItems["list"].push_back(item);
    nlohmann::json huge = saved;
    for (int i = 0; i < 6000; ++i) huge["list"].push_back(saved["list"][0]);
    struct Case {
        const char* what;
        std::string text;  // empty: a FIFO
        const char* said;
    };
    const Case cases[] = {
        {"three items in the tray", overfullTray.dump(), "items in a tray of 2"},
        {"twice the level's items", tooManyItems.dump(), "items for a level of"},
        {"beyond a sane size", huge.dump(), "larger than"},
        {"a FIFO", "", "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Launch(7);
        if (c.text.empty()) {
            std::filesystem::remove(File());
            ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
        } else {
            Store(c.text);
        }
        engine::LogCapture log;
        StartLevel();
        EXPECT_EQ(Board().allChess.size(), static_cast<std::size_t>(2 * Play().levelData.amount));
        EXPECT_EQ(Tray().Count(), 0);
        EXPECT_EQ(Timer().leftTime, Play().levelData.time);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.said)) << log.Dump();
        EXPECT_FALSE(std::filesystem::exists(File()));
        EXPECT_TRUE(MovedAside());
        world.reset();
        for (const auto& entry : std::filesystem::directory_iterator(folder / "data")) std::filesystem::remove(entry);
    }
}

// Unfinished levels live in "data": a file of that name makes every save
// fail, which is said once at the start and not at every pause.
TEST_F(SavedGameTest, ADataFolderThatIsAFileIsSaidOnceAtTheStart) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "data") << "not a folder";
    engine::LogCapture log;
    Launch(4);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is not a folder")) << log.Dump();
    StartLevel();
    Settle();
    PauseApp();
    PauseApp();
    Manager().GameBack();
    Seconds(0.5);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << log.Dump();
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "data"));
}

TEST_F(SavedGameTest, ItemsAtImpossiblePlacesGoBackToTheirSpawnPointOrAreLeftOut) {
    Launch(7);
    StartLevel();
    Settle();
    LeaveAndClose();
    nlohmann::json record = SavedRecord();
    nlohmann::json& list = record["list"];
    // Items 0 to 5 are each damaged in a different way below.
    ASSERT_GE(list.size(), 6u);
    // A copy of the untouched spawn point, to compare with where item 1 ends up.
    const nlohmann::json spawn = list[1]["originPos"];
    list[1]["position"] = nullptr;            // a NaN written out
    list[2]["position"]["y"] = 1e30;          // flung out of the world
    list[3]["position"] = nullptr;            // nowhere at all
    list[3]["originPos"] = "here";
    list[4]["isBuffer"] = true;               // in the tray, but at no place
    list[4]["position"]["x"] = "left";
    list[5]["rotation"] = {{"x", nullptr}, {"y", 0}, {"z", 0}};
    // An item without a valid kind is dropped even though its position is fine.
    list[0]["id"] = -2;
    Store(record.dump());

    Launch(7);
    engine::LogCapture log;
    StartLevel();
    EXPECT_EQ(Board().allChess.size(), list.size() - 2);  // items 0 and 3 are left out
    // Item 4 was marked as a tray item but has no usable position, so it returns to the board and
    // is part of the count above.
    EXPECT_EQ(Tray().Count(), 0);
    ChessItem& first = *Board().allChess[0];  // the second saved item, first of those kept
    EXPECT_NEAR(first.GetTransform().Position().x, spawn["x"].get<float>(), 0.02f);
    EXPECT_NEAR(first.GetTransform().Position().z, spawn["z"].get<float>(), 0.02f);
    for (const auto& item : Board().allChess) {
        engine::Vec3 p = item->GetTransform().Position();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        // Item 2, saved at a height of 1e30, would break this bound if its position were taken
        // over as it stands.
        EXPECT_LT(std::fabs(p.y), 100.0f);
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has kind -2; left out"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no possible position; left out"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has an impossible position; put back at its spawn point"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has an impossible rotation"));
    Settle();  // and the board plays on
    EXPECT_TRUE(Play().isPlaying);
}

}  // namespace
}  // namespace game::testing

/*
 * Tests how a level's board is filled: which models are offered, in what order, how many pairs are
 * laid out, where they lie and how large they are. Most tests launch a level, set the unlock
 * count, start the level and then read the items or ask the builder again for its list. The last
 * ones play on from there, moving items to the tray and back, below the floor, or picking them
 * with a tap. The unlock count has to be set before StartLevel, which builds the board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/log/log_capture.h"
#include "engine/physics/collider.h"
#include "game/core/model_name.h"
#include "game/core/normal_board_builder.h"
#include "game/data/game_user_data.h"
#include "tests/game/scene/game_fixture.h"

namespace game::testing {
namespace {

class BoardBuilderTest : public GameFixture {
protected:
    // The cast is unchecked, so it holds only while the fixture's board is a NormalBoardBuilder.
    NormalBoardBuilder& Builder() { return static_cast<NormalBoardBuilder&>(Board()); }
    std::vector<std::string> Names(const std::vector<ChessTemplate>& list) {
        std::vector<std::string> out;
        for (ChessTemplate t : list) out.push_back(t->Name());
        return out;
    }
};

TEST_F(BoardBuilderTest, TheGuidedLevelIsTheSameSixItemsWhateverIsUnlocked) {
    std::vector<std::pair<int, engine::Vec3>> first;
    // The rounds differ in both the unlock count and the random seed, so equal boards show that
    // neither plays a part.
    for (int unlocked : {199, 3}) {
        engine::SeedGameRandom(static_cast<std::uint64_t>(unlocked));
        Launch(1);
        GameUserData::instance().data.unlockChess = unlocked;
        StartLevel();
        std::vector<std::pair<int, engine::Vec3>> items;
        for (const auto& item : Board().allChess) items.emplace_back(item->id, item->originPos);
        ASSERT_EQ(items.size(), 6u);
        const int ids[] = {1, 2, 1, 2, 0, 0};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(items[static_cast<std::size_t>(i)].first, ids[i]);
            engine::Vec3 p = items[static_cast<std::size_t>(i)].second;
            // Two columns and three rows: item 0 lies at x 0.65, z 1.3, and item 5 at x -0.65, z
            // 1.3 - 2.6 = -1.3.
            EXPECT_FLOAT_EQ(p.x, 0.65f - 1.3f * static_cast<float>(i % 2));
            EXPECT_FLOAT_EQ(p.y, 1);
            EXPECT_FLOAT_EQ(p.z, 1.3f - 1.3f * static_cast<float>(i / 2));
        }
        // Item 4 has id 0, so its model must be the first guide model. The name sits on the item's
        // parent and carries the clone suffix, which is taken off before comparing.
        EXPECT_EQ(WithoutCloneSuffix(Board().allChess[4]->Parent().GetObject().Name()), Manager().guideModels[0]->Name());
        // The first round only fills the reference, and the second is compared with it.
        if (first.empty()) first = items;
        EXPECT_EQ(items, first);
        // Ends this round's world, so the next Launch starts from a new one.
        world.reset();
    }
}

TEST_F(BoardBuilderTest, ABoardHoldsOnePairOfEveryKindScatteredOverTheStrip) {
    Launch(30);
    StartLevel();
    int amount = Play().levelData.amount;
    ASSERT_EQ(Board().allChess.size(), static_cast<std::size_t>(2 * amount));
    std::map<int, int> perKind;
    engine::Vec3 centre = Play().boarderT->Position();
    for (const auto& item : Board().allChess) {
        ++perKind[item->id];
        // Measured from the board's own centre, so the limits hold wherever the board stands.
        engine::Vec3 offset = item->originPos - centre;
        EXPECT_GE(offset.x, -1.36f);
        EXPECT_LE(offset.x, 1.36f);
        EXPECT_GE(offset.z, -2.01f);
        EXPECT_LE(offset.z, 2.01f);
        EXPECT_GE(offset.y, 0.5f);
        EXPECT_LE(offset.y, 2.0f);
        EXPECT_EQ(item->GetObject().Layer(), ChessItem::kBoardLayer);
    }
    // As many different ids as the amount, all from 0 to amount - 1, mean that no id is left out;
    // with two items each, the board is made of complete pairs.
    ASSERT_EQ(perKind.size(), static_cast<std::size_t>(amount));
    for (const auto& [kind, count] : perKind) {
        EXPECT_GE(kind, 0);
        EXPECT_LT(kind, amount);
        EXPECT_EQ(count, 2);
    }
}

// Runs on a bare engine without the game, because the limit needs nothing but a list of named
// templates.
TEST(TextLikeLimit, EarlyLevelsHoldDigitsAndLettersBack) {
    engine::ManualClock clock;
    engine::Engine engine(&clock);
    auto make = [&](const std::vector<std::string>& names) {
        std::vector<ChessTemplate> list;
        // The scene owns the templates and the list holds pointers to them, so the engine must
        // outlive every list.
        for (const auto& n : names) list.push_back(&engine.GetScene().CreateTemplate(n));
        return list;
    };
    auto names = [](const std::vector<ChessTemplate>& list) {
        std::string out;
        for (ChessTemplate t : list) out += t->Name() + " ";
        return out;
    };
    // The limit moves models but drops none, and both groups keep their order: in the first case
    // number1, TextQ and number2 go to the back as they stood. The names helper puts a space after
    // each name, hence the space that ends each expected string.
    struct Case {
        std::vector<std::string> in;
        int t;
        std::string out;
    } cases[] = {
        // Level 2 keeps none in front.
        {{"a", "number1", "b", "TextQ", "c", "d", "number2", "e"}, 0, "a b c d e number1 TextQ number2 "},
        // Level 5: the first five text-like models stay, later ones go back.
        {{"number1", "number2", "number3", "number4", "number5", "number6", "number7", "a", "b", "c", "d", "e"},
         5,
         "number1 number2 number3 number4 number5 a b c d e number6 number7 "},
        // Ten models, seven text-like first: the examined stretch ends before the sixth.
        {{"TextA", "TextB", "TextC", "TextD", "TextE", "TextF", "TextG", "a", "b", "c"},
         5,
         "TextA TextB TextC TextD TextE TextF TextG a b c "},
    };
    for (const Case& c : cases) {
        std::vector<ChessTemplate> list = make(c.in);
        LimitTextLike(list, c.t);
        EXPECT_EQ(names(list), c.out);
    }
}

TEST_F(BoardBuilderTest, LevelTwoOffersNoTextLikeModelWhileOthersRemain) {
    Launch(2);
    GameUserData::instance().data.unlockChess = 40;
    StartLevel();
    std::vector<std::string> kinds = Names(Builder().PickEnableChess());
    ASSERT_EQ(kinds.size(), 40u);
    int textLike = static_cast<int>(std::count_if(kinds.begin(), kinds.end(), [](const std::string& n) { return IsTextLike(n); }));
    // With no text-like model in the list the checks below would pass without testing anything.
    ASSERT_GT(textLike, 0);
    // All text-like models must stand at the very end: with 6 of them among the 40, places 0 to 33
    // must be free of them.
    for (std::size_t i = 0; i < kinds.size() - static_cast<std::size_t>(textLike); ++i)
        EXPECT_FALSE(IsTextLike(kinds[i])) << i << " " << kinds[i];
    for (const auto& item : Board().allChess) EXPECT_FALSE(IsTextLike(item->Parent().GetObject().Name()));
}

TEST_F(BoardBuilderTest, AboveTheUnlockCountTheNewestModelsLeadNewestFirst) {
    Launch(4);
    GameUserData::instance().data.unlockChess = 205;
    StartLevel();
    ASSERT_GE(Manager().chessModels.size(), 213u);
    std::vector<ChessTemplate> kinds = Builder().PickEnableChess();
    ASSERT_EQ(kinds.size(), 205u);
    const auto& models = Manager().chessModels;
    // Indices 204 down to 197 lead, 204 first. Two of them are text-like;
    // as the first two met at level 4 they keep their places.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(kinds[static_cast<std::size_t>(k)], models[static_cast<std::size_t>(204 - k)]) << k;
    // Compared as sets, since the order of the older models is not fixed here. The 197 places
    // after the first eight must give 197 different models, so this also rules out duplicates.
    std::set<ChessTemplate> rest(kinds.begin() + 8, kinds.end());
    std::set<ChessTemplate> older(models.begin(), models.begin() + 197);
    EXPECT_EQ(rest, older);
}

TEST_F(BoardBuilderTest, ARowAskingForMoreKindsThanOfferedBuildsWhatThereIs) {
    // Starts before the launch, so that it is already listening when the board is built and the
    // error is logged.
    engine::LogCapture log;
    Launch(4);
    GameUserData::instance().data.unlockChess = 5;
    StartLevel();
    EXPECT_GT(Play().levelData.amount, 5);
    // Five kinds are offered, so five pairs are built, although the level's amount stays higher.
    EXPECT_EQ(Board().allChess.size(), 10u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "level 4 asks for"));
    Settle();
    std::vector<ChessItem*> pair = KindOnBoard(0);
    ASSERT_EQ(pair.size(), 2u);
}

// A small board shows its few items larger; in the tray every item has the
// tray's size, and back on the board its board size again.
TEST_F(BoardBuilderTest, SmallBoardsShowLargerItemsAndTheTrayKeepsItsSize) {
    struct Case {
        int pairs;
        float scale;
    };
    // The scale falls as the pairs increase and reaches 1 at 18; the case of 40 shows that it does
    // not shrink further.
    for (const Case& c : {Case{3, 1.875f}, Case{8, 1.5f}, Case{16, 1.0625f}, Case{18, 1}, Case{40, 1}})
        EXPECT_NEAR(BaseBoardBuilder::ItemScaleFor(c.pairs), c.scale, 1e-3f) << c.pairs;

    Launch(1);
    StartLevel();
    Settle();
    ChessItem& item = *Board().allChess.back();
    // Width in screen pixels: the left and right edges of the collider's bounds, taken at floor
    // height and at the middle of its depth, are projected through the play camera.
    auto screenWidth = [&](ChessItem& it) {
        const auto bounds = it.GetComponent<engine::Collider>()->GetBounds();
        const engine::Camera& camera = *Game().playCamera;
        return camera.WorldToScreenPoint({bounds.Max().x, 0, bounds.center.z}).x -
               camera.WorldToScreenPoint({bounds.Min().x, 0, bounds.center.z}).x;
    };
    EXPECT_GT(screenWidth(item), 75) << "a first-level item on a 540-pixel screen";
    // The guided board has six items, so three pairs, for which the table above gives 1.875. The
    // board scale is set on the item's parent, not on the item itself.
    EXPECT_NEAR(item.Parent().LocalScale().x, 1.875f, 1e-4f);
    Play().AddChess(item);
    // Gives the item time to reach the tray before its size is read.
    Seconds(0.4);
    EXPECT_NEAR(item.Parent().LocalScale().x, 1, 1e-4f);
    EXPECT_NEAR(item.GetTransform().LossyScale().x, item.bufferScale.x, 1e-4f);
    ASSERT_TRUE(Tray().RecallOneChess());
    // No time passes after the recall, so the board scale must be back at once and not at the end
    // of a movement.
    EXPECT_NEAR(item.Parent().LocalScale().x, 1.875f, 1e-4f);
}

TEST_F(BoardBuilderTest, AnItemBelowTheFloorIsPutBackAtTheNextWinCheck) {
    Launch(4);
    StartLevel();
    ChessItem& item = *Board().allChess.front();
    // Moves the item directly, without the physics, to a height no item reaches by lying on the
    // board.
    item.GetTransform().SetPosition({0, -6, 0});
    Play().CheckWin();
    const engine::Vec3 at = item.GetTransform().Position();  // through the root's scale: to a float's precision
    EXPECT_NEAR(at.x, item.originPos.x, 1e-5f);
    EXPECT_NEAR(at.y, item.originPos.y, 1e-5f);
    EXPECT_NEAR(at.z, item.originPos.z, 1e-5f);
}

TEST_F(BoardBuilderTest, AFloorTapBesideALoneItemPicksIt) {
    Launch(1);
    // Changed after the launch and before the start, so that the board is built with it. 18 pairs
    // give a scale of 1, as the table in the size test shows.
    LevelDataManager::Instance().models[0].amount = 18;  // the guided board's items at their own size
    StartLevel();
    Settle();
    ChessItem& item = *Board().allChess.back();
    engine::Vec3 beside = item.GetTransform().Position();
    // The floor point just outside the item's shape, on the far side of the camera.
    auto bounds = item.GetComponent<engine::Collider>()->GetBounds();
    // The point lies 0.08 beyond the item's bounds on the x side and on the floor, so it does not
    // touch the item and only the search for a near one can find it.
    beside.x = bounds.Max().x + 0.08f;
    beside.y = 0;
    Board().CheckNearChess(beside);
    // The status changes within the call itself; no frame is run in between.
    EXPECT_EQ(item.statusType, ChessItem::StatusType::buffer);
}

}  // namespace
}  // namespace game::testing

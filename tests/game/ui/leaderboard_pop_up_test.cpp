// The leaderboard screen opened from home, fed by the game's own server:
// the board, the player's row, a new name typed in, and no server at all.
#include "game/ui/leaderboard_pop_up.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <vector>

#include "engine/input/text_input.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "game/services/leaderboard.h"
#include "game/ui/home_ui.h"
#include "tests/game/scene/online_fixture.h"
#include "tests/game/ui/game_drawing.h"

namespace game::testing {
namespace {

// The leaderboard opened from home over the game's own server, with other
// installs on the board.
class LeaderboardFixture : public OnlineFixture {
protected:
    // Another install on the board with that level.
    void OtherPlayer(testing_support::LocalGameServer& server, char id, int level) {
        httplib::Client client("127.0.0.1", server.Port());
        const nlohmann::json signin = {{"digest", std::string(32, id)}, {"secret", std::string(64, 'e')}};
        auto signedIn = client.Post("/leaderboard/signin", signin.dump(), "application/json");
        ASSERT_TRUE(signedIn && signedIn->status == 200);
        const std::string token = nlohmann::json::parse(signedIn->body)["token"];
        server.AdvanceClock(3600);  // time enough to have reached any level here
        const nlohmann::json score = {{"score", level}};
        auto posted = client.Post("/leaderboards/" + std::string(GameServiceIds::leaderboard_leaderboard) + "/scores",
                                  {{"Authorization", "Bearer " + token}}, score.dump(), "application/json");
        ASSERT_TRUE(posted && posted->status == 200) << (posted ? posted->body : "no answer");
    }
    LeaderboardPopUp& Open() {
        TapWidget(Manager().homeUI->leaderBoardButton->GetObject());
        AwaitReplies();
        Frames(1);
        engine::SceneObject* popup = OpenPopup("Leaderboard");
        EXPECT_TRUE(popup);
        return *popup->GetComponent<LeaderboardPopUp>();
    }
    // Twelve others around the player's level 5, the player among them.
    void FillBoard(testing_support::LocalGameServer& server) {
        for (int i = 0; i < 12; ++i) OtherPlayer(server, "0123456789AB"[i], 2 + i);
    }
    void ReportOwnLevel(testing_support::LocalGameServer& server, int level) {
        server.AdvanceClock(3600);
        Leaderboard::Instance().ReportScore(level);
        AwaitReplies();
        Frames(1);
    }
};

class LeaderboardPopUpTest : public LeaderboardFixture {
protected:
    void Type(const std::string& text) {
        engine::TextInput::Push({engine::TextEdit::Kind::Insert, text});
        Frames(1);
    }
};

TEST_F(LeaderboardPopUpTest, TheHomeButtonShowsTheBoardWithThePlayersRowMarkedAndANewNameIsKept) {
    testing_support::LocalGameServer& server = StartGameServer();
    OtherPlayer(server, 'A', 9);
    OtherPlayer(server, 'B', 3);
    Launch(5);
    AwaitReplies();
    ReportOwnLevel(server, 5);

    LeaderboardPopUp& popup = Open();
    ASSERT_TRUE(popup.Scores().ok);
    EXPECT_FALSE(popup.retryButton->GetObject().ActiveSelf());
    ASSERT_TRUE(popup.board->ActiveSelf());
    const std::string own = "Player-" + AppInfo::instance().kDeviceMd5.substr(0, 4);
    const struct {
        const char* rank;
        std::string name;
        const char* level;
        bool you;
    } rows[] = {{"1", "Player-AAAA", "9", false}, {"2", own, "5", true}, {"3", "Player-BBBB", "3", false}};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        const LeaderboardPopUp::Row& row = popup.topRows[i];
        ASSERT_TRUE(row.root->ActiveSelf());
        EXPECT_EQ(row.rank->text, rows[i].rank);
        EXPECT_EQ(row.name->text, rows[i].name);
        EXPECT_EQ(row.score->text, rows[i].level);
        EXPECT_EQ(row.back->color == popup.ownRowColor, rows[i].you);
    }
    EXPECT_FALSE(popup.topRows[3].root->ActiveSelf());
    EXPECT_FALSE(popup.notOnBoardText->GetObject().ActiveSelf());
    EXPECT_EQ(popup.nameField->GetText(), own);

    // A tap on the field, backspace over the generated name, a name with a
    // letter of two bytes, cut at twenty characters.
    TapWidget(popup.nameField->GetObject());
    ASSERT_TRUE(popup.nameField->IsFocused());
    EXPECT_TRUE(engine::TextInput::Wanted());
    for (std::size_t i = 0; i < own.size(); ++i) engine::TextInput::Push({engine::TextEdit::Kind::EraseBack, {}});
    Type("Zoë");
    engine::TextInput::Push({engine::TextEdit::Kind::EraseBack, {}});
    Type("é the quick brown fox");
    EXPECT_EQ(popup.nameField->GetText(), "Zoé the quick brown ");
    engine::TextInput::Push({engine::TextEdit::Kind::Submit, {}});
    Frames(1);
    EXPECT_FALSE(engine::TextInput::Wanted());
    AwaitReplies();
    Frames(1);
    AwaitReplies();
    Frames(1);
    EXPECT_EQ(popup.topRows[1].name->text, "Zoé the quick brown");  // kept trimmed
    EXPECT_TRUE(popup.nameMessage->GetObject().ActiveSelf());
}

TEST_F(LeaderboardPopUpTest, ANameTheServerRefusesIsSaidAndTheOldOneStays) {
    StartGameServer();
    Launch(2);
    AwaitReplies();
    LeaderboardPopUp& popup = Open();
    ASSERT_TRUE(popup.Scores().ok);
    EXPECT_TRUE(popup.notOnBoardText->GetObject().ActiveSelf());  // no score yet
    const std::string before = popup.nameField->GetText();
    popup.nameField->SetTextWithoutNotify("tab\there");
    popup.PressSave();
    AwaitReplies();
    Frames(1);
    EXPECT_EQ(popup.nameMessage->text, "Use 1 to 20 letters, digits or signs");
    popup.Load();
    AwaitReplies();
    Frames(1);
    EXPECT_EQ(popup.Scores().name, before);
}

TEST_F(LeaderboardPopUpTest, WithoutTheServerItSaysSoAndOffersToTryAgain) {
    UseServer(NoServer());
    Launch(2);
    AwaitReplies();
    LeaderboardPopUp& popup = Open();
    EXPECT_FALSE(popup.Scores().ok);
    EXPECT_FALSE(popup.board->ActiveSelf());
    EXPECT_TRUE(popup.statusText->GetObject().ActiveSelf());
    EXPECT_EQ(popup.statusText->text, "The leaderboard can't be reached. Check your connection.");
    ASSERT_TRUE(popup.retryButton->GetObject().ActiveSelf());
    TapWidget(popup.retryButton->GetObject());
    EXPECT_EQ(popup.statusText->text, "Loading...");
    AwaitReplies();
    Frames(1);
    EXPECT_TRUE(popup.retryButton->GetObject().ActiveSelf());
}

// The popup at a phone's, a notched tall phone's and a tablet's shape:
// every part of it inside the safe area, the two lists and the name apart.
class LeaderboardShapes : public DrawnOnEveryShape<LeaderboardFixture> {
protected:
    static engine::Rect ScreenRect(engine::SceneObject& object) {
        auto corners = static_cast<engine::RectTransform&>(object.GetTransform()).WorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }
};

TEST_P(LeaderboardShapes, TheBoardFitsInsideTheSafeArea) {
    testing_support::LocalGameServer& server = StartGameServer();
    FillBoard(server);
    ASSERT_TRUE(LaunchDrawn(5));
    AwaitReplies();
    ReportOwnLevel(server, 5);
    // A name of its own: the generated one follows the install's random digest.
    engine::SetLeaderboardDisplayName("Robin", Manager(), [](const engine::DisplayNameChange&) {});
    AwaitReplies();
    LeaderboardPopUp& popup = Open();
    ASSERT_TRUE(popup.Scores().ok);
    Seconds(1);  // the popup's scale-in
    const engine::Rect safe = engine::Screen::SafeArea();
    std::vector<engine::SceneObject*> parts = {&popup.closeButton->GetObject(), &popup.pageText->GetObject(),
                                               &popup.prevButton->GetObject(), &popup.nextButton->GetObject(),
                                               &popup.nameField->GetObject(), &popup.saveButton->GetObject()};
    for (const auto& rows : {popup.topRows, popup.aroundRows})
        for (const LeaderboardPopUp::Row& row : rows)
            if (row.root->ActiveSelf()) parts.push_back(row.root.Get());
    ASSERT_TRUE(popup.aroundRows[0].root->ActiveSelf());
    for (engine::SceneObject* part : parts) {
        const engine::Rect r = ScreenRect(*part);
        EXPECT_GE(r.x, safe.x) << part->Name();
        EXPECT_GE(r.y, safe.y) << part->Name();
        EXPECT_LE(r.x + r.width, safe.x + safe.width) << part->Name();
        EXPECT_LE(r.y + r.height, safe.y + safe.height) << part->Name();
    }
    // Top to bottom: the title over the list's heading, the heading over the
    // first row, the page's last row over the pager, the pager over the
    // player's rows, the player's last row over the name.
    const engine::Rect lastTop = ScreenRect(*popup.topRows.back().root), pager = ScreenRect(popup.pageText->GetObject());
    const engine::Rect firstAround = ScreenRect(*popup.aroundRows[0].root);
    const engine::Rect lastAround = ScreenRect(*popup.aroundRows.back().root);
    const engine::Rect name = ScreenRect(popup.nameField->GetObject());
    const engine::Rect title = ScreenRect(popup.labels[0].text->GetObject());
    engine::Transform* headingAt = popup.board->GetTransform().Find("TopHeading");
    ASSERT_TRUE(headingAt);
    const engine::Rect heading = ScreenRect(headingAt->GetObject());
    EXPECT_GT(title.y, heading.y + heading.height);
    EXPECT_GT(heading.y, ScreenRect(*popup.topRows[0].root).y + ScreenRect(*popup.topRows[0].root).height);
    EXPECT_GT(lastTop.y, pager.y + pager.height);
    EXPECT_GT(pager.y, firstAround.y + firstAround.height);
    EXPECT_GT(lastAround.y, name.y + name.height);
    EXPECT_TRUE(LooksLike("leaderboard_popup"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, LeaderboardShapes, ::testing::ValuesIn(kScreenShapes), ShapeName);

}  // namespace
}  // namespace game::testing

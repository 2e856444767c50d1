// The leaderboard screen opened from home, fed by the game's own server:
// the board, the player's row, a new name typed in, and no server at all.
#include "game/ui/leaderboard_pop_up.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "engine/input/text_input.h"
#include "game/services/leaderboard.h"
#include "game/ui/home_ui.h"
#include "tests/game/scene/online_fixture.h"

namespace game::testing {
namespace {

class LeaderboardPopUpTest : public OnlineFixture {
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
    server.AdvanceClock(3600);
    Leaderboard::Instance().ReportScore(5);
    AwaitReplies();
    Frames(1);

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

}  // namespace
}  // namespace game::testing

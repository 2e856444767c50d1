// The leaderboard screen opened from home, fed by the game's own server:
// the board, the player's row, a new name typed in, and no server at all.
#include "game/ui/leaderboard_pop_up.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/input/text_input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_draw_source.h"
#include "engine/window/window.h"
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

// A window of its own at a shape's size, drawing the game's canvases: to
// look at the other shapes (PM_DRAW_ALL_SHAPES=1 with PM_UPDATE_GOLDENS=1
// writes them beside the goldens, not kept).
class ShapeDrawing {
public:
    ShapeDrawing(HeadlessGame& world, int width, int height) : world_(world) {
        engine::WindowOptions options;
        options.width = width;
        options.height = height;
        options.frameCap = 0;
        window_ = engine::WindowSystem::Open(options).window;
        if (!window_) return;
        renderer_ = engine::Renderer::Create(*window_).renderer;
        if (!renderer_) return;
        ui_ = std::make_unique<engine::CanvasDrawSource>(world.engine.GetScene());
        renderer_->SetUiSource(ui_.get());
        world.engine.AddSystem(*renderer_);
    }
    ~ShapeDrawing() {
        if (!renderer_) return;
        renderer_->SetUiSource(nullptr);
        world_.engine.RemoveSystem(*renderer_);
    }
    engine::Renderer* renderer() const { return renderer_.get(); }

private:
    HeadlessGame& world_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::CanvasDrawSource> ui_;
};

// The popup drawn at a phone's, a notched tall phone's and a tablet's shape:
// every part of it inside the safe area, the two lists and the name apart.
class LeaderboardShapes : public LeaderboardFixture {
protected:
    void TearDown() override {
        drawing_.reset();
        shapeDrawing_.reset();
        LeaderboardFixture::TearDown();
        engine::Screen::SetSize(540, 960);
        engine::Screen::SetSafeArea({0, 0, 540, 960});
    }
    static engine::Rect ScreenRect(engine::SceneObject& object) {
        auto corners = static_cast<engine::RectTransform&>(object.GetTransform()).WorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }
    std::unique_ptr<GameDrawing> drawing_;
    std::unique_ptr<ShapeDrawing> shapeDrawing_;
};

TEST_F(LeaderboardShapes, TheBoardFitsInsideTheSafeAreaOnEveryShape) {
    struct Shape {
        int width, height;
        engine::Rect safe;
        const char* golden;  // drawn and compared at the goldens' size only
    } shapes[] = {{540, 960, {0, 0, 540, 960}, "leaderboard_popup"},
                  {1080, 2400, {0, 60, 1080, 2220}, nullptr},
                  {1536, 2048, {0, 0, 1536, 2048}, nullptr}};
    testing_support::LocalGameServer& server = StartGameServer();
    FillBoard(server);
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        engine::Screen::SetSize(shape.width, shape.height);
        engine::Screen::SetSafeArea(shape.safe);
        Launch(5);
        AwaitReplies();
        ReportOwnLevel(server, 5);
        // A name of its own: the generated one follows the install's random digest.
        engine::SetLeaderboardDisplayName("Robin", Manager(), [](const engine::DisplayNameChange&) {});
        AwaitReplies();
        if (shape.golden)
            drawing_ = std::make_unique<GameDrawing>(*world);
        else if (std::getenv("PM_DRAW_ALL_SHAPES"))
            shapeDrawing_ = std::make_unique<ShapeDrawing>(*world, shape.width, shape.height);
        LeaderboardPopUp& popup = Open();
        ASSERT_TRUE(popup.Scores().ok);
        Seconds(1);  // the popup's scale-in
        std::vector<engine::SceneObject*> parts = {&popup.closeButton->GetObject(), &popup.pageText->GetObject(),
                                                   &popup.prevButton->GetObject(), &popup.nextButton->GetObject(),
                                                   &popup.nameField->GetObject(), &popup.saveButton->GetObject()};
        for (const auto& rows : {popup.topRows, popup.aroundRows})
            for (const LeaderboardPopUp::Row& row : rows)
                if (row.root->ActiveSelf()) parts.push_back(row.root.Get());
        ASSERT_TRUE(popup.aroundRows[0].root->ActiveSelf());
        for (engine::SceneObject* part : parts) {
            const engine::Rect r = ScreenRect(*part);
            EXPECT_GE(r.x, shape.safe.x) << part->Name();
            EXPECT_GE(r.y, shape.safe.y) << part->Name();
            EXPECT_LE(r.x + r.width, shape.safe.x + shape.safe.width) << part->Name();
            EXPECT_LE(r.y + r.height, shape.safe.y + shape.safe.height) << part->Name();
        }
        // Top to bottom: the last row of the page over the pager, the pager
        // over the player's rows, the player's last row over the name.
        const engine::Rect lastTop = ScreenRect(*popup.topRows.back().root), pager = ScreenRect(popup.pageText->GetObject());
        const engine::Rect lastAround = ScreenRect(*popup.aroundRows.back().root);
        const engine::Rect name = ScreenRect(popup.nameField->GetObject());
        EXPECT_GT(lastTop.y, pager.y + pager.height);
        EXPECT_GT(pager.y, ScreenRect(*popup.aroundRows[0].root).y + ScreenRect(*popup.aroundRows[0].root).height);
        EXPECT_GT(lastAround.y, name.y + name.height);
        engine::Renderer* renderer = drawing_ ? drawing_->renderer() : shapeDrawing_ ? shapeDrawing_->renderer() : nullptr;
        if (renderer) {
            Frames(1);
            const std::string file = shape.golden ? shape.golden
                                                  : "leaderboard_popup_" + std::to_string(shape.width) + "x" +
                                                        std::to_string(shape.height);
            EXPECT_TRUE(engine::render_test::MatchesGolden(renderer->ReadPixels(), file, 2, "tests/game/ui/goldens"));
        }
        drawing_.reset();
        shapeDrawing_.reset();
        world.reset();
    }
}

}  // namespace
}  // namespace game::testing

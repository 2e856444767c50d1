#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/platform/game_services.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace game {

// The game services' leaderboard screen: the top fifty ten to a page, the
// player's own rank with the players around it, the player's row marked,
// and the player's name, which can be changed here. Without the server it
// says so and offers to try again.
class LeaderboardPopUp : public engine::Component {
public:
    static constexpr int kRowsPerPage = 10;

    struct Row {
        engine::Ref<engine::SceneObject> root;
        engine::Ref<engine::Image> back;
        engine::Ref<engine::Text> rank, name, score;
    };
    // A label showing a term of the terms table in the player's language.
    struct TermLabel {
        engine::Ref<engine::Text> text;
        std::string term;
    };

    engine::Ref<engine::Text> statusText;
    engine::Ref<engine::Button> retryButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::SceneObject> board;  // the lists and the name, shown once the board has come
    std::vector<Row> topRows;                // one page of the top fifty
    engine::Ref<engine::Text> pageText;
    engine::Ref<engine::Button> prevButton, nextButton;
    std::vector<Row> aroundRows;  // the player and the players around
    engine::Ref<engine::Text> notOnBoardText;
    engine::Ref<engine::InputField> nameField;
    engine::Ref<engine::Button> saveButton;
    engine::Ref<engine::Text> nameMessage;
    std::vector<TermLabel> labels;
    engine::Color rowColor = engine::Color::White();
    engine::Color ownRowColor = engine::Color::White();

    void OnCreate() override;
    void OnEnable() override;

    // Asks for the board; the screen says it is on its way.
    void Load();
    void ShowScores(const engine::LeaderboardScores& scores);
    void ShowPage(int page);
    int Page() const { return page_; }
    int PageCount() const;
    const engine::LeaderboardScores& Scores() const { return scores_; }

    void PressRetry() { Load(); }
    void PressClose();
    void PressNext() { ShowPage(page_ + 1); }
    void PressPrev() { ShowPage(page_ - 1); }
    void PressSave();

private:
    void Status(const std::string& term, bool offerRetry);
    static void Fill(Row& row, const engine::LeaderboardScoreRow* score, const engine::Color& color,
                     const engine::Color& own);

    engine::LeaderboardScores scores_;
    int page_ = 0;
    bool saving_ = false;
};

}  // namespace game

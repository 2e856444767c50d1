/*
 * Loads the leaderboard, shows it a page at a time and lets the player change the name on it. Load
 * hides the board and sends the request; the answer reaches ShowScores, which keeps it in scores_
 * and then either offers a retry or fills the rows. Paging works from that stored answer and sends
 * no new request. A saved name runs Load again, so the rows and the stored name both come from the
 * server.
 */
#include "game/ui/leaderboard_pop_up.h"

#include <algorithm>

#include "game/core/game_manager.h"
#include "game/services/leaderboard.h"
#include "game/ui/bind_click.h"
#include "game/ui/pop_up_manager.h"
#include "game/util/text_language.h"

namespace game {

namespace {

const std::string kBoardId(GameServiceIds::leaderboard_leaderboard);

}  // namespace

void LeaderboardPopUp::OnCreate() {
    BindClick(retryButton.Get(), *this, &LeaderboardPopUp::PressRetry);
    BindClick(closeButton.Get(), *this, &LeaderboardPopUp::PressClose);
    BindClick(prevButton.Get(), *this, &LeaderboardPopUp::PressPrev);
    BindClick(nextButton.Get(), *this, &LeaderboardPopUp::PressNext);
    BindClick(saveButton.Get(), *this, &LeaderboardPopUp::PressSave);
    if (nameField) {
        engine::Ref<LeaderboardPopUp> self = this;
        // Submitting the field does the same as the save button. The Ref is tested because the
        // field's callback may run after this popup has gone.
        nameField->onSubmit = [self](const std::string&) {
            if (self) self->PressSave();
        };
    }
}

void LeaderboardPopUp::OnEnable() {
    // Translated on each enable, so a language changed in between shows the next time the screen
    // opens.
    for (TermLabel& label : labels)
        if (label.text) label.text->text = TranslatedOrTerm(label.term);
    Load();
}

// An empty term hides the status line, which is how ShowScores clears "Loading..." once the board
// is in.
void LeaderboardPopUp::Status(const std::string& term, bool offerRetry) {
    if (statusText) {
        statusText->text = TranslatedOrTerm(term);
        statusText->GetObject().SetActive(!term.empty());
    }
    if (retryButton) retryButton->GetObject().SetActive(offerRetry);
}

void LeaderboardPopUp::Load() {
    Status("Loading...", false);
    if (board) board->SetActive(false);
    engine::Ref<LeaderboardPopUp> self = this;
    engine::LoadLeaderboardScores(kBoardId, *this, [self](const engine::LeaderboardScores& scores) {
        if (self) self->ShowScores(scores);
    });
}

void LeaderboardPopUp::ShowScores(const engine::LeaderboardScores& scores) {
    scores_ = scores;
    if (!scores.ok) {
        Status("The leaderboard can't be reached. Check your connection.", true);
        if (board) board->SetActive(false);
        return;
    }
    Status("", false);
    if (board) board->SetActive(true);
    // The page with the player on it, when the player is in the top fifty.
    int page = 0;
    // Integer division turns a position into a page: index 23 gives page 2, which reads "3/5" with
    // fifty rows. With no row marked as the player's, the first page shows.
    for (std::size_t i = 0; i < scores.top.size(); ++i)
        if (scores.top[i].you) page = static_cast<int>(i) / kRowsPerPage;
    ShowPage(page);
    // Rows beyond the end of the answer get null and are hidden by Fill.
    for (std::size_t i = 0; i < aroundRows.size(); ++i)
        Fill(aroundRows[i], i < scores.around.size() ? &scores.around[i] : nullptr, rowColor, ownRowColor);
    if (notOnBoardText) notOnBoardText->GetObject().SetActive(!scores.you);
    // A name being typed is left alone when an answer arrives in the middle of the edit.
    if (nameField && !nameField->IsFocused()) nameField->SetTextWithoutNotify(scores.name);
}

// Rounds up, so 41 rows make (41 + 9) / 10 = 5 pages. An empty board still counts as one page,
// which keeps the upper bound of the clamp in ShowPage at 0 or more and the label at "1/1".
int LeaderboardPopUp::PageCount() const {
    return std::max(1, (static_cast<int>(scores_.top.size()) + kRowsPerPage - 1) / kRowsPerPage);
}

void LeaderboardPopUp::ShowPage(int page) {
    // Pages count from 0. PressNext and PressPrev pass page_ + 1 and page_ - 1 unchecked and rely
    // on this clamp.
    page_ = std::clamp(page, 0, PageCount() - 1);
    for (std::size_t i = 0; i < topRows.size(); ++i) {
        // On page 2 the fourth row, i = 3, shows entry 23.
        const std::size_t at = static_cast<std::size_t>(page_ * kRowsPerPage) + i;
        Fill(topRows[i], at < scores_.top.size() ? &scores_.top[at] : nullptr, rowColor, ownRowColor);
    }
    if (pageText) pageText->text = std::to_string(page_ + 1) + "/" + std::to_string(PageCount());
    if (prevButton) prevButton->interactable = page_ > 0;
    if (nextButton) nextButton->interactable = page_ + 1 < PageCount();
}

void LeaderboardPopUp::Fill(Row& row, const engine::LeaderboardScoreRow* score, const engine::Color& color,
                            const engine::Color& own) {
    if (!row.root) return;
    row.root->SetActive(score != nullptr);
    if (!score) return;
    if (row.rank) row.rank->text = std::to_string(score->rank);
    if (row.name) {
        row.name->supportRichText = false;  // names are the players' own text
        row.name->text = score->name;
    }
    if (row.score) row.score->text = std::to_string(score->score);
    if (row.back) row.back->color = score->you ? own : color;
}

void LeaderboardPopUp::PressSave() {
    // saving_ holds back a second request until the answer to the first has cleared it.
    if (!nameField || saving_) return;
    nameField->DeactivateInputField();
    const std::string name = nameField->GetText();
    if (name == scores_.name) return;
    saving_ = true;
    engine::Ref<LeaderboardPopUp> self = this;
    engine::SetLeaderboardDisplayName(name, *this, [self](const engine::DisplayNameChange& change) {
        if (!self) return;
        self->saving_ = false;
        // A refused name carries a problem text and gets the naming rule; a failure without one
        // asks the player to try again.
        const std::string said = change.ok                 ? "Name saved"
                                 : !change.problem.empty() ? "Use 1 to 20 letters, digits or signs"
                                                           : "The name could not be saved. Try again.";
        if (self->nameMessage) {
            self->nameMessage->text = TranslatedOrTerm(said);
            self->nameMessage->GetObject().SetActive(true);
        }
        if (change.ok) self->Load();
    });
}

void LeaderboardPopUp::PressClose() {
    if (PopUpManager* popups = GameManager::Instance().popUpManager.Get()) popups->CloseLeaderboard();
}

}  // namespace game

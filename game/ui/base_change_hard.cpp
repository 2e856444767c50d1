#include "game/ui/base_change_hard.h"

#include "engine/ui/shadow.h"
#include "game/data/level_data_manager.h"

namespace game {

void BaseChangeHard::OnStart() {
    if (!LevelDataManager::CurrentModel().hard) return;
    ChangeImageToHard();
}

void BaseChangeHard::ChangeAllImages() {
    if (hardTitleGo) hardTitleGo->SetActive(true);
    for (const ChangedToHardImages& change : needChangeList)
        if (change.image) change.image->sprite = change.sprite;
}

// An outline is a kind of shadow: the first shadow-type effect takes the
// shadow colour, then the outline, if any, the outline colour.
void BaseChangeHard::ChangeTextShadowAndOutLine(const std::vector<engine::Text*>& texts) {
    for (engine::Text* text : texts) {
        if (!text) continue;
        if (auto* shadow = text->GetObject().GetComponent<engine::Shadow>()) shadow->effectColor = hardShadowColor;
        if (auto* outline = text->GetObject().GetComponent<engine::Outline>()) outline->effectColor = hardOutLineColor;
    }
}

void ChangeHard_LevelFailed::ChangeImageToHard() {
    ChangeAllImages();
    ChangeTextShadowAndOutLine({text.Get()});
}

void ChangeHard_LevelPause::ChangeImageToHard() {
    ChangeAllImages();
    ChangeTextShadowAndOutLine({text.Get()});
}

void ChangeHard_LevelTimeOut::ChangeImageToHard() {
    ChangeAllImages();
    ChangeTextShadowAndOutLine({downText.Get(), timeIsUpText.Get()});
}

}  // namespace game

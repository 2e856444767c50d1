/*
 * Runs the level screen's HUD: title, star count, tray placement, banner, help hand and short
 * effects. RefreshUI resets it for a level from GamePlay's levelData, and its order matters, as
 * the banner's room is settled before SetWall reads where bufferUI lies. World positions reach the
 * HUD through World2UI, which the help hand and the particles share. The star count lives in
 * starCount, while the label may lag behind it during a tween.
 */
#include "game/ui/game_play_ui.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/shadow.h"
#include "game/core/game_manager.h"
#include "game/core/game_play.h"
#include "game/props/game_timer_manager.h"
#include "game/services/ad_manager.h"
#include "game/services/banner_ad.h"
#include "game/util/extension_method.h"
#include "game/util/get_position_tool.h"
#include "game/ui/pop_up_manager.h"
#include "game/util/saturating.h"

namespace game {

namespace {

// The title's shadow and outline on a hard level: dark brown.
constexpr engine::Color kHardTitleEffect{66 / 255.0f, 40 / 255.0f, 11 / 255.0f, 1};

// An outline is also a Shadow, so this one loop colours both kinds of effect.
void SetTitleEffects(engine::Text& title, engine::Color color) {
    for (engine::Shadow* effect : title.GetObject().GetComponents<engine::Shadow>()) effect->effectColor = color;
}

}  // namespace

void GamePlayUI::OnCreate() {
    currentBtnList = btnList1;
    GameTimerManager* timer = GetScene().FindObjectOfType<GameTimerManager>();
    if (timer && currentBtnList) timer->SetupPropView(*currentBtnList);
    // Saved before RefreshUI can put the hard level's colour on the title, so there is a usual
    // colour to return to.
    if (levelText)
        if (auto* effect = levelText->GetObject().GetComponent<engine::Shadow>()) titleEffect_ = effect->effectColor;
}

engine::RectTransform* GamePlayUI::OwnRect() { return dynamic_cast<engine::RectTransform*>(&GetTransform()); }

void GamePlayUI::RefreshUI() {
    GameManager& manager = GameManager::Instance();
    const LevelModel& level = GamePlay::Instance().levelData;
    if (levelText) {
        ExtensionMethod::Text_ChangeLanguage(*levelText, "Level", "   ", " " + std::to_string(manager.maxLevelID));
        // A normal level after a hard one gets its usual colours back.
        SetTitleEffects(*levelText, level.hard ? kHardTitleEffect : titleEffect_);
        if (level.hard) ExtensionMethod::Text_ChangeLanguage(*levelText, "HARD LEVEL", "  <color=#F55443>", "</color>");
        levelText->GetObject().SetActive(true);
    }
    if (starImage) starImage->sprite = starSprite;
    if (starText) starText->text = "0";
    starCount = 0;
    if (currentBtnList) currentBtnList->RefreshProp();
    DisHelpHandAnima();
    if (head) head->SetActive(true);
    // The banner at every level start that allows it, from home or from the
    // last level, and room for it before the tray takes its place under bufferUI.
    const bool banner = AdManager::ShouldShowBannerAd();
    if (bannerRoom) bannerRoom->Leave(banner);
    // On the first level, and on levels whose targets is 1, the tray stays where it stands.
    if (manager.maxLevelID > 1 && level.targets != 1) SetWall();
    if (banner)
        BannerAd::ShowAd();
    else
        BannerAd::HiddenAd();
}

void GamePlayUI::ProgressStar(std::int32_t starNum) {
    // Saturates, so a huge gain stops at the integer's limit and does not overflow.
    starCount = SaturatingAdd(starCount, starNum);
    if (starText) starText->text = std::to_string(starCount);
}

// The banner comes with the level start (RefreshUI), which Play has just run.
void GamePlayUI::Play() {
    if (GamePlay::Instance().bufferObj) GamePlay::Instance().bufferObj->SetActive(true);
}

void GamePlayUI::Close() {
    if (GamePlay::Instance().bufferObj) GamePlay::Instance().bufferObj->SetActive(false);
    BannerAd::HiddenAd();
}

// The tray goes on the floor across the board from bufferUI, as the play
// camera sees the screen. It keeps its x: the camera looks down the board's
// middle, so the tray's x = 0 is what puts it under the HUD's tray bar.
void GamePlayUI::SetWall() {
    engine::SceneObject* tray = GamePlay::Instance().bufferObj.Get();
    if (!tray || !bufferUI) return;
    const engine::Vec3 onFloor = GetPositionTool::GetWorldPosition(*bufferUI);
    // On a 1/256 grid the tray's slots, added to its place, stay exact.
    const float z = std::round(onFloor.z * 256.0f) / 256.0f;
    constexpr float kFloor = 0.01f;
    engine::Vec3 at = tray->GetTransform().Position();
    tray->GetTransform().SetPosition({at.x, kFloor, z});
}

// Returns false and leaves local untouched without a camera, for a point level with or behind the
// camera (z of 0 or less), or when the screen point does not map onto the rect. Callers must check
// the result before using local.
bool GamePlayUI::World2UI(engine::RectTransform& rect, engine::Vec3 pos, engine::Vec3& local) const {
    if (!gameCamera) return false;
    engine::Vec3 screen = gameCamera->WorldToScreenPoint(pos);
    if (screen.z <= 0) return false;
    engine::Vec2 point;
    if (!engine::RectTransform::ScreenPointToLocalPointInRectangle(rect, {screen.x, screen.y}, point)) return false;
    local = {point.x, point.y, 0};
    return true;
}

void GamePlayUI::HelpHandAnima(engine::Vec3 pos) {
    if (!helpHead) return;
    // Hidden first, so a hand that cannot be placed stays out of sight and does not linger at its
    // old spot.
    helpHead->SetActive(false);
    engine::RectTransform* rect = OwnRect();
    engine::Vec3 local;
    if (!rect || !World2UI(*rect, pos, local)) return;
    engine::Transform& hand = helpHead->GetTransform();
    hand.SetLocalPosition(local);
    helpHead->SetActive(true);
    // The pulse loops without end, so the previous one is stopped first; otherwise two tweens
    // would drive the same scale.
    engine::Tweens::Kill(hand);
    hand.SetLocalScale({0.7f, 0.7f, hand.LocalScale().z});
    engine::Tweens::Scale(hand, engine::Vec3{0.85f, 0.85f, hand.LocalScale().z}, 0.5f)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

// Moves the hand only, so its pulse goes on; if the point cannot be mapped, the hand keeps its
// last place.
void GamePlayUI::FollowHelpHand(engine::Vec3 pos) {
    engine::RectTransform* rect = OwnRect();
    engine::Vec3 local;
    if (helpHead && rect && World2UI(*rect, pos, local)) helpHead->GetTransform().SetLocalPosition(local);
}

void GamePlayUI::DisHelpHandAnima() {
    if (!helpHead) return;
    engine::Tweens::Kill(helpHead->GetTransform());
    helpHead->SetActive(false);
}

void GamePlayUI::PressPause() {
    if (!GamePlay::Instance().isPlaying) return;
    if (PopUpManager* popups = GameManager::Instance().popUpManager.Get()) popups->ShowGamePause();
}

// Adds to starCount, not to the number on the label, so a gain during a running count is not lost:
// with starCount at 10 and the label still at 7, adding 3 counts to 13.
void GamePlayUI::PropChangeStarText(int AddCount) { ChangeStarText(SaturatingAdd(starCount, AddCount), 0); }

void GamePlayUI::ChangeStarText(int count, float dealy) {
    starCount = count;
    if (!starText) return;
    const std::string& shownText = starText->text;
    int shown = 0;
    auto [end, error] = std::from_chars(shownText.data(), shownText.data() + shownText.size(), shown);
    // The count starts from what the label shows. A label that is not wholly a number, or already
    // shows the target, is left as it is, though starCount has changed.
    if (error != std::errc() || end != shownText.data() + shownText.size() || shown == count) return;
    // A tenth of a second per star: from 5 to 12 takes 0.7 seconds, a rise of 100 is held to 2,
    // and a fall takes the minimum of 0.1.
    float seconds = std::clamp((static_cast<float>(count) - static_cast<float>(shown)) * 0.1f, 0.1f, 2.0f);
    engine::Ref<engine::Text> text = starText;
    engine::Ref<engine::Transform> icon = starT;
    engine::Tweens::To<float>(
        *starText, [shown] { return static_cast<float>(shown); },
        [text, icon](float value) {
            // Near the top of the int range a float rounds up to 2147483648, which does not fit an
            // int32; going through 64 bits and clamping keeps the conversion defined.
            if (text) text->text = std::to_string(ClampToInt32(static_cast<std::int64_t>(value)));
            if (icon) GamePlay::Instance().CommonShakeObj(icon->GetObject());
        },
        static_cast<float>(count), seconds)
        .SetDelay(dealy);
}

void GamePlayUI::ShowParticleSystem(const engine::SceneObject* particle, engine::Vec3 pos) {
    engine::RectTransform* rect = OwnRect();
    if (!particle || !rect) return;
    engine::SceneObject& effect = GetScene().Instantiate(*particle, &GetTransform());
    engine::Transform& t = effect.GetTransform();
    t.SetLocalScale({30, 30, 30});
    t.SetLocalEulerAngles({90, 0, 0});
    engine::Vec3 local;
    // If the point cannot be mapped, the effect still plays, at the position it was instantiated
    // with.
    if (World2UI(*rect, pos, local)) t.SetLocalPosition(local);
    effect.SetActive(true);
    // The effect is a child of this screen and may go before the 1.05 seconds are up, so the
    // callback checks a ref before destroying it.
    engine::Ref<engine::SceneObject> ref = &effect;
    engine::InvokeAfter(*this, 1.05, [ref] {
        if (ref) ref->GetScene().Destroy(*ref);
    });
}

}  // namespace game

/*
 * Draws the home screen from the game manager, the user data and the coins manager, and reacts to
 * its buttons. The chest thresholds are loaded on creation, because each box refresh compares
 * against them. A refresh that finds a chest ready either starts its breathing button or, while
 * the stored flag is still 0, first plays a fly-in that ends by starting the breathing and setting
 * the flag. If the screen is hidden, that fly-in waits in OnEnableAction. The play button and both
 * chests share one breathing tween shape and are restarted together.
 */
#include "game/ui/home_ui.h"

#include <string>
#include <utility>

#include "engine/store/settings_store.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "game/core/chess_item.h"
#include "game/core/game_manager.h"
#include "game/data/coins_manager.h"
#include "game/data/game_user_data.h"
#include "game/services/event_manager.h"
#include "game/services/leaderboard.h"
#include "game/ui/anim_move_tool.h"
#include "game/ui/bind_click.h"
#include "game/ui/pop_up_manager.h"
#include "game/ui/widget_tweens.h"
#include "game/util/common_util.h"
#include "game/util/extension_method.h"
#include "game/util/game_config_key.h"

namespace game {

namespace {

constexpr float kBreathLow = 0.97f;
constexpr float kBreathHigh = 1.03f;
constexpr float kBreathHalf = 1.2f;
constexpr int kFlyInIcons = 4;
// Compared as written with the tags in the scene, so the spelling here has to match the tag on the
// objects.
constexpr const char* kGoHomeTag = "DestoryOnGoHome";

PopUpManager* Popups() { return GameManager::Instance().popUpManager.Get(); }

std::string Fraction(int have, int of) { return std::to_string(have) + "/" + std::to_string(of); }

// A ready chest swaps its slot picture for the breathing button.
void ShowChestReady(engine::Button* button, bool ready) {
    if (!button) return;
    button->GetObject().SetActive(ready);
    // The picture sits on the button's parent, so it can be switched off without hiding the button
    // beneath it.
    if (engine::Transform* slot = button->GetTransform().Parent())
        if (auto* picture = slot->GetObject().GetComponent<engine::Image>()) picture->SetEnabled(!ready);
}

}  // namespace

void HomeUI::OnCreate() {
    Singleton<HomeUI>::OnCreate();
    // Read before anything asks whether a chest is ready.
    engine::SettingsStore& store = engine::SettingsStore::Current();
    // Without a stored value the first chests are due at level 5 and at 500 stars.
    canPickLevel = store.GetInt(levelKey, kLevelsPerChest);
    canPickStar = store.GetInt(starKey, kStarsPerChest);
}

void HomeUI::OnStart() {
    RefreshLevelBox();
    RefreshStarBox();
    // The current amount is drawn directly; the subscription below takes care of later updates.
    OnCoinsChange(CoinsManager::Instance().currentCoins);
    BindClick(playButton.Get(), *this, &HomeUI::PressPlay);
    BindClick(settingButton.Get(), *this, &HomeUI::OnSettingClick);
    BindClick(redTreasureButton.Get(), *this, &HomeUI::OnRedTreasureClick);
    BindClick(purpleTreasureButton.Get(), *this, &HomeUI::OnPurpleTreasureClick);
    BindClick(shopButton.Get(), *this, &HomeUI::OnShopClick);
    BindClick(leaderBoardButton.Get(), *this, &HomeUI::OnLeaderboardClick);
    engine::Ref<HomeUI> self = this;
    coinsSubscription_ = CoinsManager::CoinsUpdated.Add([self](int coins) {
        if (self) self->OnCoinsChange(coins);
    });
    if (playButtonAnimTransform) {
        playButtonQueue = GetSlowGOTweenAnim(*playButtonAnimTransform);
        playButtonQueue.Restart();
    }
}

// isDisable is set only by OnDisable, so the first enable skips the redraw and leaves it to
// OnStart. Later enables redraw both boxes, since levels and stars may have changed while the
// screen was away.
void HomeUI::OnEnable() {
    if (isDisable) {
        // The redraw plays every fly-in that is due; one kept from while the
        // screen was away would play a second time.
        OnEnableAction = nullptr;
        RefreshLevelBox();
        RefreshStarBox();
    }
    RefreshPiggyFull();
    isDisable = false;
    if (OnEnableAction) {
        // The action is moved out and the member cleared before the call, so an action stored
        // while this one runs is kept for the next enable instead of being wiped. The explicit
        // null is needed because a moved-from std::function has no guaranteed state.
        std::function<void()> pending = std::move(OnEnableAction);
        OnEnableAction = nullptr;
        pending();
    }
}

void HomeUI::OnDisable() { isDisable = true; }

void HomeUI::OnDestroy() { CoinsManager::CoinsUpdated.Remove(coinsSubscription_); }

// At level 7 with the threshold at 10 the label reads "7/10" and the bar is 7 % 5 = 2 of 5, or
// 0.4. From level 10 on the bar stays at 1 until the chest is claimed; the remainder alone would
// show it empty at exactly 10.
void HomeUI::RefreshLevelBox() {
    const int level = GameManager::Instance().maxLevelID;
    if (levelText) ExtensionMethod::Text_ChangeLanguage(*levelText, "Level", "", " " + std::to_string(level));
    if (CanPickLevelTreasure()) ShowOpenTreasureAnimation(TreasureType::Level);
    if (levelChestText) levelChestText->text = LevelChestLabel();
    if (levelProgress)
        levelProgress->fillAmount =
            level < canPickLevel ? static_cast<float>(level % kLevelsPerChest) / kLevelsPerChest : 1.0f;
}

// Label and bar both show the remainder within the current 500: 620 stars give "120/500" and a
// fill of 0.24.
void HomeUI::RefreshStarBox() {
    if (CanPickStarTreasure()) ShowOpenTreasureAnimation(TreasureType::Star);
    const int stars = GameUserData::instance().data.starCount % kStarsPerChest;
    if (starChestText) starChestText->text = StarChestLabel();
    if (starProgress) starProgress->fillAmount = static_cast<float>(stars) / kStarsPerChest;
}

std::string HomeUI::LevelChestLabel() const { return Fraction(GameManager::Instance().maxLevelID, canPickLevel); }

std::string HomeUI::StarChestLabel() {
    return Fraction(GameUserData::instance().data.starCount % kStarsPerChest, kStarsPerChest);
}

// A stored flag other than 0 means that the fly-in for this chest has already been shown, so only
// the breathing starts. Claiming the chest sets the flag back to 0, which makes the next chest fly
// in again.
void HomeUI::ShowOpenTreasureAnimation(TreasureType treasureType) {
    const bool red = treasureType == TreasureType::Level;
    if (engine::SettingsStore::Current().GetInt(red ? firstLevelTreasureKey : firstStarTreasureKey, 0) != 0) {
        red ? MakeRedTreasureShake() : MakePurpleTreasureShake();
        return;
    }
    if (GetObject().ActiveInHierarchy()) {
        OnFirstOpenTreasure(treasureType);
        return;
    }
    // Played when the player next sees the screen.
    engine::Ref<HomeUI> self = this;
    // An action already waiting is wrapped rather than replaced. If both chests become ready while
    // the screen is hidden, the level fly-in plays first and the star one after it.
    OnEnableAction = [self, earlier = std::move(OnEnableAction), treasureType] {
        if (earlier) earlier();
        if (self) self->OnFirstOpenTreasure(treasureType);
    };
}

void HomeUI::OnFirstOpenTreasure(TreasureType treasureType) {
    const bool red = treasureType == TreasureType::Level;
    engine::Button* chest = red ? redTreasureButton.Get() : purpleTreasureButton.Get();
    engine::Ref<HomeUI> self = this;
    AnimMoveTool::ShowAnim_Treasure(
        GetObject(), chest ? &chest->GetTransform() : nullptr,
        red ? AnimMoveTool::AnimType::LevelPass : AnimMoveTool::AnimType::Star,
        [self, red] {
            // The flight reports back later, so the screen may be gone by now. In that case the
            // flag stays 0 and the fly-in is due again at a later refresh.
            if (!self) return;
            engine::Text* label = red ? self->levelChestText.Get() : self->starChestText.Get();
            if (label) label->text = red ? self->LevelChestLabel() : StarChestLabel();
            red ? self->MakeRedTreasureShake() : self->MakePurpleTreasureShake();
            engine::SettingsStore::Current().SetInt(red ? firstLevelTreasureKey : firstStarTreasureKey, 1);
        },
        kFlyInIcons, coinAnimBorn.Get());
}

void HomeUI::MakeRedTreasureShake() { StartChestBreathing(Red, Purple, redTreasureButton.Get()); }

void HomeUI::MakePurpleTreasureShake() { StartChestBreathing(Purple, Red, purpleTreasureButton.Get()); }

void HomeUI::StopLevelTreasureShake() { StopChestBreathing(Red, redTreasureButton.Get()); }

void HomeUI::StopStarTreasureShake() { StopChestBreathing(Purple, purpleTreasureButton.Get()); }

// The old loop is killed before a new one is built, otherwise two tweens would drive the same
// scale. The other chest's loop is restarted only if it is active.
void HomeUI::StartChestBreathing(engine::Sequence& breath, engine::Sequence& otherChest, engine::Button* chest) {
    breath.Kill();
    if (chest) breath = GetSlowGOTweenAnim(chest->GetTransform());
    // Every breathing animation restarts so that they run in phase.
    playButtonQueue.Restart();
    breath.Restart();
    if (otherChest.IsActive()) otherChest.Restart();
    ShowChestReady(chest, true);
}

// The button is hidden at whatever scale the pause left it; the next start puts it back to
// kBreathLow through GetSlowGOTweenAnim.
void HomeUI::StopChestBreathing(engine::Sequence& breath, engine::Button* chest) {
    breath.Pause();
    if (chest)
        if (engine::Transform* slot = chest->GetTransform().Parent()) slot->SetLocalScale({1, 1, 1});
    ShowChestReady(chest, false);
}

// One cycle takes 2.4 s, from 0.97 up to 1.03 and back. Setting the low scale first makes each
// loop end where the next begins, so the endless restart shows no jump.
engine::Sequence HomeUI::GetSlowGOTweenAnim(engine::Transform& t) {
    t.SetLocalScale({kBreathLow, kBreathLow, kBreathLow});
    engine::Sequence breath = engine::Tweens::NewSequence();
    breath.Append(engine::Tweens::Scale(t, kBreathHigh, kBreathHalf).SetEase(engine::Ease::OutSine))
        .Append(engine::Tweens::Scale(t, kBreathLow, kBreathHalf).SetEase(engine::Ease::OutSine))
        .SetLoops(-1, engine::LoopType::Restart);
    return breath;
}

void HomeUI::OnCoinsChange(int coins) {
    if (coinText) coinText->text = std::to_string(coins);
}

// The fade runs on its own for 0.2 s; the game start does not wait for it.
void HomeUI::PressPlay() {
    if (auto* group = GetComponent<engine::CanvasGroup>()) DoFade(*group, 0, 0.2f);
    GameManager::Instance().GameStart();
    BaseEventManager::Track("home_click_play");
}

void HomeUI::OnSettingClick() {
    if (PopUpManager* popups = Popups()) popups->ShowSettings();
    BaseEventManager::Track("home_click_settings");
}

// The event's count is the chest's ordinal, taken from the threshold: 10 / 5 reports the second
// chest.
void HomeUI::OnRedTreasureClick() {
    if (!CanPickLevelTreasure()) return;
    if (PopUpManager* popups = Popups()) popups->ShowReward();
    BaseEventManager::Track("open_level_chest",
                            NOVUCommonUtil::EventDic("count", canPickLevel / kLevelsPerChest));
}

// As with the red chest, the threshold gives the ordinal: 1500 / 500 reports the third one.
void HomeUI::OnPurpleTreasureClick() {
    if (!CanPickStarTreasure()) return;
    if (PopUpManager* popups = Popups()) popups->ShowPurpleReward();
    BaseEventManager::Track("open_star_chest",
                            NOVUCommonUtil::EventDic("count", canPickStar / kStarsPerChest));
}

void HomeUI::OnShopClick() {
    BaseEventManager::Track("home_click_shop");
    if (PopUpManager* popups = Popups()) popups->ShowShop();
}

void HomeUI::OnLeaderboardClick() {
    BaseEventManager::Track("home_click_leaderboard");
    Leaderboard::Instance().ShowLeaderboard();
}

// Runs on every enable, and a single test drives both the marker and the sprite so that they
// cannot disagree.
void HomeUI::RefreshPiggyFull() {
    const bool full = CoinsManager::Instance().piggyBankCount >= GameConfigKey::PiggyBankMaxCoins;
    if (piggyFull) piggyFull->SetActive(full);
    if (piggyImage) ExtensionMethod::ChangeSprite(*piggyImage, full ? PiggyFullSprite : PiggyCommonSprite, false);
}

// All amounts are credited before any animation starts, so leaving the screen halfway through
// costs the player nothing. AlreadyPaid tells the coin flight that the sum has been added.
void HomeUI::AddFlyItem(int coin, int idea, int freeze) {
    GameUserData& user = GameUserData::instance();
    user.AddFreeCount(idea, 0, 0, 0);
    user.AddFreeCount(0, freeze, 0, 0);
    user.AddCoins(coin);  // with the claim: the flight only shows them
    AnimMoveTool::ShowAnim_Coin(GetObject(), coinsMoveTarget.Get(), coinAnimBorn.Get(), coin, nullptr,
                                AnimMoveTool::CoinCredit::AlreadyPaid);
    engine::Ref<HomeUI> self = this;
    // The flights are staggered: coins at once, freeze after 0.8 s, tips after 1.2 s. The booster
    // amount goes in where the chest fly-in passes its icon count, so the number of icons follows
    // the amount.
    ExtensionMethod::MyInvoke(*this, 0.8f, [self, freeze] {
        if (self)
            AnimMoveTool::ShowAnim_Treasure(self->GetObject(), self->coinsMoveTarget.Get(),
                                            AnimMoveTool::AnimType::Freeze, nullptr, freeze, self->coinAnimBorn.Get());
    });
    ExtensionMethod::MyInvoke(*this, 1.2f, [self, idea] {
        if (self)
            AnimMoveTool::ShowAnim_Treasure(self->GetObject(), self->coinsMoveTarget.Get(),
                                            AnimMoveTool::AnimType::Tip, nullptr, idea, self->coinAnimBorn.Get());
    });
}

// Listeners are called before the leftovers of the level are destroyed.
void HomeUI::OnGoHome() {
    OnGomeHome.Invoke();
    DestoryAllChess();
}

// Two sweeps: first the objects carrying the tag, then the chess items, which are found by type
// whether tagged or not.
void HomeUI::DestoryAllChess() {
    engine::Scene& scene = GetScene();
    for (engine::SceneObject* leftover : scene.FindGameObjectsWithTag(kGoHomeTag)) scene.Destroy(*leftover);
    for (ChessItem* item : scene.FindObjectsOfType<ChessItem>()) {
        // An item sits on a child of its model's instance root: the root goes.
        engine::Transform* root = item->GetTransform().Parent();
        // The parent goes only if its name ends in "(Clone)", the mark of an instantiated model.
        // An item under any other parent is destroyed alone, so a shared container and its other
        // children survive.
        scene.Destroy(root && root->GetObject().Name().ends_with("(Clone)") ? root->GetObject() : item->GetObject());
    }
}

}  // namespace game

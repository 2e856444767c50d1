/*
 * Switches between the home screen and a level, and keeps the highest level reached in the
 * settings store. GameStart, GameRestart and GameNext copy maxLevelID into currentLevelID before
 * they hand control to GamePlay; a won level comes back through GamePass, which books the reward
 * and raises maxLevelID. OnCreate has to run first, since it reads the stored level and finds the
 * canvas groups that the fades use. App pause backs up the store, and a later return to the app
 * may bring an interstitial.
 */
#include "game/core/game_manager.h"

#include "engine/ads/ad_mediation.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "engine/time/time_state.h"
#include "engine/tween/tweens.h"
#include "game/core/game_play.h"
#include "game/core/model_name.h"
#include "game/data/level_data_manager.h"
#include "game/data/level_reward.h"
#include "game/services/ad_manager.h"
#include "game/services/event_manager.h"
#include "game/services/interstitial_ad.h"
#include "game/services/leaderboard.h"
#include "game/services/local_notification_manager.h"
#include "game/ui/game_play_ui.h"
#include "game/ui/home_ui.h"
#include "game/ui/pop_up_manager.h"
#include "game/util/extension_method.h"
#include "game/util/game_config_key.h"
#include "game/util/saturating.h"
#include "game/util/text_language.h"

namespace game {

namespace {

// Both lambdas hold the group by reference, so it must stay alive for as long as the tween calls
// them.
engine::Tween FadeGroup(engine::CanvasGroup& group, float alpha, float duration) {
    return engine::Tweens::To<float>(
        group, [&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, alpha, duration);
}

// The ad SDK has an interstitial loaded for the game's interstitial unit.
bool InterstitialReady() {
    return engine::AdMediation::HasCurrent() &&
           engine::AdMediation::Current().IsReady(engine::AdFormat::Interstitial, GameConfigKey::kInterstitialAdUnitId());
}

}  // namespace

void GameManager::OnCreate() {
    engine::GameTime().SetTargetFrameRate(60);
    maxLevelID = engine::SettingsStore::Current().GetInt(kLevelIndexKey, 1);
    // Only the value in memory is raised, say from 0 to 1; the stored key stays as it is until
    // GamePass writes it.
    if (maxLevelID < 1) {
        engine::Log::Error("\"Level-Index\" holds " + std::to_string(maxLevelID) + ", below the first level; read as 1");
        maxLevelID = 1;
    }
    if (homeUI) homeGroup = homeUI->GetComponent<engine::CanvasGroup>();
    if (gameUI) gameGroup = gameUI->GetComponent<engine::CanvasGroup>();
    LanguageFonts::english = englishFont;
    LanguageFonts::japanese = japaneseFont;
    UseChosenLanguage();
    // With duplicate names the first index wins, as emplace leaves an existing key alone: models
    // A, B, A give A = 0 and B = 1.
    chessIndexMap.clear();
    for (std::size_t i = 0; i < chessModels.size(); ++i)
        chessIndexMap.emplace(chessModels[i]->Name(), static_cast<std::int32_t>(i));
}

bool GameManager::IsPlaying() { return GamePlay::Instance().isPlaying; }

void GameManager::GameStart() {
    if (homeGroup) {
        engine::Ref<HomeUI> home = homeUI;
        // Home is switched off only when its fade ends, or the fade would not be seen. The
        // callback tests the Ref because home may be gone by then.
        FadeGroup(*homeGroup, 0, 0.2f).OnComplete([home] {
            if (home) home->GetObject().SetActive(false);
        });
    }
    if (gameUI) gameUI->SetActive(true);
    if (gameGroup) FadeGroup(*gameGroup, 1, 0.2f);
    currentLevelID = maxLevelID;
    GamePlay::Instance().Play();
}

void GameManager::GameRestart() {
    currentLevelID = maxLevelID;
    GamePlay::Instance().Restart();
}

// Restart keeps the levelData it finds, so the next level's data has to be put in place before the
// call; GameRestart leaves it alone to replay the same level.
void GameManager::GameNext() {
    currentLevelID = maxLevelID;
    GamePlay::Instance().levelData = LevelDataManager::CurrentModel();
    GamePlay::Instance().Restart();
}

// Close runs at once and does not wait for the fades. OnGoHome comes only after the level's
// fade-out, and not at all without a gameGroup.
void GameManager::GameBack() {
    if (homeGroup) FadeGroup(*homeGroup, 1, 0.2f);
    if (homeUI) homeUI->GetObject().SetActive(true);
    if (gameGroup) {
        engine::Ref<HomeUI> home = homeUI;
        FadeGroup(*gameGroup, 0, 0.2f).OnComplete([home] {
            if (home) home->OnGoHome();
        });
    }
    GamePlay::Instance().Close();
}

// The level is counted won together with what it is worth, so that a kill
// during the celebration loses neither; the store's backup follows.
void GameManager::GamePass() {
    // Claimed by the result popups in the game's own flow; never lost either.
    if (const std::optional<LevelReward> unclaimed = LevelReward::Pending()) unclaimed->Claim(1);
    GamePlay& play = GamePlay::Instance();
    LevelReward reward = LevelReward::For(currentLevelID, play.gamePlayUI ? play.gamePlayUI->WonLevelStars() : 0);
    // From level 3 on the level-end sequence fills the piggy bank.
    if (currentLevelID >= 3) reward.piggyBank = GameConfigKey::PiggyBankEachLevel;
    // The stored number is the next level to play: winning level 7 for the first time stores 8,
    // and 8 is also the score reported below.
    maxLevelID = SaturatingAdd(maxLevelID, 1);
    engine::SettingsStore& store = engine::SettingsStore::Current();
    store.Atomically([&] {
        store.SetInt(kLevelIndexKey, maxLevelID);
        reward.Record();
    });
    store.Backup();
    OnLevelPassed.Invoke();
    Leaderboard::Instance().ReportScore(maxLevelID);
}

// Pace and readiness are tested before the loading popup opens, so it never covers a wait for an
// ad that is not loaded. The ad is called after 1 second and the popup closes after 2, counted
// from the same moment.
void GameManager::ShowInterstitialIf(bool paceAllows) {
    if (!paceAllows || !InterstitialReady()) return;
    if (popUpManager) popUpManager->OpenLoadingAD();
    engine::Ref<GameManager> self = this;
    ExtensionMethod::MyInvoke(*this, 1.0f, [] { InterstitialAd::ShowAd(); });
    ExtensionMethod::MyInvoke(*this, 2.0f, [self] {
        if (self && self->popUpManager) self->popUpManager->CloseLoadingAD();
    });
}

void GameManager::CheckShowInterstitialAd() { ShowInterstitialIf(AdManager::ShouldShowInterstitialAd()); }

void GameManager::CheckShowShortInterstitialAd() { ShowInterstitialIf(AdManager::ShouldShowPauseInterstitialAd()); }

void GameManager::AskAndInvokeCheckNotificaiton() {
    if (auto* notifications = GetObject().GetComponent<LocalNotificationManager>()) notifications->RegisterNotifications();
}

// The points of levels 1-2, 3-5 and 6-10 add up to 100, 102 and 100. Levels outside the table, 0
// and negative ones included, give 10.
std::int32_t GameManager::EachLevelUnlockChessProgress(int Level) {
    static constexpr std::int32_t kPoints[10] = {50, 50, 34, 34, 34, 20, 20, 20, 20, 20};
    if (Level < 1 || Level > 10) return 10;
    return kPoints[Level - 1];
}

// Instances are looked up by their template's name; an unknown name logs a warning and gives -1,
// which callers must check before indexing.
std::int32_t GameManager::GetModelIndex(std::string_view name) const {
    std::string bare = WithoutCloneSuffix(name);
    if (auto it = chessIndexMap.find(bare); it != chessIndexMap.end()) return it->second;
    engine::Log::Warning("GetModelIndex: no item model named \"" + bare + "\"");
    return -1;
}

void GameManager::ChangeAllTextFont() {
    if (engine::Engine::HasCurrent()) ApplyJapaneseSizeRuleToScene(engine::Engine::Current().GetScene());
}

void GameManager::OnAppPause(bool paused) {
    if (!paused) return;
    EventManager::ApplicationPause();
    engine::SettingsStore::Current().Backup();
}

// The first focus gain still marks the launch event but asks for no ad; each later one does.
void GameManager::OnAppFocus(bool focused) {
    if (!focused) return;
    EventManager::MarkLaunchEvent();
    if (isAndroidFirst) {
        isAndroidFirst = false;  // the focus that comes with launch
        return;
    }
    CheckShowShortInterstitialAd();
}

}  // namespace game

/*
 * Two things must happen before the loading screen goes away: the bar has to fill and the
 * configuration has to arrive, in either order. Each sets its own flag and then leads to
 * AllLoadFinish, which goes on only when both are set. The bar fills slowly from the first enable,
 * and the configuration's arrival replaces that slow fill with a short one.
 */
#include "game/ui/open_game_panel.h"

#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/time/time_state.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/game_manager.h"
#include "game/data/global_config.h"
#include "game/data/level_data_manager.h"
#include "game/services/event_manager.h"
#include "game/ui/init_manager.h"
#include "game/util/common_util.h"
#include "game/util/ex_debug.h"
#include "game/util/local_date_time.h"

namespace game {

namespace {

constexpr float kBarSeconds = 10;
constexpr float kFinishSeconds = 1;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

void OpenGamePanel::OnCreate() {
    startTime = LocalDateTime::Now().unixTime;
    engine::Ref<OpenGamePanel> self = this;
    // Subscribed before the services start, so an update that finishes during Init is still heard.
    configHandler_ = GlobalConfig::OnConfigUpdateFinish.Add([self] {
        if (self) self->ConfigFinish();
    });
    InitManager::Instance().Init();
}

void OpenGamePanel::OnEnable() {
    // Once the bar is full, enabling the object again must not start another fill.
    if (progressFinish) return;
    FillTo(kBarSeconds, engine::Ease::InOutCubic);
}

void OpenGamePanel::FillTo(float seconds, engine::Ease ease) {
    if (!progress) return;
    engine::Ref<OpenGamePanel> self = this;
    bar_ = engine::UiTweens::FillAmount(*progress, 1, seconds).SetEase(ease).OnComplete([self] {
        if (!self) return;
        self->progressFinish = true;
        self->AllLoadFinish();
    });
}

void OpenGamePanel::OnUpdate() {
    if (!lightTransform) return;
    const float z = lightTransform->LocalEulerAngles().z;
    lightTransform->SetLocalEulerAngles({0, 0, z + engine::GameTime().DeltaTime() * lightRotatedSpeed});
}

void OpenGamePanel::OnDestroy() { GlobalConfig::OnConfigUpdateFinish.Remove(configHandler_); }

void OpenGamePanel::ConfigFinish() {
    configFinish = true;
    ExDebug::Debug("配置完毕 准备加速读条", "loading");
    if (progressFinish) {
        AllLoadFinish();
        return;
    }
    // The slow fill has to stop first, or two tweens would drive the same bar. With the
    // configuration in at 3 s, the bar is full at about 4 s; with it in at 12 s, the bar has
    // waited full since 10 s and this point is not reached.
    bar_.Kill();
    FillTo(kFinishSeconds, engine::Ease::OutCirc);
}

void OpenGamePanel::AllLoadFinish() {
    // A later configuration update comes through here again, and finished_ keeps the tracking
    // event and OnAllInited from firing twice.
    if (!configFinish || !progressFinish || finished_) return;
    finished_ = true;
    const double seconds = LocalDateTime::Now().unixTime - startTime;
    BaseEventManager::Track("loading_time", std::vector<std::string>{"time", CommonUtil::WholeSeconds(seconds)});
    OnAllInited.Invoke();
    if (!canvasGroup) return;
    // Input is let through before the fade, so the screen below can be used while this one is
    // still disappearing.
    canvasGroup->blocksRaycasts = false;
    canvasGroup->interactable = false;
    engine::Ref<OpenGamePanel> self = this;
    engine::UiTweens::Fade(*canvasGroup, 0, kFadeSeconds).OnComplete([self] {
        if (!self) return;
        self->GetObject().SetActive(false);
        GameManager::Instance().AskAndInvokeCheckNotificaiton();
        LevelDataManager::Instance().Init();
    });
}

bool OpenGamePanel::IsShowing() {
    // HasCurrent comes first, so the question can be asked with no engine running and the answer
    // is then false.
    return engine::Engine::HasCurrent() && engine::Engine::Current().GetScene().FindObjectOfType<OpenGamePanel>();
}

}  // namespace game

/*
 * Finds out where the install came from and releases the configuration update once that is known
 * or given up on. Init registers the receiver and loads any stored status; OnAppLaunch then either
 * updates the configuration at once or tracks the conversion under a timeout. Success, failure and
 * timeout all check afStatus, which doubles as the "already answered" mark, and an accepted answer
 * ends in UpdateGlobalParams.
 */
#include "game/services/attribution_manager.h"

#include "engine/log/log.h"
#include "engine/platform/install_attribution.h"
#include "engine/store/record_json.h"
#include "engine/store/settings_store.h"
#include "game/data/global_config.h"
#include "game/services/event_manager.h"
#include "game/util/common_util.h"
#include "game/util/deployment_settings.h"
#include "game/util/game_config_key.h"
#include "game/util/local_date_time.h"

namespace game {

void AttributionManager::Init() {
    engine::Log::Info("AttributionManager Init");
    // The receiver may outlive this component, so it holds a reference that tests false once the
    // component is gone.
    engine::Ref<AttributionManager> self = this;
    engine::ConversionReceiver receiver{
        [self](const std::string& data) {
            if (self) self->onConversionDataSuccess(data);
        },
        [self](const std::string& error) {
            if (self) self->onConversionDataFail(error);
        }};
    engine::InitInstallAttribution(DeploymentSettings::Get("attribution_dev_key"), GameConfigKey::kAppId(), *this,
                                   std::move(receiver));
    engine::StartInstallAttribution();
    const engine::SettingsStore& settings = engine::SettingsStore::Current();
    afStatus = settings.GetString(kUDKAppsflyerStatus);
    afMediaSource = settings.GetString(kUDKAppsflyerMedia);
    engine::Log::Info("AttributionManager status: " + afStatus);
}

void AttributionManager::OnAppLaunch(bool _immediatelyUpdateConfig) {
    // Nothing here clears isRequesting, so further calls in the same launch do nothing.
    if (isRequesting) return;
    immediatelyUpdateConfig = _immediatelyUpdateConfig;
    isRequesting = true;
    if (!afStatus.empty()) {
        engine::Log::Info("AttributionManager: status known (" + afStatus + "), updating the configuration");
        GlobalConfig::Instance().UpdateConfig();
        return;
    }
    engine::Log::Info("AttributionManager: status unknown, tracking the conversion");
    startTime = LocalDateTime::Now().unixTime;
    engine::StartInstallAttribution();
    engine::Ref<AttributionManager> self = this;
    // If no usable answer comes within 15 seconds of game time, the guard reports a failure in its
    // place.
    timeoutGuard_ = engine::InvokeAfter(*this, kConversionTimeout, [self] {
        if (self) self->didReceiveConversionDataTimeout();
    });
    // Otherwise the update waits for UpdateGlobalParams, so that it can carry the attribution
    // result.
    if (immediatelyUpdateConfig) GlobalConfig::Instance().UpdateConfig();
}

void AttributionManager::didReceiveConversionDataTimeout() { onConversionDataFail("timeout"); }

void AttributionManager::onConversionDataFail(const std::string& error) {
    printCallback(error);
    // The first settled answer wins: a failure arriving after a success changes nothing.
    if (!afStatus.empty()) return;
    // Storing "timeout" as a status makes it final: a late success is ignored, and later launches
    // find a known status and skip tracking.
    afStatus = "timeout";
    engine::SettingsStore::Current().SetString(kUDKAppsflyerStatus, afStatus);
    BaseEventManager::Track("appsflyer_track_status", std::vector<std::string>{"status", "timeout"});
    UpdateGlobalParams();
}

void AttributionManager::onConversionDataSuccess(const std::string& conversionData) {
    printCallback(conversionData);
    if (!afStatus.empty()) return;
    BaseEventManager::Track("appsflyer_track_time",
                            EventParams{{"time_since_launch",
                                         CommonUtil::WholeSeconds(LocalDateTime::Now().unixTime - startTime)}});
    // A flat object of texts; anything else stops here and the guard decides.
    const std::optional<nlohmann::json> data = engine::ParseJson(conversionData, "conversion data");
    if (!data || !data->is_object()) return;
    // Checked up front because value() with a text default throws when the member holds another
    // type.
    for (const auto& [key, value] : data->items())
        if (!value.is_string()) return;
    afStatus = data->value("af_status", "");
    afMediaSource = data->value("media_source", "");
    engine::SettingsStore& settings = engine::SettingsStore::Current();
    // An empty status is reported but not stored, so the next launch tracks again.
    if (afStatus.empty()) {
        BaseEventManager::Track("appsflyer_track_status", std::vector<std::string>{"status", "error"});
    } else {
        settings.SetString(kUDKAppsflyerStatus, afStatus);
        BaseEventManager::Track("appsflyer_track_status", std::vector<std::string>{"status", afStatus});
    }
    if (!afMediaSource.empty()) settings.SetString(kUDKAppsflyerMedia, afMediaSource);
    UpdateGlobalParams();
}

void AttributionManager::onAppOpenAttribution(const std::string& attributionData) { printCallback(attributionData); }

void AttributionManager::onAppOpenAttributionFailure(const std::string& error) { printCallback(error); }

void AttributionManager::UpdateGlobalParams() {
    // The only delayed call this component makes is the guard.
    StopRoutine(timeoutGuard_);
    UpdateGlobalParamsCompletion();
    // With the immediate option OnAppLaunch has already started the update, so a second one is
    // avoided.
    if (!immediatelyUpdateConfig) GlobalConfig::Instance().UpdateConfig();
}

void AttributionManager::UpdateGlobalParamsCompletion() {
    engine::SettingsStore& settings = engine::SettingsStore::Current();
    // The flag lives in the settings store, so first_view_params is sent once across launches;
    // after a timeout its status reads "af=timeout".
    if (settings.GetInt(kUDKAppsflyerFirstLogFlag) == 1) return;
    settings.SetInt(kUDKAppsflyerFirstLogFlag, 1);
    BaseEventManager::Track("first_view_params", EventParams{{"status", "af=" + afStatus}});
}

void AttributionManager::printCallback(const std::string& str) { engine::Log::Info(str); }

}  // namespace game

/*
 * Sends each event to the attribution service, the social SDK and the analytics service. The other
 * Track forms convert their input to EventParams and hand over to the one that does the sending.
 * Analytics joins in only after CheckAnalyticsEnable has had a positive answer, while the other
 * two do not wait for it.
 */
#include "game/services/base_event_manager.h"

#include <nlohmann/json.hpp>

#include <map>
#include <utility>

#include "engine/analytics/analytics_sink.h"
#include "engine/analytics/attribution_sink.h"
#include "engine/analytics/event_queue.h"
#include "engine/platform/social_sdk.h"
#include "engine/store/settings_store.h"
#include "game/services/app_info.h"
#include "game/services/attribution_manager.h"
#include "game/util/ex_debug.h"

namespace game {

namespace {

std::string AsJson(const EventParams& params) {
    nlohmann::json shown = nlohmann::json::object();
    // Absent values appear as null in the debug line, although the sinks never receive them.
    for (const auto& [key, value] : params) shown[key] = value.Present() ? nlohmann::json(value.Text()) : nlohmann::json();
    // The replace handler substitutes invalid UTF-8, where the default one would throw and a log
    // line could stop the event.
    return shown.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A JSON value in its text form: texts as they are, null absent.
EventValue ValueOf(const nlohmann::json& value) {
    if (value.is_null()) return {};
    if (value.is_string()) return value.get<std::string>();
    // Numbers, booleans and nested values become their JSON text: 5 gives "5" and true gives
    // "true".
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void BaseEventManager::Track(std::string_view eventName) { Track(eventName, EventParams{}); }

void BaseEventManager::Track(std::string_view eventName, const EventParams& eventParams) {
    ExDebug::Debug("Track event: " + std::string(eventName) + " " + AsJson(eventParams), Tags::Track);

    // What each sink queues is kept in one commit.
    engine::EventQueue::Current().Together([&] {
        std::map<std::string, std::string> values;
        for (const auto& [key, value] : eventParams)
            if (value.Present()) values.emplace(key, value.Text());
        engine::AttributionSendEvent(eventName, values);

        if (engine::SocialSdkIsInitialized()) engine::SocialSdkLogAppEvent(eventName, values);

        // Leaves only the lambda: the two sinks above have their event already, and Together still
        // finishes its work.
        if (!analyticsEnable) return;
        std::vector<std::pair<std::string, std::string>> parameters;
        // Analytics also drops parameters with an empty key, which the other sinks still get.
        for (const auto& [key, value] : eventParams)
            if (!key.empty() && value.Present()) parameters.emplace_back(key, value.Text());
        if (parameters.empty())
            engine::AnalyticsLogEvent(eventName);
        else
            engine::AnalyticsLogEvent(eventName, parameters);
    });
}

void BaseEventManager::Track(std::string_view eventName, std::string_view eventParamsString) {
    // With exceptions off, malformed text yields a discarded value, which is not an object and so
    // ends at the next check.
    const nlohmann::json parsed = nlohmann::json::parse(eventParamsString, nullptr, false);
    if (!parsed.is_object()) return;
    EventParams params;
    for (const auto& [key, value] : parsed.items()) params.emplace(key, ValueOf(value));
    Track(eventName, params);
}

void BaseEventManager::Track(std::string_view eventName, const std::vector<std::string>& paramList) {
    if (paramList.size() % 2 != 0) return;
    EventParams params;
    // {"status", "timeout"} becomes status=timeout. When a key repeats, emplace keeps its first
    // value.
    for (std::size_t k = 0; k + 1 < paramList.size(); k += 2) params.emplace(paramList[k], paramList[k + 1]);
    Track(eventName, params);
}

void BaseEventManager::CheckAnalyticsEnable() {
    engine::AnalyticsCheckAndFixDependencies([](engine::AnalyticsDependencyStatus status) {
        if (status == engine::AnalyticsDependencyStatus::Available) {
            ExDebug::Debug("analytics ready, app " + engine::AnalyticsDefaultAppName(), Tags::Track);
            // Must be set before AnalyticsProperty, because SetIdfa returns early while it is
            // false.
            analyticsEnable = true;
            AnalyticsProperty();
        } else {
            ExDebug::Debug("analytics unavailable: " + std::string(engine::DependencyStatusName(status)), Tags::Track);
        }
    });
}

void BaseEventManager::AnalyticsProperty() {
    engine::AnalyticsSetCollectionEnabled(true);
    engine::SettingsStore& store = engine::SettingsStore::Current();
    engine::AnalyticsSetUserProperty("af_status", store.GetString(AttributionManager::kUDKAppsflyerStatus));
    engine::AnalyticsSetUserProperty("af_media_source", store.GetString(AttributionManager::kUDKAppsflyerMedia));
    engine::AnalyticsSetUserProperty("appsflyer_id", engine::AttributionDeviceId());
    SetIdfa();
}

void BaseEventManager::SetIdfa() {
    if (!analyticsEnable) return;
    // The first use of AppInfo builds it, which can also start the id request and the ad SDK.
    const std::string& idfa = AppInfo::instance().kIDFA;
    // While no id has arrived the property is left untouched, so SetIdfa has to run again after
    // one does.
    if (!idfa.empty()) engine::AnalyticsSetUserProperty("idfa", idfa);
}

}  // namespace game

// The analytics service on the desktop: the game's own server, reached
// through the event queue in the data folder.
#include <nlohmann/json.hpp>

#include "engine/analytics/analytics_sink.h"
#include "engine/analytics/event_queue.h"
#include "engine/analytics/queued_event_time.h"

namespace engine {

namespace {

constexpr std::string_view kService = "analytics";

bool& CollectionEnabled() {
    static bool enabled = true;
    return enabled;
}

}  // namespace

std::string_view DependencyStatusName(AnalyticsDependencyStatus status) {
    return status == AnalyticsDependencyStatus::Available ? "Available" : "UnavailableOther";
}

void AnalyticsCheckAndFixDependencies(const std::function<void(AnalyticsDependencyStatus)>& done) {
    // All it needs is a queue that keeps events, on disk or, failing that, in memory.
    const bool usable = EventQueue::Current().Usable();
    if (done) done(usable ? AnalyticsDependencyStatus::Available : AnalyticsDependencyStatus::UnavailableOther);
}

std::string AnalyticsDefaultAppName() { return "[DEFAULT]"; }

void AnalyticsSetCollectionEnabled(bool enabled) { CollectionEnabled() = enabled; }

void AnalyticsSetUserProperty(std::string_view name, std::string_view value) {
    EventQueue::Current().SetProperty(kService, name, value);
}

void AnalyticsLogEvent(std::string_view name) { AnalyticsLogEvent(name, {}); }

void AnalyticsLogEvent(std::string_view name, const std::vector<std::pair<std::string, std::string>>& parameters) {
    if (!CollectionEnabled()) return;
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [key, value] : parameters) params[key] = value;
    EventQueue::Current().Append(kService, name, params.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                                 EventTimeMs());
}

}  // namespace engine

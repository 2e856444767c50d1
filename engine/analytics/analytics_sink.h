#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// What the analytics service answers when asked whether it can run.
enum class AnalyticsDependencyStatus { Available, UnavailableOther };
std::string_view DependencyStatusName(AnalyticsDependencyStatus status);

// The analytics service: events with text parameters, per-install user
// properties, collection that can be switched on. Nothing reaches it before
// its dependencies have been checked. The desktop's sends to the game's
// server through the event queue (its check is the queue opening).
void AnalyticsCheckAndFixDependencies(const std::function<void(AnalyticsDependencyStatus)>& done);
// The name of the service's default app, for the log.
std::string AnalyticsDefaultAppName();
void AnalyticsSetCollectionEnabled(bool enabled);
void AnalyticsSetUserProperty(std::string_view name, std::string_view value);
void AnalyticsLogEvent(std::string_view name);
void AnalyticsLogEvent(std::string_view name, const std::vector<std::pair<std::string, std::string>>& parameters);

}  // namespace engine

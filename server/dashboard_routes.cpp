/*
 * Serves the operator's page by asking the event store for its counts and passing them, with the
 * current UTC time, to the page builder. The store is created once at registration and shared with
 * the handler, which keeps it alive.
 */
#include "server/dashboard_routes.h"

#include <ctime>
#include <memory>

#include "server/dashboard_page.h"
#include "server/event_store.h"

namespace server {

namespace {

constexpr int kDays = 30;
constexpr int kLoadingBuckets = 16;

std::string UtcNow() {
    const std::time_t now = std::time(nullptr);
    // gmtime_r fills a local structure, since requests may run on several threads and gmtime's
    // result is shared.
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

}  // namespace

void AddDashboardRoutes(httplib::Server& http, ServerContext& context) {
    // A connection of its own: reading the counts never waits for the games' writes.
    auto store = std::make_shared<EventStore>(context.dataDir);
    http.Get("/dashboard", [store](const httplib::Request&, httplib::Response& response) {
        if (!store->Error().empty()) {
            response.status = 500;
            response.set_content("the event store is unusable\n", "text/plain");
            return;
        }
        response.set_content(DashboardPage(store->Dashboard(kDays, kLoadingBuckets), UtcNow()), "text/html; charset=utf-8");
    });
}

}  // namespace server

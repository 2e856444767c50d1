/*
 * Receives event uploads: it parses the body, looks up every name and then either stores the batch
 * or rejects it. A single unknown name sends the whole batch to Reject in place of Store. The
 * status tells the sender which happened: 400 for a bad body, 422 for unknown names, 500 when the
 * store fails and 200 once stored.
 */
#include "server/event_routes.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "server/event_catalogue.h"
#include "server/event_store.h"

namespace server {

namespace {

void Answer(httplib::Response& response, int status, const nlohmann::json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

}  // namespace

void AddEventRoutes(httplib::Server& http, ServerContext& context) {
    auto store = std::make_shared<EventStore>(context.dataDir);
    http.Post("/events", [store, now = context.nowMs](const httplib::Request& request, httplib::Response& response) {
        // Answer returns void, so "return Answer" both fills the response and leaves the handler.
        if (!store->Error().empty()) return Answer(response, 500, {{"error", "the event store is unusable"}});
        const BatchParse parse = ParseEventBatch(request.body);
        if (!parse.batch) return Answer(response, 400, {{"error", parse.error}});
        const EventBatch& batch = *parse.batch;
        // Points into the batch inside parse, which therefore must stay alive and unchanged until
        // the answer is made.
        std::vector<const ReceivedEvent*> unknown;
        for (const ReceivedEvent& event : batch.events)
            if (!IsKnownEvent(event.name)) unknown.push_back(&event);
        if (!unknown.empty()) {
            if (!store->Reject(batch, unknown, now())) return Answer(response, 500, {{"error", "not stored"}});
            nlohmann::json ids = nlohmann::json::array();
            for (const ReceivedEvent* event : unknown) ids.push_back(event->id);
            return Answer(response, 422, {{"error", "events of unknown names"}, {"rejected", ids}});
        }
        const EventStore::Outcome outcome = store->Store(batch, now());
        if (!outcome.ok) return Answer(response, 500, {{"error", "not stored"}});
        Answer(response, 200, {{"stored", outcome.stored}, {"duplicates", outcome.duplicates}});
    });
}

}  // namespace server

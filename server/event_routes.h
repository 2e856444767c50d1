#pragma once

#include <httplib.h>

#include "server/server_context.h"

namespace server {

// POST /events: a game's batch of events (see event_batch.h), stored once
// per event id. Answers 200 {"stored": n, "duplicates": m}; 400 for a body
// that is no batch; 422 {"rejected": [ids]} when events of names the game
// does not send came, which are counted as rejected and nothing else stored;
// 500 when the store failed.
void AddEventRoutes(httplib::Server& http, ServerContext& context);

}  // namespace server

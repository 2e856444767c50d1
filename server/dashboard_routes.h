#pragma once

#include <httplib.h>

#include "server/server_context.h"

namespace server {

// GET /dashboard: the operator's page of what the players do, drawn from
// the event store at each request.
void AddDashboardRoutes(httplib::Server& http, ServerContext& context);

}  // namespace server

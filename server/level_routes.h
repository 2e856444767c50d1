#pragma once

#include <httplib.h>

#include "server/server_context.h"

namespace server {

// GET /Lumora/level1.json … level3.json: the downloadable level tables,
// byte for byte as they are in the content folder.
void AddLevelRoutes(httplib::Server& http, ServerContext& context);

}  // namespace server

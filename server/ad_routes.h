#pragma once

#include <httplib.h>

#include "server/server_context.h"

namespace server {

// The house ads' inventory and its pictures, in the content folder's "ads"
// folder: the operator edits "ads/inventory.json" (the ads and the knobs:
// fill rate, load latency, the load- and display-failure codes) while the
// server runs.
inline constexpr const char* kAdInventoryFile = "ads/inventory.json";

// GET /ads/inventory: the inventory byte for byte; GET /ads/images/NAME.png
// (or .jpg): a picture from "ads/images". 404 for anything missing.
void AddAdRoutes(httplib::Server& http, ServerContext& context);

}  // namespace server

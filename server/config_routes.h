#pragma once

#include <httplib.h>

#include "server/server_context.h"

namespace server {

// The server's configuration file in the content folder: the response's
// "data" member without the level-table versions, which the server adds.
inline constexpr const char* kConfigFile = "configs.json";
// The downloadable level tables: LevelRemote1.json to LevelRemote3.json.
inline constexpr int kLevelTables = 3;
std::string LevelTableFile(int table);

// GET /configs?media=…&status=…: the game's remote settings, each level
// table's version being the digest of its file, so a changed table is
// fetched by every game without anyone editing a version by hand.
void AddConfigRoutes(httplib::Server& http, ServerContext& context);

}  // namespace server

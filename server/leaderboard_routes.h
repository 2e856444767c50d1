#pragma once

#include <httplib.h>

#include <string>

#include "server/server_context.h"

namespace server {

// The leaderboard the game's services sign in to and report to:
//   POST /leaderboard/signin {"digest": 32 hex, "secret": 64 hex}
//        -> {"token", "name"}; 403 when the digest is registered with another secret
//   POST /leaderboards/ID/scores {"score": n}   (Authorization: Bearer TOKEN)
//        -> {"best", "replaced"}; 422 above the levels the install can have reached
//   GET  /leaderboards/ID   -> {"top": 50 rows, "you": row or null, "around": rows}
//   POST /leaderboard/name {"name": text} -> {"name"}
// Unknown tokens get 401, too many requests of one token 429, a store out
// of reach 503. ID is the board's 18 letters and digits. False, with the
// reason, when the store cannot be opened.
bool AddLeaderboardRoutes(httplib::Server& http, ServerContext& context, std::string& error);

}  // namespace server

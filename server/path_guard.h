#pragma once

#include <httplib.h>

#include <string_view>

namespace server {

// Whether a request path (as decoded) may reach the routes: no ".." part,
// no backslash, no control character, no doubled slash and nothing still percent-encoded
// (a second layer of encoding hiding a traversal).
bool IsPlainPath(std::string_view path);

// Answers 400 to every request whose path is not plain, before any route
// sees it, so no route, now or later, can be led outside its folder.
void GuardPaths(httplib::Server& http);

}  // namespace server

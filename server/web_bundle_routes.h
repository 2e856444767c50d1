#pragma once

#include <httplib.h>

#include "server/server_context.h"

namespace server {

// GET / and the files of the web bundle (./web builds it into
// build/web/bundle): the page, its script, the program and its packed
// files, so that a phone on the network opens the game at the server's
// address. Each goes with its content type and an ETag of its digest (a
// cached bundle costs a revalidation); texts are compressed as every text
// the server sends, the program and the packed files gzipped once per
// version for browsers that take it. Without a bundle, / says how to build
// one.
void AddWebBundleRoutes(httplib::Server& http, ServerContext& context);

}  // namespace server

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/http_types.h"

namespace engine {

// The platform's way of moving requests: one backend file per platform
// (libcurl on the desktop). Called on the main thread only; the backend may
// work on threads of its own but hands results back only through
// TakeFinished. Every backend verifies TLS certificates, follows at most
// kHttpMaxRedirects redirects and cuts a body over kHttpMaxBodyBytes off
// as an error.
class HttpTransport {
public:
    using Id = std::uint64_t;
    using Finished = std::pair<Id, HttpResponse>;

    virtual ~HttpTransport() = default;
    virtual void Start(Id id, HttpRequest request) = 0;
    // The request is dropped: its result is never handed back.
    virtual void Cancel(Id id) = 0;
    // Requests finished since the last call. Waits up to waitSeconds of real
    // time for every request still running to finish first (0: no wait).
    virtual std::vector<Finished> TakeFinished(double waitSeconds) = 0;
    // The User-Agent the platform gives a new request, empty if none.
    virtual std::string DefaultUserAgent() const = 0;
};

// The backend of the platform the game was built for.
std::unique_ptr<HttpTransport> MakePlatformHttpTransport();

}  // namespace engine

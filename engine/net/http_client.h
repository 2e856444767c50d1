#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/loop/engine_system.h"
#include "engine/net/http_transport.h"
#include "engine/net/http_types.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Component;
class HttpClient;

namespace http_detail {
// One request as the main thread sees it.
struct PendingCall {
    HttpClient* client = nullptr;  // null once delivered, cancelled or the client is gone
    HttpTransport::Id id = 0;
    bool done = false;
    HttpResponse response;
    std::function<void(const HttpResponse&)> callback;
    bool hasOwner = false;
    Ref<Component> owner;
};
}  // namespace http_detail

// A request in flight that a stepwise routine waits for:
//     HttpResponse reply = co_await HttpClient::Current().Send(request);
// The routine resumes on the main thread in the frame the result is handed
// out. Letting go of the call before then (the routine stops with its owner,
// the scene ends) cancels the request: its result goes nowhere.
class HttpCall {
public:
    explicit HttpCall(std::shared_ptr<http_detail::PendingCall> call) : call_(std::move(call)) {}
    // A call that has already failed with a network error.
    static HttpCall Failed(std::string error);
    HttpCall(HttpCall&& other) noexcept = default;
    HttpCall& operator=(HttpCall&& other) noexcept;
    HttpCall(const HttpCall&) = delete;
    HttpCall& operator=(const HttpCall&) = delete;
    ~HttpCall() { Cancel(); }

    bool Done() const { return call_ && call_->done; }
    // Meaningful once Done().
    const HttpResponse& Response() const { return call_->response; }
    void Cancel();

    bool await_ready() const noexcept { return Done(); }
    void await_suspend(Routine::Handle routine);
    HttpResponse await_resume() { return call_->response; }

private:
    std::shared_ptr<http_detail::PendingCall> call_;
};

// The game's HTTP client: requests go out through the platform's backend
// and their results are handed to the callers on the main thread, at the
// start of a frame, never to a component that is gone. While it lives it is
// the current one.
class HttpClient final : public EngineSystem {
public:
    explicit HttpClient(std::unique_ptr<HttpTransport> transport = MakePlatformHttpTransport());
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    static HttpClient& Current();
    static bool HasCurrent();

    // For a routine to co_await. An address that is not http:// or https://
    // fails at once, without a request.
    HttpCall Send(HttpRequest request);
    // The callback runs on the main thread if the owner still exists then.
    void Send(HttpRequest request, Component& owner, std::function<void(const HttpResponse&)> done);
    void CancelAll();
    std::size_t InFlight() const { return pending_.size(); }

    // How long each frame may wait for requests still running before it
    // hands out what has finished: 0 in a window (a frame never stalls);
    // the frame's length in headless runs, whose clock would otherwise race
    // ahead of the network, so that a quick server's answers land on the
    // same frame every run.
    void SetFrameWait(double seconds) { frameWait_ = seconds; }
    // Hands out every finished request, waiting up to waitSeconds of real
    // time for those still running. The frame does this first thing.
    void Deliver(double waitSeconds);
    void BeginFrame() override { Deliver(frameWait_); }

    // The User-Agent the platform gives a new request, empty if none.
    std::string DefaultUserAgent() const { return transport_->DefaultUserAgent(); }

private:
    friend class HttpCall;
    std::shared_ptr<http_detail::PendingCall> Start(HttpRequest request);
    void Cancel(http_detail::PendingCall& call);

    std::unique_ptr<HttpTransport> transport_;
    std::unordered_map<HttpTransport::Id, std::shared_ptr<http_detail::PendingCall>> pending_;
    HttpTransport::Id lastId_ = 0;
    double frameWait_ = 0;
};

// Sends through the current client; with none (a bare engine), the call
// fails at once with a network error.
HttpCall SendHttp(HttpRequest request);

}  // namespace engine

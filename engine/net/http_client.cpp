/*
 * Tracks each request in a shared PendingCall from Start until it is delivered or cancelled. Start
 * files the call in pending_ and passes the request to the transport; Deliver, run at the start of
 * a frame, matches finished results to calls by id, marks them done and then runs callbacks. A
 * waiting routine instead polls the done flag. The call's client pointer is set only while the
 * call is pending, which is how an HttpCall knows whether there is anything left to cancel.
 */
#include "engine/net/http_client.h"

#include <cassert>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

namespace {
HttpClient* g_current = nullptr;
}

HttpCall& HttpCall::operator=(HttpCall&& other) noexcept {
    if (this != &other) {
        Cancel();
        call_ = std::move(other.call_);
    }
    return *this;
}

// The client pointer stays null, so cancelling this call does nothing, and as it is already done,
// co_await goes on without suspending.
HttpCall HttpCall::Failed(std::string error) {
    auto call = std::make_shared<http_detail::PendingCall>();
    call->done = true;
    call->response.networkError = true;
    call->response.error = std::move(error);
    return HttpCall(std::move(call));
}

HttpCall SendHttp(HttpRequest request) {
    if (!HttpClient::HasCurrent()) return HttpCall::Failed("no HTTP client is running");
    return HttpClient::Current().Send(std::move(request));
}

void HttpCall::Cancel() {
    if (call_ && call_->client) call_->client->Cancel(*call_);
}

// The condition holds its own reference to the shared state instead of this HttpCall, so it stays
// valid wherever the HttpCall is moved.
void HttpCall::await_suspend(Routine::Handle routine) {
    std::shared_ptr<http_detail::PendingCall> call = call_;
    routine.promise().wait = WaitState{WaitState::Kind::Condition, 0, [call] { return call->done; }};
}

HttpClient::HttpClient(std::unique_ptr<HttpTransport> transport) : transport_(std::move(transport)) {
    assert(!g_current && "one HTTP client at a time");
    g_current = this;
}

HttpClient::~HttpClient() {
    CancelAll();
    if (g_current == this) g_current = nullptr;
}

HttpClient& HttpClient::Current() {
    assert(g_current && "no HTTP client is running");
    return *g_current;
}

bool HttpClient::HasCurrent() { return g_current != nullptr; }

std::shared_ptr<http_detail::PendingCall> HttpClient::Start(HttpRequest request) {
    auto call = std::make_shared<http_detail::PendingCall>();
    call->client = this;
    call->id = ++lastId_;
    pending_.emplace(call->id, call);
    transport_->Start(call->id, std::move(request));
    return call;
}

HttpCall HttpClient::Send(HttpRequest request) {
    // No request goes out to what is no web address (an unset server, say):
    // it fails on the spot, in the same frame on every run.
    const std::string_view url = request.url;
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        return HttpCall::Failed("\"" + request.url.substr(0, 16) + "\" is no http or https address");
    return HttpCall(Start(std::move(request)));
}

void HttpClient::Send(HttpRequest request, Component& owner, std::function<void(const HttpResponse&)> done) {
    std::shared_ptr<http_detail::PendingCall> call = Start(std::move(request));
    call->callback = std::move(done);
    call->hasOwner = true;
    call->owner = Ref<Component>(owner);
}

void HttpClient::Cancel(http_detail::PendingCall& call) {
    transport_->Cancel(call.id);
    call.client = nullptr;
    pending_.erase(call.id);  // may release the call itself: touch nothing after
}

// Cancel erases from pending_, which would break a loop running over the map, so the calls are
// copied out first.
void HttpClient::CancelAll() {
    std::vector<std::shared_ptr<http_detail::PendingCall>> all;
    for (auto& [id, call] : pending_) all.push_back(call);
    for (auto& call : all) Cancel(*call);
}

void HttpClient::Deliver(double waitSeconds) {
    // A callback whose owner went away cancels its request rather than waiting for it.
    std::vector<std::shared_ptr<http_detail::PendingCall>> orphans;
    for (auto& [id, call] : pending_)
        if (call->hasOwner && !call->owner) orphans.push_back(call);
    for (auto& call : orphans) Cancel(*call);

    // With nothing pending the frame wait is skipped, so an idle frame loses no time here.
    if (pending_.empty()) return;
    std::vector<std::shared_ptr<http_detail::PendingCall>> ready;
    for (HttpTransport::Finished& finished : transport_->TakeFinished(waitSeconds)) {
        auto it = pending_.find(finished.first);
        // A result with no pending entry belongs to a cancelled call and is dropped.
        if (it == pending_.end()) continue;
        std::shared_ptr<http_detail::PendingCall> call = it->second;
        pending_.erase(it);
        // From here on, destroying the HttpCall no longer reaches the transport.
        call->client = nullptr;
        call->response = std::move(finished.second);
        call->done = true;
        ready.push_back(std::move(call));
    }
    // Callbacks run last: they may send new requests.
    for (auto& call : ready)
        if (call->callback && call->owner) call->callback(call->response);
}

}  // namespace engine

#include "engine/analytics/event_delivery.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <set>

#include "engine/analytics/event_queue.h"
#include "engine/log/log.h"
#include "engine/loop/engine.h"

namespace engine {

namespace {

struct Server {
    std::string url;
    std::string install;
    std::string userAgent;
};

Server& Destination() {
    static Server server;
    return server;
}

std::string Quoted(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The events are spliced in as they were queued: their parameters are JSON
// the sinks wrote.
std::string BatchBody(const std::vector<QueuedEvent>& events, const std::map<std::string, std::string>& properties) {
    std::string body = "{\"install\":" + Quoted(Destination().install) + ",\"properties\":" +
                       nlohmann::json(properties).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
                       ",\"events\":[";
    for (std::size_t i = 0; i < events.size(); ++i) {
        const QueuedEvent& e = events[i];
        if (i) body += ',';
        body += "{\"id\":\"" + e.id + "\",\"service\":" + Quoted(e.service) + ",\"name\":" + Quoted(e.name) +
                ",\"time\":" + std::to_string(e.timeMs) + ",\"params\":" + e.params + "}";
    }
    return body + "]}";
}

// Refusals a later try cannot change.
bool RefusedForGood(int status) { return status >= 400 && status < 500 && status != 408 && status != 429; }

}  // namespace

void EventDelivery::SetServer(std::string eventsUrl, std::string installId, std::string userAgent) {
    Destination() = {std::move(eventsUrl), std::move(installId), std::move(userAgent)};
}

bool EventDelivery::HasServer() { return !Destination().url.empty(); }

EventDelivery::EventDelivery(Engine& engine, HttpClient& http) : engine_(engine), http_(http) {}

double EventDelivery::Now() const { return engine_.GetClock().MonotonicSeconds(); }

void EventDelivery::BeginFrame() {
    if (call_) {
        if (!call_->Done()) return;
        const HttpResponse response = call_->Response();
        call_.reset();
        Finish(response);
    }
    if (!HasServer()) return;
    const std::size_t waiting = EventQueue::Current().Size();
    if (waiting == 0) return;
    // A full batch goes at once unless the server is being given time.
    if (Now() >= nextTry_ || (waiting >= kBatchSize && retry_ == 0)) Start();
}

void EventDelivery::AppPaused(bool paused) {
    if (!paused || call_ || !HasServer() || EventQueue::Current().Size() == 0) return;
    Start();
}

void EventDelivery::Start() {
    EventQueue& queue = EventQueue::Current();
    batch_ = queue.Oldest(kBatchSize);
    if (batch_.empty()) return;
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = Destination().url;
    request.headers = {{"Content-Type", "application/json"}};
    if (!Destination().userAgent.empty()) request.headers.emplace_back("User-Agent", Destination().userAgent);
    request.body = BatchBody(batch_, queue.Properties("analytics"));
    call_.emplace(http_.Send(std::move(request)));
}

void EventDelivery::Forget(const std::vector<std::int64_t>& seqs) { EventQueue::Current().Remove(seqs); }

bool EventDelivery::Finish(const HttpResponse& response) {
    std::vector<std::int64_t> sent;
    for (const QueuedEvent& e : batch_) sent.push_back(e.seq);
    const std::size_t count = sent.size();
    if (response.Succeeded()) {
        Forget(sent);
        retry_ = 0;
        nextTry_ = Now() + kInterval;
        Log::Info("events delivered: " + std::to_string(count) + ", " + std::to_string(EventQueue::Current().Size()) +
                  " waiting");
        return true;
    }
    if (response.status == 422) {
        // Names the server does not know: it counted them; the rest go again.
        const nlohmann::json answer = nlohmann::json::parse(response.body, nullptr, false);
        std::set<std::string> refused;
        if (answer.is_object() && answer["rejected"].is_array())
            for (const auto& id : answer["rejected"])
                if (id.is_string()) refused.insert(id.get<std::string>());
        std::vector<std::int64_t> gone;
        for (const QueuedEvent& e : batch_)
            if (refused.count(e.id)) gone.push_back(e.seq);
        if (!gone.empty()) {
            Forget(gone);
            Log::Error("the server refused " + std::to_string(gone.size()) + " event(s) it does not know; " +
                       "they are dropped, the others go again");
            nextTry_ = Now();
            return false;
        }
    }
    if (!response.networkError && RefusedForGood(response.status)) {
        Forget(sent);
        Log::Error("the server refused a batch of " + std::to_string(count) + " events for good (status " +
                   std::to_string(response.status) + "); they are dropped");
        nextTry_ = Now();
        return false;
    }
    retry_ = retry_ == 0 ? kFirstRetry : std::min(retry_ * 2, kLongestRetry);
    nextTry_ = Now() + retry_;
    const std::string why = response.networkError ? response.error : "status " + std::to_string(response.status);
    Log::Info("events not delivered (" + why + "); " + std::to_string(EventQueue::Current().Size()) +
              " kept, next try in " + std::to_string(static_cast<int>(retry_)) + " s");
    return false;
}

void EventDelivery::Drain(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (!call_) {
            if (!HasServer() || EventQueue::Current().Size() == 0) return;
            Start();
            if (!call_) return;
        }
        http_.Deliver(0.02);
        if (!call_->Done()) continue;
        const HttpResponse response = call_->Response();
        call_.reset();
        if (!Finish(response) && !response.Succeeded() && response.status != 422) return;
    }
}

}  // namespace engine

#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/analytics/event_queue.h"
#include "engine/loop/engine_system.h"
#include "engine/net/http_client.h"

namespace engine {

class Engine;

// Takes the event queue (event_queue.h) to the game's server: batches of at
// most 100 events POSTed to its "/events", one at a time, as soon as a full
// batch waits and otherwise every 30 s, and at once when the app goes to the
// background. An event leaves the queue only when the server has confirmed
// it (or refused it for good, which is said). Offline, tries again after
// 5 s, then 10, 20 … up to 5 minutes.
class EventDelivery final : public EngineSystem {
public:
    static constexpr std::size_t kBatchSize = 100;
    static constexpr double kInterval = 30;
    static constexpr double kFirstRetry = 5;
    static constexpr double kLongestRetry = 300;

    // Where every delivery sends its batches (the server's POST /events
    // address), the install the events come from and the User-Agent. An
    // empty address sends nothing: the queue keeps every event.
    static void SetServer(std::string eventsUrl, std::string installId, std::string userAgent);
    static bool HasServer();

    EventDelivery(Engine& engine, HttpClient& http);
    EventDelivery(const EventDelivery&) = delete;
    EventDelivery& operator=(const EventDelivery&) = delete;

    void BeginFrame() override;
    void AppPaused(bool paused) override;

    // The end of a run: gives the queue up to `seconds` of real time to
    // reach the server, stopping at the first failure.
    void Drain(double seconds);

    bool Uploading() const { return call_.has_value(); }
    // The wait before the next try after failures; 0 when the last one went through.
    double RetryDelay() const { return retry_; }

private:
    double Now() const;
    void Start();
    // False when the server did not take the batch.
    bool Finish(const HttpResponse& response);
    void Forget(const std::vector<std::int64_t>& seqs);

    Engine& engine_;
    HttpClient& http_;
    std::optional<HttpCall> call_;
    std::vector<QueuedEvent> batch_;
    double nextTry_ = 0;  // monotonic seconds
    double retry_ = 0;
};

}  // namespace engine

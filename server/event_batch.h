#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace server {

// One event as a game sent it.
struct ReceivedEvent {
    std::string id;  // 32 hex digits
    std::string service;
    std::string name;
    std::int64_t timeMs = 0;
    std::map<std::string, std::string> params;
};

// A POST /events body: the install, its analytics user properties and its events.
struct EventBatch {
    std::string install;
    std::map<std::string, std::string> properties;
    std::vector<ReceivedEvent> events;
};

inline constexpr std::size_t kMaxEventsPerBatch = 1000;

struct BatchParse {
    std::optional<EventBatch> batch;
    std::string error;  // why there is none, for the answer
};

// Reads and checks a batch: a JSON object whose every member has the right
// type and a sane size. Names are not looked up here.
BatchParse ParseEventBatch(const std::string& body);

}  // namespace server

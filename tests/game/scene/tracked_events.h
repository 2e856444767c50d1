#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/analytics/event_capture.h"

namespace game::testing {

// The events the game has sent since the fixture's capture began (or was
// cleared), as the attribution service queued them for the server (it
// receives every one), oldest first: "name k=v k=v", keys in order
// ("level_success level=4").
inline std::vector<std::string> TrackedEvents() {
    std::vector<std::string> lines;
    const engine::EventCapture* capture = engine::EventCapture::Current();
    if (!capture) return lines;
    for (const engine::QueuedEvent& e : capture->Events()) {
        if (e.service != "attribution") continue;
        std::string line = e.name;
        const nlohmann::json params = nlohmann::json::parse(e.params);
        for (const auto& [key, value] : params.items()) line += " " + key + "=" + value.get<std::string>();
        lines.push_back(line);
    }
    return lines;
}

// How many of them begin with the text.
inline int Tracked(std::string_view prefix) {
    int count = 0;
    for (const std::string& line : TrackedEvents())
        if (line.rfind(prefix, 0) == 0) ++count;
    return count;
}

inline void ForgetTracked() {
    if (engine::EventCapture* capture = engine::EventCapture::Current()) capture->Clear();
}

inline bool WasTracked(std::string_view line) {
    for (const std::string& sent : TrackedEvents())
        if (sent == line) return true;
    return false;
}

}  // namespace game::testing

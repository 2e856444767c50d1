#include "game/util/stand_in_calls.h"

#include <algorithm>

#include "engine/log/log.h"

namespace game {

namespace {
// A long bot run makes thousands of calls; the oldest are let go.
constexpr std::size_t kKeep = 4096;
}  // namespace

void StandInCalls::Record(std::string call) {
    engine::Log::Info("[StandIn]:" + call);
    if (calls_.size() >= kKeep) calls_.erase(calls_.begin(), calls_.begin() + kKeep / 2);
    calls_.push_back(std::move(call));
}

int StandInCalls::Count(std::string_view prefix) {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const std::string& c) {
        return std::string_view(c).substr(0, prefix.size()) == prefix;
    }));
}

}  // namespace game

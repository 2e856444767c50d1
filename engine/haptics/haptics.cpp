/*
 * Sends each haptic request to the platform backend and logs it, delivered or not, in one
 * process-wide list.
 */
#include "engine/haptics/haptics.h"

#include <deque>

#include "engine/haptics/haptics_backend.h"

namespace engine {
namespace {

std::deque<HapticRequest>& Record() {
    static std::deque<HapticRequest> record;
    return record;
}

}  // namespace

void Haptics::Request(HapticKind kind) {
    const bool delivered = PlayHapticOnDevice(kind);
    auto& record = Record();
    record.push_back({kind, delivered});
    // Each request adds one entry, so dropping one is enough to hold the limit.
    if (record.size() > kMaxRecorded) record.pop_front();
}

std::vector<HapticRequest> Haptics::Requests() { return {Record().begin(), Record().end()}; }

void Haptics::ClearRequests() { Record().clear(); }

}  // namespace engine

/*
 * Checks the static list of haptic requests, which outlives a single test, so both tests clear it
 * before making their own calls.
 */
#include "engine/haptics/haptics.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Haptics, RecordsEveryRequestInOrder) {
    Haptics::ClearRequests();
    Haptics::ImpactLight();
    Haptics::ImpactMedium();
    Haptics::Vibrate();
    const auto requests = Haptics::Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].kind, HapticKind::ImpactLight);
    EXPECT_EQ(requests[1].kind, HapticKind::ImpactMedium);
    EXPECT_EQ(requests[2].kind, HapticKind::Vibrate);
    Haptics::ClearRequests();
    EXPECT_TRUE(Haptics::Requests().empty());
}

TEST(Haptics, KeepsOnlyTheLatestRequests) {
    Haptics::ClearRequests();
    // Fills the list to its limit, so the Vibrate after it is one request too many: the size must
    // stay put while the newest entry is kept.
    for (std::size_t i = 0; i < Haptics::kMaxRecorded; ++i) Haptics::ImpactLight();
    Haptics::Vibrate();
    const auto requests = Haptics::Requests();
    EXPECT_EQ(requests.size(), Haptics::kMaxRecorded);
    EXPECT_EQ(requests.back().kind, HapticKind::Vibrate);
}

}  // namespace
}  // namespace engine

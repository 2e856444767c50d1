/*
 * Checks that slots follow the lifetime of the shared resources they belong to, with a plain
 * struct in place of real GPU objects. Use asks for a slot and numbers it when it is reported as
 * fresh, while the release callback records the numbers given up. The ids therefore tell which
 * slot was kept, replaced or collected.
 */
#include "engine/gfx/resource_slots.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

struct FakeGpu {
    int id = 0;
};

class ResourceSlotsTest : public ::testing::Test {
protected:
    std::vector<int> released;
    std::function<void(FakeGpu&)> release = [this](FakeGpu& gpu) { released.push_back(gpu.id); };
    ResourceSlots<int, FakeGpu> slots;
    int nextId = 1;

    // Ids run 1, 2, 3 in order of first use; a slot that is found again keeps its number.
    FakeGpu& Use(const std::shared_ptr<int>& resource) {
        bool fresh = false;
        FakeGpu& gpu = slots.Slot(resource, release, fresh);
        if (fresh) gpu.id = nextId++;
        return gpu;
    }
};

TEST_F(ResourceSlotsTest, SameResourceKeepsItsSlot) {
    auto resource = std::make_shared<int>(0);
    EXPECT_EQ(Use(resource).id, 1);
    EXPECT_EQ(Use(resource).id, 1);
    EXPECT_TRUE(released.empty());
}

TEST_F(ResourceSlotsTest, NewResourceAtAFreedAddressGetsAFreshSlot) {
    // Two owners sharing one address: what a freed and reallocated object looks like.
    int storage = 0;
    auto firstOwner = std::make_shared<int>(1), secondOwner = std::make_shared<int>(2);
    // The aliasing constructor makes get() return &storage for both, while each pointer shares
    // ownership with its own owner.
    std::shared_ptr<int> first(firstOwner, &storage), second(secondOwner, &storage);
    EXPECT_EQ(Use(first).id, 1);
    EXPECT_EQ(Use(second).id, 2);
    // The old slot must be released by the lookup itself, without a Collect.
    EXPECT_EQ(released, std::vector<int>{1});
}

TEST_F(ResourceSlotsTest, CollectReleasesOnlySlotsOfGoneResources) {
    auto kept = std::make_shared<int>(0);
    auto gone = std::make_shared<int>(0);
    Use(kept);
    Use(gone);
    gone.reset();
    slots.Collect(release);
    // gone was used second, so its slot is number 2.
    EXPECT_EQ(released, std::vector<int>{2});
    EXPECT_EQ(slots.Size(), 1u);
    EXPECT_EQ(Use(kept).id, 1);
}

}  // namespace
}  // namespace engine

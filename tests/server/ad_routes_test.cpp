// The house ads' inventory and pictures as the game's server hands them out.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>

#include "engine/ads/house_inventory.h"
#include "engine/render/image_decode.h"
#include "engine/store/file_io.h"
#include "tests/support/local_game_server.h"

namespace {

using testing_support::LocalGameServer;

class AdRoutesTest : public testing::Test {
protected:
    // Named after the running test, and declared before client, which needs its port.
    LocalGameServer server{testing::UnitTest::GetInstance()->current_test_info()->name()};
    httplib::Client client{"127.0.0.1", server.Port()};
};

TEST_F(AdRoutesTest, TheInventoryAndItsPicturesAreServedByteForByte) {
    auto reply = client.Get("/ads/inventory");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->get_header_value("Content-Type"), "application/json");
    // The "?" stands in for a file that can't be read, so an empty body can't pass as a match for
    // it.
    EXPECT_EQ(reply->body, engine::ReadFile(server.Content() / "ads" / "inventory.json").value_or("?"));
    // The shipped one is an inventory the game reads, and every picture it names is there.
    std::string error;
    std::optional<engine::HouseInventory> inventory = engine::ParseHouseInventory(reply->body, error);
    ASSERT_TRUE(inventory) << error;
    // Counted so that the loop can't pass by skipping every ad: at least one has to name a
    // picture.
    int pictures = 0;
    for (const engine::HouseAd& ad : inventory->ads) {
        if (ad.imagePath.empty()) continue;
        ++pictures;
        auto picture = client.Get(ad.imagePath);
        ASSERT_TRUE(picture) << ad.imagePath;
        EXPECT_EQ(picture->status, 200) << ad.imagePath;
        EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
        // Decoding the body shows that it is a real picture, which status and content type alone
        // would not.
        EXPECT_TRUE(engine::DecodeImage(picture->body)) << ad.imagePath;
    }
    EXPECT_GT(pictures, 0);
}

TEST_F(AdRoutesTest, MissingFilesAndOtherNamesAreNotFound) {
    // The list holds more than absent files: inventory.json is on disk under that name, but only
    // /ads/inventory, without the ending, hands it out.
    for (const char* path : {"/ads/images/none.png", "/ads/images/coins.gif", "/ads/images/coins", "/ads/images/",
                             "/ads/inventory.json", "/ads/images/a.b.png", "/ads"}) {
        auto reply = client.Get(path);
        ASSERT_TRUE(reply) << path;
        EXPECT_EQ(reply->status, 404) << path;
    }
    // Removed while the server is running: the route has to notice and answer 404 instead of
    // serving a copy it kept.
    std::filesystem::remove(server.Content() / "ads" / "inventory.json");
    auto reply = client.Get("/ads/inventory");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 404);
}

}  // namespace

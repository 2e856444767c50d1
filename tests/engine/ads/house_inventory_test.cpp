// The house inventory as the operator writes it, and what the network
// refuses to read.
#include <gtest/gtest.h>

#include <string>

#include "engine/ads/house_inventory.h"

using namespace engine;

namespace {

// The first ad fills in nearly each field the parser knows, the second leaves most of them out, so
// one parse shows both how values are read and what stands in for absent ones. The key "unknown"
// holds a list on purpose: a key the parser does not know must not make it refuse the inventory.
TEST(HouseInventory, ReadsTheKnobsAndEveryAdsLookAndPromotion) {
    std::string error;
    std::optional<HouseInventory> inventory = ParseHouseInventory(R"({
        "network": "house", "fill_rate": 0.25, "load_latency_seconds": 1.5,
        "load_failure_code": 3, "display_failure_code": 9, "unknown": [1, 2],
        "ads": [
          {"id": "coins", "formats": ["interstitial", "banner"], "title": "Free coins", "text": "Daily",
           "button": "Get", "background": "#102030", "accent": "#ffC22e", "text_color": "#000000",
           "image": "/ads/images/coins.png", "promotes": "shop_free_coins"},
          {"id": "chests", "network": "partner", "formats": ["rewarded", "mrec"], "title": "Chests",
           "sprite": "chest_closed"}
        ]})", error);
    // Nothing below may touch the inventory unless this holds, since the optional would be empty;
    // the parser's own reason is printed instead.
    ASSERT_TRUE(inventory) << error;
    EXPECT_EQ(inventory->fillRate, 0.25);
    EXPECT_EQ(inventory->loadLatencySeconds, 1.5);
    EXPECT_EQ(inventory->loadFailureCode, 3);
    EXPECT_EQ(inventory->displayFailureCode, 9);
    ASSERT_EQ(inventory->ads.size(), 2u);
    const HouseAd& coins = inventory->ads[0];
    // Both directions are checked: the two listed formats are served and the two others are not,
    // so a parser that set too many formats would fail here as well.
    EXPECT_TRUE(coins.Serves(AdFormat::Interstitial) && coins.Serves(AdFormat::Banner));
    EXPECT_FALSE(coins.Serves(AdFormat::Rewarded) || coins.Serves(AdFormat::MediumRectangle));
    // This ad names no network and takes the inventory's "house"; the second ad names "partner",
    // which wins over the inventory's.
    EXPECT_EQ(coins.network, "house");
    EXPECT_EQ(coins.button, "Get");
    EXPECT_EQ(Color32(coins.background), Color32(0x10, 0x20, 0x30));
    // Hex digits count in either case: "#ffC22e" becomes 255, 194, 46.
    EXPECT_EQ(Color32(coins.accent), Color32(0xff, 0xc2, 0x2e));
    EXPECT_EQ(coins.imagePath, "/ads/images/coins.png");
    EXPECT_EQ(coins.promotes, "shop_free_coins");
    const HouseAd& chests = inventory->ads[1];
    EXPECT_EQ(chests.network, "partner");
    EXPECT_EQ(chests.spriteName, "chest_closed");
    EXPECT_TRUE(chests.text.empty());
    EXPECT_EQ(Color32(chests.textColor), Color32(255, 255, 255));  // the defaults
}

// Each text must give no inventory and a reason containing the words beside it. The reasons are
// matched as parts of the message, so a case may leave out the number of the ad or the end of the
// sentence.
TEST(HouseInventory, AnythingButAnInventoryIsRefusedWithItsReason) {
    // A well-formed ad for the cases whose mistake lies elsewhere: with it in place, the refusal
    // must come from the knob, the second ad or the size. The size case pads it with
    // kMaxHouseInventoryBytes spaces, which JSON allows, so its length is what gets it refused.
    const std::string ad = R"({"id": "a", "formats": ["banner"], "title": "T"})";
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {"<html>500</html>", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {"", "not a JSON object"},
        {R"({"fill_rate": 0.5})", "\"ads\" is not a list"},
        {R"({"ads": []})", "\"ads\" is not a list"},
        {R"({"ads": {"id": "a"}})", "\"ads\" is not a list"},
        {R"({"fill_rate": "high", "ads": [)" + ad + "]}", "\"fill_rate\" is not a number"},
        {R"({"fill_rate": 1.5, "ads": [)" + ad + "]}", "\"fill_rate\" is not between 0 and 1"},
        {R"({"load_latency_seconds": -1, "ads": [)" + ad + "]}", "\"load_latency_seconds\" is not between"},
        {R"({"load_failure_code": 2.5, "ads": [)" + ad + "]}", "\"load_failure_code\" is not a whole number"},
        {R"({"display_failure_code": 99999999999, "ads": [)" + ad + "]}", "\"display_failure_code\" is not a whole"},
        {R"({"network": 7, "ads": [)" + ad + "]}", "\"network\" is not a text"},
        {R"({"ads": [7]})", "ad 1: is not an object"},
        {R"({"ads": [{"formats": ["banner"], "title": "T"}]})", "ad 1: \"id\" is missing"},
        {R"({"ads": [{"id": "", "formats": ["banner"], "title": "T"}]})", "ad 1: \"id\" is empty"},
        {R"({"ads": [{"id": "a", "title": "T"}]})", "ad 1: \"formats\" is missing"},
        {R"({"ads": [{"id": "a", "formats": [], "title": "T"}]})", "\"formats\" is not a list of formats"},
        {R"({"ads": [{"id": "a", "formats": ["video"], "title": "T"}]})", "unknown format \"video\""},
        {R"({"ads": [{"id": "a", "formats": ["banner"], "title": 3}]})", "\"title\" is not a text"},
        {R"({"ads": [{"id": "a", "formats": ["banner"], "title": ")" + std::string(300, 'x') + R"("}]})",
         "\"title\" is longer than 240"},
        {R"({"ads": [{"id": "a", "formats": ["banner"], "title": "T", "accent": "red"}]})", "not a colour"},
        {R"({"ads": [{"id": "a", "formats": ["banner"], "title": "T", "accent": "#12345G"}]})", "not a colour"},
        {R"({"ads": [{"id": "a", "formats": ["banner"], "title": "T", "image": "/x.png", "sprite": "coin"}]})",
         "are both given"},
        {R"({"ads": [{"id": "a", "formats": ["banner"], "title": "T", "image": "x.png"}]})",
         "neither a path nor an address"},
        {R"({"ads": [{"id": "a", "formats": ["banner"], "title": "T", "image": "//elsewhere/x.png"}]})",
         "neither a path nor an address"},
        {R"({"ads": [)" + ad + ", 5]}", "ad 2: is not an object"},
        {R"({"ads": [)" + std::string(kMaxHouseInventoryBytes, ' ') + ad + "]}", "more than 65536"},
    };
    for (const auto& c : cases) {
        std::string error;
        // The text is cut to 120 characters in failure messages, because the padded case would
        // otherwise print more than 65536.
        EXPECT_FALSE(ParseHouseInventory(c.text, error)) << c.text.substr(0, 120);
        EXPECT_NE(error.find(c.reason), std::string::npos) << "reason: " << error << "\nfor " << c.text.substr(0, 120);
    }
    std::string many = R"({"ads": [)";
    // The loop runs up to and including kMaxHouseAds, which makes one ad too many: 33 for a limit
    // of 32. At about fifty characters an ad the text stays far below the byte limit, so the count
    // has to be the reason given.
    for (std::size_t i = 0; i <= kMaxHouseAds; ++i) many += (i ? "," : "") + ad;
    std::string error;
    EXPECT_FALSE(ParseHouseInventory(many + "]}", error));
    EXPECT_NE(error.find("more than 32"), std::string::npos) << error;
}

}  // namespace

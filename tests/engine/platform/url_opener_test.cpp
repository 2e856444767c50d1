/*
 * Checks which links OpenUrl passes to the installed handler and which it refuses, and that device
 * details are usable. The fixture swaps in a handler that records each link and reports success,
 * so a test can compare what was asked for with what got through.
 */
#include "engine/platform/url_opener.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/log_capture.h"
#include "engine/platform/device_info.h"

namespace engine {
namespace {

// Links go to a recorder, never to a real browser.
class UrlOpener : public ::testing::Test {
protected:
    std::vector<std::string> opened;
    void SetUp() override {
        SetUrlHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The handler holds a pointer to this fixture, so it must be cleared before the fixture is
    // destroyed.
    void TearDown() override { SetUrlHandler({}); }
};

TEST_F(UrlOpener, OpensMailAndWebLinks) {
    const char* links[] = {"mailto:help@example.org?subject=%5BGame%5D%20Feedback&body=Level%3A%203",
                           "https://store.example.org/details?id=com.example.game", "http://example.org",
                           "MAILTO:someone@example.org", "HTTPS://example.org"};
    for (const char* link : links) EXPECT_TRUE(OpenUrl(link)) << link;
    // Compares the whole list: links must arrive in order, once each, with escapes and letter case
    // unchanged.
    EXPECT_EQ(opened, std::vector<std::string>(std::begin(links), std::end(links)));
}

TEST_F(UrlOpener, RefusesEveryOtherSchemeWithAnErrorLine) {
    // Besides other schemes, the list has near misses: no scheme, nothing after the colon, no
    // colon, and a leading space.
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "steam://run/1", "ftp://example.org",
                             "example.org", "", "https:", "mailto", " https://example.org"}) {
        // A new capture for each link keeps earlier error lines out of the count.
        LogCapture log;
        EXPECT_FALSE(OpenUrl(link)) << link;
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << link;
    }
    EXPECT_TRUE(opened.empty());
}

TEST(DeviceInfo, NamesThePlatformAndMakesFreshIdentifiers) {
    EXPECT_FALSE(OperatingSystemName().empty());
    EXPECT_FALSE(DeviceModel().empty());
    const std::string a = NewDeviceIdentifier();
    const std::string b = NewDeviceIdentifier();
    EXPECT_EQ(a.size(), 32u);
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace engine

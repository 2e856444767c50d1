/*
 * Captures the log while calling ExDebug and compares the exact lines written as well as the
 * returned text. A message is logged as its tag in brackets, a colon and the text, and it is
 * returned without the tag. The last test covers the rich text wrappers on their own.
 */
#include <gtest/gtest.h>

#include "engine/log/log_capture.h"
#include "game/util/ex_debug.h"
#include "game/util/rich_text.h"

using engine::LogCapture;
using engine::LogLevel;

namespace game {
namespace {

std::vector<std::string> Lines(const LogCapture& capture) {
    std::vector<std::string> out;
    for (const auto& e : capture.Entries()) out.push_back(e.text);
    return out;
}

class ExDebugTest : public testing::Test {
protected:
    // The ignore list is static and would carry over, silencing the same tag in later tests.
    void TearDown() override { ExDebug::IgnoreDebugList.clear(); }
};

TEST_F(ExDebugTest, WritesTaggedInformationLines) {
    LogCapture capture;
    EXPECT_EQ(ExDebug::Debug("x", Tags::Shop), "x");
    EXPECT_EQ(ExDebug::Debug(42, "loading"), "42");
    EXPECT_EQ(Lines(capture), (std::vector<std::string>{"[Shop]:x", "[loading]:42"}));
    EXPECT_EQ(capture.Count(LogLevel::Info), 2u);
}

TEST_F(ExDebugTest, IgnoredTagsWriteNothingButStillReturnTheText) {
    ExDebug::IgnoreDebugList.push_back(Tags::Shop);
    LogCapture capture;
    // Callers may use the returned text, so ignoring a tag must suppress only the log line, in the
    // plain and the coloured form alike.
    EXPECT_EQ(ExDebug::Debug("x", Tags::Shop), "x");
    EXPECT_EQ(ExDebug::Debug("x", engine::Color{1, 0, 0}, Tags::Shop), "x");
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(ExDebugTest, TestWindowLinesAreRepeatedUntagged) {
    LogCapture capture;
    ExDebug::Debug("x", Tags::TestWindow);
    EXPECT_EQ(Lines(capture), (std::vector<std::string>{"[TestWindow]:x", "[Null]:x"}));
}

TEST_F(ExDebugTest, ColouredMessagesAreWrapped) {
    LogCapture capture;
    EXPECT_EQ(ExDebug::Debug("x", engine::Color{1, 0, 0}, "Coin"), "<color=#FF0000>x</color>");
    EXPECT_EQ(Lines(capture), (std::vector<std::string>{"[Coin]:<color=#FF0000>x</color>"}));
}

TEST(RichText, WrapsColourAndSize) {
    // The colour tag holds red, green and blue only, so the alpha of 0x10 leaves no trace in it.
    EXPECT_EQ(ChangeColor("a", engine::Color(engine::Color32{0xF5, 0x54, 0x43, 0x10})), "<color=#F55443>a</color>");
    EXPECT_EQ(ChangeSize("Claim", 110), "<size=110>Claim</size>");
}

}  // namespace
}  // namespace game

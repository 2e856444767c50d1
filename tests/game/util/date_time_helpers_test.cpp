/*
 * Checks the helpers for dates, stored flags, time texts, grouped numbers and MD5 digests against
 * fixed expected values. The DateHelpers cases run on a hand-driven clock that starts at kStart
 * and on an in-memory settings store that is current for as long as the fixture lives, so stamps
 * and elapsed times can be compared exactly. The text and digest cases need neither and stand on
 * their own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/loop/engine.h"
#include "engine/store/settings_store.h"
#include "game/util/common_util.h"
#include "engine/digest/md5.h"
#include "game/util/time_text.h"

using namespace engine;

namespace game {
namespace {

// 2026-03-14 09:30:00 UTC.
constexpr std::int64_t kStart = 1773480600;

class DateHelpers : public testing::Test {
protected:
    DateHelpers() {
        // The expected texts are in UTC, so the zone is pinned first; tzset makes the C library
        // take up the new TZ.
        setenv("TZ", "UTC", 1);
        tzset();
        SettingsStore::SetCurrent(&store);
    }
    // This body runs before the members are destroyed, so the current pointer is cleared while the
    // store still exists.
    ~DateHelpers() override { SettingsStore::SetCurrent(nullptr); }

    SettingsStore store;  // in memory
    // Stands before engine, which takes its address: members are built in the order they are
    // declared.
    ManualClock clock{kStart};
    Engine engine{&clock};
};

TEST_F(DateHelpers, StampsRoundTripInTheirTextForm) {
    EXPECT_EQ(LocalDateTime::Now().Format(), "2026-03-14 09:30:00");
    auto parsed = LocalDateTime::Parse("2026-03-14 09:30:00");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->unixTime, static_cast<double>(kStart));
    // The last text is a valid stamp plus one character: the whole text has to fit, not just its
    // start.
    for (const char* bad : {"", "2026-03-14", "2026-13-01 00:00:00", "yesterday", "2026-03-14 09:30:00x"})
        EXPECT_FALSE(LocalDateTime::Parse(bad)) << bad;
}

TEST_F(DateHelpers, ReadLocalDateCreatesAMissingStampOnce) {
    LocalDateTime first = CommonUtil::ReadLocalDate("Stamp");
    EXPECT_TRUE(store.HasKey("Stamp"));
    clock.Advance(90.5);
    EXPECT_EQ(CommonUtil::ReadLocalDate("Stamp").unixTime, first.unixTime);
    EXPECT_DOUBLE_EQ(CommonUtil::SubTime(first), 90.5);
    store.SetString("Broken", "not a date");
    // Unreadable text is treated like a missing stamp and gives the current time: 09:30:00 plus
    // 90.5 s, shown without the half second.
    EXPECT_EQ(CommonUtil::ReadLocalDate("Broken").Format(), "2026-03-14 09:31:30");
}

TEST_F(DateHelpers, ElapsedAndRemainingNeverGoNegative) {
    LocalDateTime future{static_cast<double>(kStart) + 100};
    LocalDateTime past{static_cast<double>(kStart) - 100};
    EXPECT_EQ(NOVUCommonUtil::NowSubTime(future), 0);
    EXPECT_EQ(NOVUCommonUtil::TimeSubNow(past), 0);
    EXPECT_EQ(NOVUCommonUtil::TimeSubNow(future), 100);
    EXPECT_EQ(NOVUCommonUtil::NowSubTime(past), 100);
}

TEST_F(DateHelpers, NewDayComparesDayAndMonthOnly) {
    // A key without a stamp counts as a new day.
    EXPECT_TRUE(CommonUtil::CheckIsNewDay("Day"));
    EXPECT_FALSE(store.HasKey("Day"));  // the test never writes
    CommonUtil::NoteNewDay("Day");
    EXPECT_FALSE(CommonUtil::CheckIsNewDay("Day"));
    clock.Advance(14.4 * 3600);  // 23:54 the same day
    EXPECT_FALSE(CommonUtil::CheckIsNewDay("Day"));
    // 0.2 h is 12 minutes, so 23:54 becomes 00:06 on 15 March.
    clock.Advance(0.2 * 3600);  // past midnight
    EXPECT_TRUE(CommonUtil::CheckIsNewDay("Day"));
    store.SetString("Year", "2025-03-15 08:00:00");  // same calendar day a year ago
    EXPECT_FALSE(CommonUtil::CheckIsNewDay("Year"));
}

TEST_F(DateHelpers, StoredBooleansAreExactlyOne) {
    EXPECT_TRUE(CommonUtil::GetSettingsBool("Flag", true));
    CommonUtil::SetSettingsBool("Flag", false);
    EXPECT_FALSE(NOVUCommonUtil::GetSettingsBool("Flag", true));
    // The default true is for a missing key only; a stored 2 is not 1 and so reads as false.
    store.SetInt("Flag", 2);
    EXPECT_FALSE(CommonUtil::GetSettingsBool("Flag", true));
}

TEST(TimeTexts, FormatWithoutLeadingZeros) {
    struct Case { double seconds; const char* full; const char* short_; };
    // 3725 is 1 h, 2 min and 5 s. The short form drops the hours instead of adding them to the
    // minutes, so 3600 gives "0:0". Fractions are cut, not rounded.
    for (const Case& c : {Case{3725, "1:2:5", "2:5"}, Case{59.9, "0:0:59", "0:59"}, Case{3600, "1:0:0", "0:0"},
                          Case{75.9, "0:1:15", "1:15"}}) {
        EXPECT_EQ(NOVUCommonUtil::FormatTime(c.seconds), c.full);
        EXPECT_EQ(NOVUCommonUtil::FormatTime2(c.seconds), c.short_);
    }
    EXPECT_EQ(PadTimeText("5:3:12"), "05:03:12");
    EXPECT_EQ(PadTimeText("05:03:12"), "05:03:12");
    // Two parts instead of three: the text comes back unchanged.
    EXPECT_EQ(PadTimeText("1:2"), "1:2");
}

TEST(TimeTexts, TheLevelClockShowsSecondsWithTwoDigits) {
    struct Case { int seconds; const char* shown; };
    // There is no hour part, so minutes run past 59: 3725 = 62 * 60 + 5. Negative times show as
    // zero.
    for (const Case& c : {Case{180, "3:00"}, Case{128, "2:08"}, Case{2, "0:02"}, Case{0, "0:00"}, Case{-3, "0:00"},
                          Case{754, "12:34"}, Case{3725, "62:05"}})
        EXPECT_EQ(LevelClockText(c.seconds), c.shown) << c.seconds;
}

TEST(NumberTexts, GroupThousands) {
    struct Case { float num; const char* text; };
    // An exact 0 gives "0", but 0.4, which rounds to 0, gives an empty text.
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{1234567, "1,234,567"},
                          Case{0.4f, ""}, Case{12.6f, "13"}})
        EXPECT_EQ(CommonUtil::StringWithNumberCarveUp(c.num), c.text) << c.num;
}

TEST(Md5, MatchesKnownDigests) {
    EXPECT_EQ(engine::Md5HexUpper(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(engine::Md5HexUpper("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(CommonUtil::UserMd5("The quick brown fox jumps over the lazy dog"), "9E107D9D372BB6826BD81D3542A419D6");
}

}  // namespace
}  // namespace game

/*
 * Checks that level records come back unchanged from their text form, and that text with a wrong
 * header, a cut end or an extra column is refused as a whole.
 */
#include <gtest/gtest.h>

#include "app/level_records.h"

namespace {

TEST(LevelRecords, RoundTripAndRefuseWhatIsNotSuchAFile) {
    std::vector<app::LevelRecord> records = {{4, 11, 52, true, 20, 23, 1, 0, 0}, {10, 15, 47, false, 0, 40, 3, 2, 2}};
    auto read = app::ReadLevelRecords(app::WriteLevelRecords(records));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[0].clockLeft, 20);
    EXPECT_TRUE((*read)[0].wonFirstAttempt);
    EXPECT_DOUBLE_EQ((*read)[0].ClockLeftShare(), 20.0 / 52);
    EXPECT_FALSE((*read)[1].wonFirstAttempt);
    EXPECT_EQ((*read)[1].ClockLeftShare(), 0.0);  // a lost first attempt leaves nothing
    EXPECT_EQ((*read)[1].freezesUsed, 2);

    std::string text = app::WriteLevelRecords(records);
    EXPECT_FALSE(app::ReadLevelRecords("level\\tamount\\n4\\t11\\n"));
    EXPECT_FALSE(app::ReadLevelRecords(text.substr(0, text.size() - 3)));  // a cut last line
    std::string extra = text;
    // The inner search finds the end of the header and the outer one the end of the first record,
    // so the extra column lands on that record and the header stays valid.
    extra.insert(extra.find('\n', extra.find('\n') + 1), "\t9");
    EXPECT_FALSE(app::ReadLevelRecords(extra));
}

}  // namespace

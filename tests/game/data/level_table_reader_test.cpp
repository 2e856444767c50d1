/*
 * Pins down the format of the level table: what the parser accepts, what it rejects, and that
 * written tables parse back unchanged. Each parse returns rows and an optional error, and the two
 * exclude each other: a single bad value discards the good rows before it.
 */
#include <gtest/gtest.h>

#include "game/data/level_table_reader.h"

namespace game {
namespace {

TEST(LevelTableReader, KeysMatchWhateverTheirCaseAndMissingKeysKeepDefaults) {
    LevelTableParse parse = ParseLevelTable(R"([{"LEVEL": 4, "Time": 90, "aMoUnT": 12, "Hard": true, "TARGETS": 1,
                                                "extra": "ignored"}, {}])");
    ASSERT_FALSE(parse.error) << *parse.error;
    ASSERT_EQ(parse.rows.size(), 2u);
    EXPECT_EQ(parse.rows[0], (LevelModel{4, 90, 12, true, GameType::normal, 1, 0, -1}));
    // A row without "type" and "file" plays as normal and carries -1.
    EXPECT_EQ(parse.rows[1], LevelModel{});
    EXPECT_EQ(parse.rows[1].type, GameType::normal);
    EXPECT_EQ(parse.rows[1].file, -1);
}

TEST(LevelTableReader, TypeIsANumberOrTheEnumeratorName) {
    struct Case {
        const char* value;
        GameType expected;
    } cases[] = {{"0", GameType::Null}, {"1", GameType::normal}, {"\"Null\"", GameType::Null},
                 {"\"normal\"", GameType::normal}, {"\"NORMAL\"", GameType::normal}};
    for (const Case& c : cases) {
        // The value is spliced in as raw JSON, so "1" becomes [{"type": 1}] and the quoted cases
        // become strings.
        LevelTableParse parse = ParseLevelTable(std::string(R"([{"type": )") + c.value + "}]");
        ASSERT_FALSE(parse.error) << c.value;
        EXPECT_EQ(parse.rows.at(0).type, c.expected) << c.value;
    }
}

TEST(LevelTableReader, BadTablesAreErrorsAndNeverPartial) {
    // Values are not converted to fit: 1 is no boolean, 3.5 is not cut to 3, and 4294967296 (2^32)
    // must not wrap to 0 in a 32-bit int.
    const char* bad[] = {
        R"([{"level": 1, "time": 60}, {"level": 2, "ti)",  // cut off halfway
        R"([{"time": "sixty"}])",
        R"([{"hard": 1}])",
        R"([{"amount": 3.5}])",
        R"([{"amount": 4294967296}])",
        R"([{"type": "hard"}])",
        R"({"level": 1})",
        R"([1, 2])",
        "",
    };
    for (const char* text : bad) {
        LevelTableParse parse = ParseLevelTable(text);
        EXPECT_TRUE(parse.error) << text;
        EXPECT_TRUE(parse.rows.empty()) << text;
    }
}

TEST(LevelTableReader, NullAndEmptyDocumentsAreTablesWithoutRows) {
    // A document with no rows is valid, unlike the empty text above, which is an error.
    for (const char* text : {"null", "[]"}) {
        LevelTableParse parse = ParseLevelTable(text);
        EXPECT_FALSE(parse.error) << text;
        EXPECT_TRUE(parse.rows.empty()) << text;
    }
}

TEST(LevelTableReader, WrittenTablesReadBackTheSame) {
    // The second row differs from the defaults in hard, type and file, so a field lost in writing
    // would show.
    std::vector<LevelModel> rows = {{1, 180, 3, false, GameType::normal, 1, 10, -1},
                                    {2, 75, 20, true, GameType::Null, 0, 20, 7}};
    LevelTableParse parse = ParseLevelTable(WriteLevelTable(rows));
    ASSERT_FALSE(parse.error);
    EXPECT_EQ(parse.rows, rows);
}

}  // namespace
}  // namespace game

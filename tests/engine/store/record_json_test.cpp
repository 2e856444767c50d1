/*
 * Converts sample records to JSON and back and compares the outcome with an expected record or
 * value. Reading tests start from a default record and compare it whole, so a member that should
 * have been left alone is checked too. Where logging matters, a LogCapture is made before the
 * call, because a failed read must return false and also log the place of the failure.
 */
#include "engine/store/record_json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log_capture.h"
#include "tests/engine/store/test_records.h"

namespace engine {
namespace {

using testing::FilledSession;
using testing::Item;
using testing::Session;
using testing::V3;

TEST(RecordJson, WritesMembersByFieldName) {
    EXPECT_EQ(ToJson(V3{1, 2, 3}), nlohmann::json::parse(R"({"x": 1.0, "y": 2.0, "z": 3.0})"));
    const nlohmann::json session = ToJson(FilledSession());
    EXPECT_EQ(session["mode"], 1) << "enums are written as their number";
    EXPECT_EQ(session["list"][1]["templateName"], "Prop_Treasure");
    EXPECT_EQ(session["counts"], nlohmann::json::parse("[1, -2, 3]"));
}

TEST(RecordJson, RoundTripsExactly) {
    Session back;
    // FilledSession holds numbers that a loose text format would spoil, such as 0.1 as a double,
    // 3e-7f as a float and 1797990301000, which needs more than 32 bits. The comparison has no
    // tolerance.
    LogCapture log;
    EXPECT_TRUE(FromJsonText(ToJsonText(FilledSession()), back));
    EXPECT_EQ(back, FilledSession());
    EXPECT_EQ(log.Entries().size(), 0u) << log.Dump();
}

TEST(RecordJson, MissingNullAndUnknownMembersAreQuietlyPassedOver) {
    Session read;
    LogCapture log;
    EXPECT_TRUE(FromJsonText(R"({"levelID": 7, "ratio": null, "extra": {"deep": [1]},
                                 "list": [{"id": 3, "unknown": true}]})",
                             read));
    Session expected;
    // Only levelID and list differ from a default Session: the null leaves ratio at 0.5, and the
    // item keeps its defaults apart from id.
    expected.levelID = 7;
    expected.list = {Item{3, "", {}, false}};
    EXPECT_EQ(read, expected);
    EXPECT_EQ(log.Entries().size(), 0u) << log.Dump();
}

TEST(RecordJson, AMemberOfTheWrongTypeKeepsItsDefaultAndLogsAnError) {
    struct Case {
        const char* member;
        const char* where;
    };
    // Numbers are not bent to fit: 3.5 is not rounded, 3000000000 is above the int limit of
    // 2147483647, 1e300 is beyond a 64-bit integer, and true does not count as 1.
    const Case cases[] = {
        {R"("levelID": "seven")", "\"levelID\""},    {R"("levelID": 3.5)", "\"levelID\""},
        {R"("levelID": 3000000000)", "\"levelID\""}, {R"("levelID": -3000000000)", "\"levelID\""},
        {R"("levelID": true)", "\"levelID\""},
        {R"("installTime": 1e300)", "\"installTime\""}, {R"("ratio": "half")", "\"ratio\""},
        {R"("mode": "Normal")", "\"mode\""},         {R"("list": {})", "\"list\""},
        {R"("counts": "1,2")", "\"counts\""},        {R"("names": "a")", "\"names\""},
    };
    Session expected;
    // The good member comes before the bad one and 9 differs from the default of 1, so this shows
    // that one bad member does not undo the others.
    expected.leftTime = 9;
    for (const Case& c : cases) {
        const std::string text = std::string(R"({"leftTime": 9, )") + c.member + "}";
        Session read;
        LogCapture log;
        EXPECT_FALSE(FromJsonText(text, read, "GlobalConfig.dat")) << text;
        EXPECT_EQ(read, expected) << text;
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << text << "\n" << log.Dump();
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("GlobalConfig.dat: ") + c.where)) << log.Dump();
    }
}

TEST(RecordJson, ErrorsInsideListsNameTheirPlaceAndSpareTheRest) {
    Session read;
    LogCapture log;
    EXPECT_FALSE(FromJsonText(R"({"list": [{"id": 1, "position": {"x": "left", "y": 2}},
                                           5,
                                           {"id": 3, "position": [1, 2, 3]}],
                                  "counts": [1, "two", 3]})",
                              read));
    // The first item loses only x and keeps y = 2, the 5 adds no item, and the last item stays
    // with a default position. In counts the bad element is dropped and the rest close up, giving
    // {1, 3}.
    EXPECT_EQ(read.list, (std::vector<Item>{{1, "", {0, 2, 0}, false}, {3, "", {}, false}}));
    EXPECT_EQ(read.counts, (std::vector<int>{1, 3}));
    EXPECT_EQ(log.Count(LogLevel::Error), 4u) << log.Dump();
    // Places count elements as they stand in the text: the item with id 3 is reported as list[2]
    // although it ends up at index 1 of read.list.
    for (const char* where : {"\"list[0].position.x\"", "\"list[1]\"", "\"list[2].position\"", "\"counts[1]\""}) {
        EXPECT_TRUE(log.Contains(LogLevel::Error, where)) << where << "\n" << log.Dump();
    }
}

TEST(RecordJson, ADocumentMayBeAListOfRecords) {
    std::vector<Item> rows;
    EXPECT_TRUE(FromJsonText(R"([{"id": 1}, {"id": 2, "templateName": "Pear"}])", rows));
    EXPECT_EQ(rows, (std::vector<Item>{{1, "", {}, false}, {2, "Pear", {}, false}}));
    std::vector<Item> none;
    // A null document is a success that adds nothing, just like a null member.
    EXPECT_TRUE(FromJsonText("null", none));
    EXPECT_TRUE(none.empty());
}

TEST(RecordJson, MalformedTextLeavesTheRecordAndLogsAnError) {
    // Empty text is malformed, unlike the text null. The last text has proper JSON syntax but
    // holds the byte 0xff, which is never valid in UTF-8.
    for (const char* text : {R"({"levelID": 3,)", "", "levelID=3", "{\"names\": [\"\xff\"]}"}) {
        Session read;
        LogCapture log;
        EXPECT_FALSE(FromJsonText(text, read, "userInfo.dat")) << text;
        EXPECT_EQ(read, Session{});
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << log.Dump();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "userInfo.dat: not valid JSON")) << log.Dump();
    }
}

TEST(RecordJson, InvalidUtf8IsReplacedWhenWriting) {
    Session s;
    s.names = {"ok", "bad \xff byte"};
    Session back;
    EXPECT_TRUE(FromJsonText(ToJsonText(s), back));
    EXPECT_EQ(back.names[0], "ok");
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character. Without the replacement the
    // text could not be read back, since reading refuses a raw 0xff.
    EXPECT_EQ(back.names[1], "bad \xEF\xBF\xBD byte");
}

}  // namespace
}  // namespace engine

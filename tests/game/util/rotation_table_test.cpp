/*
 * Checks how one line of the rotation table is parsed, how a model's rotation is looked up by
 * name, and that the shuffle helper only reorders. A line that does not fit the expected shape
 * yields no row, and an unknown model yields a zero rotation plus an error in the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/log/log_capture.h"
#include "engine/random/game_random.h"
#include "game/util/common_util.h"
#include "game/util/get_rotation_tool.h"

namespace game {
namespace {

TEST(RotationTable, ParsesTheFourPiecesOfALine) {
    // Spaces around a number are accepted, as is a minus sign.
    auto row = GetRotationTool::ParseLine("{n:banana,x: 90,y:0 ,z:-15}");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->n, "banana");
    EXPECT_EQ(row->x, 90);
    EXPECT_EQ(row->y, 0);
    EXPECT_EQ(row->z, -15);
    auto extra = GetRotationTool::ParseLine("{n:cup:ignored,x:1,y:2,z:3}}");  // a second ':' ends the value
    ASSERT_TRUE(extra);
    EXPECT_EQ(extra->n, "cup");
    EXPECT_EQ(extra->z, 3);
}

TEST(RotationTable, RejectsLinesOfTheWrongShape) {
    // The cases are too few pieces, too many, a word for a number, a piece without a colon, and a
    // fraction where a whole number is needed.
    for (const char* line : {"{n:a,x:1,y:2}", "{n:a,x:1,y:2,z:3,w:4}", "{n:a,x:one,y:2,z:3}", "{n:a,x:1,y:2,z}",
                             "{n:a,x:1.5,y:2,z:3}"})
        EXPECT_FALSE(GetRotationTool::ParseLine(line)) << line;
}

TEST(RotationTable, LooksUpModelsWithoutTheirCloneSuffix) {
    // The table is static, so the entry is put straight into it under the name without the suffix.
    GetRotationTool::dict["apple"] = {0, 45, 0};
    engine::LogCapture capture;
    auto& tool = GetRotationTool::Instance();
    EXPECT_EQ(tool.GetRotation("apple(Clone)"), (engine::Vec3{0, 45, 0}));
    EXPECT_EQ(tool.GetRotation("no-such-model"), (engine::Vec3{}));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "你输入的名字有误！no-such-model"));
}

TEST(CommonUtilShuffle, KeepsEveryElementOnce) {
    // A fixed seed makes the order repeatable, so the check that the shuffled list differs from
    // the original cannot fail by chance.
    engine::SeedGameRandom(3);
    std::vector<int> empty, one{7}, many(20);
    std::iota(many.begin(), many.end(), 0);
    CommonUtil::Shuffle(empty);
    CommonUtil::Shuffle(one);
    std::vector<int> shuffled = many;
    CommonUtil::Shuffle(shuffled);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_NE(shuffled, many);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, many);
}

}  // namespace
}  // namespace game

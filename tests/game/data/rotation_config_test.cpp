/*
 * Checks the shipped rotation table line by line with the game's own parser, then against the
 * model table.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "engine/store/resources.h"
#include "game/content/model_table.h"
#include "game/util/get_rotation_tool.h"

namespace game {
namespace {

// Every row has its four pieces (name, x, y, z); a short row is a data error.
TEST(RotationConfig, EveryRowHasFourPiecesAndEveryModelARow) {
    std::optional<std::string> text = engine::Resources::ReadText("rotationConfig");
    ASSERT_TRUE(text);
    std::istringstream lines(*text);
    std::string line;
    std::set<std::string> names;
    int row = 0;
    while (std::getline(lines, line)) {
        // Blank lines are not counted, so the row in a failure message counts filled lines only.
        if (line.empty()) continue;
        ++row;
        std::optional<ModelAngleInfo> parsed = GetRotationTool::ParseLine(line);
        ASSERT_TRUE(parsed) << "row " << row << ": " << line;
        // insert reports false for a name already seen, which catches duplicate rows.
        EXPECT_TRUE(names.insert(parsed->n).second) << "row " << row << " repeats " << parsed->n;
    }
    // The check runs one way: each model needs a row, but a row may name no model.
    for (const auto& model : content::ModelTable()) EXPECT_TRUE(names.count(model.name)) << model.name;
}

TEST(RotationConfig, ARowWithoutFourPiecesIsRejected) {
    EXPECT_TRUE(GetRotationTool::ParseLine("{n:apple,x:0,y:90,z:0}"));
    EXPECT_FALSE(GetRotationTool::ParseLine("{n:apple,x:0,y:90}"));
}

}  // namespace
}  // namespace game

#include <gtest/gtest.h>

#include "game/content/model_table.h"
#include "game/core/game_manager.h"
#include "game/data/level_table_design.h"
#include "game/ui/show_medal_models.h"
#include "game/util/game_config_key.h"

namespace game {
namespace {

// Passing every level of the table unlocks a group of new models whenever the
// progress reaches 100 (it starts again from 0): the table must hold a new
// group for each, or the last levels keep showing the same newest kinds.
TEST(ModelUnlocks, TheModelTableLastsTheWholeLevelTable) {
    int progress = 0, groups = 0;
    for (int level = 1; level <= kLevelTableRows; ++level) {
        progress += GameManager::EachLevelUnlockChessProgress(level);
        if (progress >= 100) {
            ++groups;
            progress = 0;
        }
    }
    std::size_t needed = GameConfigKey::UnlockChessCount + static_cast<std::size_t>(groups * ShowMedalModels::kGroupSize);
    EXPECT_GE(content::ModelTable().size(), needed) << groups << " groups are unlocked over " << kLevelTableRows << " levels";
}

}  // namespace
}  // namespace game

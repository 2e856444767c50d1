#include "game/ui/anim_move_tool.h"

#include <string>

#include "game/data/game_user_data.h"
#include "game/util/extension_method.h"
#include "game/util/stand_in_calls.h"

namespace game {

AnimMoveTool& AnimMoveTool::GetCompent(engine::SceneObject& showGo) {
    if (auto* tool = showGo.GetComponent<AnimMoveTool>()) return *tool;
    return showGo.AddComponent<AnimMoveTool>();
}

void AnimMoveTool::ShowAnim_Coin(engine::SceneObject& showGo, engine::Transform* /*target*/,
                                 engine::Transform* /*bornTransform*/, int addGoldCount,
                                 std::function<void()> callBack, CoinCredit credit) {
    const bool paid = credit == CoinCredit::AlreadyPaid;
    StandInCalls::Record("AnimMoveTool.ShowAnim_Coin " + std::to_string(addGoldCount) + (paid ? " paid" : ""));
    if (addGoldCount != 0 && !paid) GameUserData::instance().AddCoins(addGoldCount);
    if (callBack) ExtensionMethod::MyInvoke(GetCompent(showGo), kCoinFlightSeconds, std::move(callBack));
}

void AnimMoveTool::ShowAnim_Treasure(engine::SceneObject& showGo, engine::Transform* /*target*/, AnimType type,
                                     std::function<void()> callBack, int flyCount,
                                     engine::Transform* /*bornTransform*/) {
    StandInCalls::Record("AnimMoveTool.ShowAnim_Treasure " + std::to_string(static_cast<int>(type)) + " " +
                         std::to_string(flyCount));
    if (callBack) ExtensionMethod::MyInvoke(GetCompent(showGo), kIconFlightSeconds, std::move(callBack));
}

}  // namespace game

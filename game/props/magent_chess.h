#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/core/base_board_builder.h"
#include "game/core/chess_item.h"

namespace game {

// Added to the magnet when it reaches the middle of the board: pulls up to
// three complete pairs off the board onto its poles, one item every 0.1 s.
class MagentChess : public engine::Component {
public:
    static constexpr int kMaxPairs = 3;
    static constexpr double kItemInterval = 0.1;
    static constexpr double kLastWait = 0.3;
    static constexpr float kPullSeconds = 0.3f;
    static constexpr float kShrink = 0.3f;

    // Chooses the items and starts pulling them in; callBack runs after the last.
    void MagentItem(std::function<void()> callBack);
    engine::Routine Mangeing(std::vector<engine::Ref<ChessItem>> allChess, engine::Ref<BaseBoardBuilder> builder,
                             std::function<void()> callBack);

    // The board's complete pairs with the lowest ids, at most three, in id
    // order: never a kind one of whose items is in the tray.
    static std::vector<engine::Ref<ChessItem>> ChooseItems(const BaseBoardBuilder& builder, int amount);

private:
    void Pull(ChessItem& item, BaseBoardBuilder& builder);
};

}  // namespace game

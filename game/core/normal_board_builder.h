#pragma once

#include <vector>

#include "game/core/base_board_builder.h"

namespace game {

// The board of an ordinary level: pairs of the level's models scattered in
// two loose layers; the first level gets the fixed guided board instead.
class NormalBoardBuilder : public BaseBoardBuilder {
public:
    using BaseBoardBuilder::CreatChess;
    void CreatChess() override;
    void CheckWin() override;
    void CreatGuide() override;

    // The level's kinds: kind i is element i.
    std::vector<ChessTemplate> PickEnableChess() const;
    std::vector<ChessTemplate> GetRandomProp(int count) const;
    void GiveRandomPosition(std::vector<ChessItem*> AllItem, int fullCreatCount);
    static engine::Vec3 RandomPosition(int fullCreatCount, int i, int j);
    void ResetTheContent();
};

// The text-like limit: the first t text-like models met keep their places,
// later ones go to the back. The examined stretch shrinks by one for every
// text-like model met, so the last places before the moved ones are never
// examined (see docs/levels.md).
void LimitTextLike(std::vector<ChessTemplate>& list, int t);

}  // namespace game

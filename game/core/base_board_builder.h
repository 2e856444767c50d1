#pragma once

#include <vector>

#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "game/core/chess_item.h"
#include "game/data/game_progress_manager.h"

namespace game {

using ChessTemplate = const engine::SceneObject*;

// Creates a level's items under the board root and keeps the list of items
// on the board (not in the tray).
class BaseBoardBuilder : public engine::Component {
public:
    engine::Ref<engine::Transform> content;
    // Board items in creation order; items given back by the tray go last.
    std::vector<engine::Ref<ChessItem>> allChess;

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // From the first item made until every board item has come to rest, or
    // for kLongestDrop seconds of game time at most: the items have landed by
    // then, and the pile takes several seconds more to sleep while play goes on.
    bool Dropping() const { return dropping_; }
    static constexpr float kLongestDrop = 4.0f;

    virtual void AutoTip(int firstId, int collectionCount);
    virtual void CreatChess() {}
    virtual void CheckWin() {}
    virtual void RemoveChess(ChessItem& item);
    virtual void CreatGuide() {}

    // One instance of a model, ready for physics; the caller adds its item.
    engine::SceneObject& CreatChess(ChessTemplate templateObject);
    // The scale of an item's instance root on a board of this many pairs:
    // small boards show their few items larger, up to kLargestItemScale,
    // so that they cover about the same share of the floor as a full board's.
    static float ItemScaleFor(int pairs);
    static constexpr float kLargestItemScale = 1.875f;
    void CreatChessWithProgress(const std::vector<CacheChessData>& list);
    void CheckOutPlane();
    void CheckNearChess(engine::Vec3 point);
    void ResetAllChess();
    void Clear();
    void StopCreat() { StopAllRoutines(); }

private:
    bool AllAtRest() const;

    int homeSubscription_ = 0;
    bool dropping_ = false;
    float dropTime_ = 0;
};

}  // namespace game

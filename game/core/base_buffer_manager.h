#pragma once

#include <vector>

#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/core/chess_item.h"
#include "game/util/multicast.h"

namespace game {

// The two-slot tray: picked items fly into the next slot; two of one kind
// clear each other; an item of another kind sends the first one back.
class BaseBufferManager : public engine::Component {
public:
    engine::Ref<engine::Transform> content;  // slot 0 is at its world position
    static constexpr int breakCount = 2;
    static constexpr int maxCount = 2;
    static constexpr float leftEdge = 0.0f;
    static constexpr float chessW = 0.55f;
    static constexpr float m_RotateSpeed = 2.0f;
    // Raised when an item has gone back to the board: true when a second
    // item of another kind sent it back, false for the recall booster.
    static inline Multicast<bool> OnSentBack;
    std::vector<engine::Ref<ChessItem>> chessList;

    void OnUpdate() override;

    void AddChess(ChessItem& chess);
    void SendChessToIndex(ChessItem& chess, int index);
    void RefreshListPosition(int index, bool callBack);
    // After a restore: items already in their slots stay put, one saved on
    // its way to its slot flies on.
    void FlyRestoredToSlots();
    void RemoveFromList(std::vector<ChessItem*> items, engine::Vec3 pos);
    bool RecallOneChess();
    void ResetAllChess();
    void Clear() { chessList.clear(); }
    engine::Routine PlayJaggedAnima();

    virtual bool AutoTip();
    virtual void OutBufferBox();
    virtual void CheckBreak(int id);
    virtual engine::Routine PlayCollectItemSound();
    virtual void Break() {}

    engine::Vec3 SlotPosition(int k) const;
    int Count() const { return static_cast<int>(chessList.size()); }

private:
    void FlyToSlot(int k);
    void SendBack(ChessItem& item);
    void ClearStep(engine::Ref<ChessItem> item, int i, engine::Vec3 pos);
};

}  // namespace game

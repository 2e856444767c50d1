/*
 * Runs the tray as a chain of tweens. AddChess makes room and SendChessToIndex inserts the item,
 * then FlyToSlot moves its root and on landing calls CheckBreak. That takes a landed pair out
 * through RemoveFromList, and ClearStep plays its end. An item's isMoving flag marks a flight
 * under way and keeps it out of matching and recall. Items leaving unmatched go through SendBack,
 * which returns them to the board's list.
 */
#include "game/core/base_buffer_manager.h"

#include <algorithm>

#include "engine/math/quat.h"
#include "engine/scene/scene.h"
#include "engine/time/time_state.h"
#include "engine/tween/tweens.h"
#include "game/core/game_manager.h"
#include "game/core/game_play.h"
#include "game/services/audio_manager.h"

namespace game {

engine::Vec3 BaseBufferManager::SlotPosition(int k) const {
    engine::Vec3 root = content ? content->Position() : GetTransform().Position();
    // Slots run along world x: slot 1 lies 0.55 to the right of slot 0.
    return root + engine::Vec3{leftEdge + static_cast<float>(k) * chessW, 0, 0};
}

void BaseBufferManager::AddChess(ChessItem& chess) {
    if (chessList.size() == 1) {
        ChessItem* first = chessList.front().Get();
        // While the only tray item is still flying, the new pick is ignored and stays as it was.
        if (first && first->isMoving) return;
        // The event is raised after the recall, so listeners find the first item already out of
        // the tray.
        if (first && first->id != chess.id && RecallOneChess()) OnSentBack.Invoke(true);
    }
    // Count() is read after any recall: the newcomer gets slot 0 if the first item was sent back,
    // slot 1 if it joins one of its kind.
    SendChessToIndex(chess, Count());
}

void BaseBufferManager::SendChessToIndex(ChessItem& chess, int index) {
    // Comes before the flight: it takes the body off and brings the root to the item, so the
    // flight starts where the item lies.
    chess.Tobuffer();
    chessList.insert(chessList.begin() + std::clamp(index, 0, Count()), &chess);
    // Items from index on have shifted by one, so they all fly to their new slots.
    RefreshListPosition(index, false);
    AudioManager::PlaySound(CommonConfig::model.clickChess, 1);
    AudioManager::Vibrate(AudioManager::VibrationType::PlaceChess);
}

void BaseBufferManager::RefreshListPosition(int index, bool /*callBack*/) {
    for (int k = std::max(index, 0); k < Count(); ++k) FlyToSlot(k);
}

void BaseBufferManager::FlyRestoredToSlots() {
    constexpr float kInSlot = 1e-3f;
    for (int k = 0; k < Count(); ++k) {
        ChessItem* item = chessList[static_cast<std::size_t>(k)].Get();
        // Compares the root, not the item, because the root is what flights move.
        if (item && (item->Parent().Position() - SlotPosition(k)).Length() > kInSlot) FlyToSlot(k);
    }
}

void BaseBufferManager::FlyToSlot(int k) {
    engine::Ref<ChessItem> item = chessList[static_cast<std::size_t>(k)];
    if (!item) return;
    item->isMoving = true;
    // Tray and item can both be destroyed during the 0.3 s flight, so the callback holds Refs and
    // tests them.
    engine::Ref<BaseBufferManager> self = this;
    engine::Tweens::Move(item->Parent(), SlotPosition(k), 0.3f).OnComplete([self, item] {
        if (!self || !item) return;
        item->isMoving = false;
        // Checked at landing, so a pair clears when its second item arrives; the earlier one finds
        // no landed partner yet.
        self->CheckBreak(item->id);
    });
}

void BaseBufferManager::CheckBreak(int id) {
    // With fewer than two items this returns early and skips the win check below as well.
    if (Count() < breakCount) return;
    std::vector<ChessItem*> pair;
    for (const auto& slot : chessList) {
        ChessItem* item = slot.Get();
        if (!item || item->id != id || item->isMoving) continue;
        pair.push_back(item);
        if (static_cast<int>(pair.size()) == breakCount) {
            // Halfway between the two: for items in slots 0 and 1 that is 0.275 to the right of
            // slot 0.
            engine::Vec3 pos = (pair[0]->GetTransform().Position() + pair[1]->GetTransform().Position()) * 0.5f;
            RemoveFromList(pair, pos);
            RefreshListPosition(0, false);
            // The loop must end here, since RemoveFromList has erased from the list it walks.
            break;
        }
    }
    // The first two levels are won from the tray; later ones when the
    // pair's stars have landed.
    if (GameManager::Instance().maxLevelID <= 2) {
        if (BaseBoardBuilder* board = GamePlay::Instance().boardBuilder.Get()) board->CheckWin();
    }
}

void BaseBufferManager::RemoveFromList(std::vector<ChessItem*> items, engine::Vec3 pos) {
    StartRoutine(GamePlay::Instance().InsTheEffect(pos));
    for (std::size_t i = 0; i < items.size(); ++i) {
        ChessItem* item = items[i];
        // Leaves the list at once, so the slots are free for new picks while the clearing
        // animation still plays.
        std::erase_if(chessList, [item](const engine::Ref<ChessItem>& c) { return c.Get() == item; });
        ClearStep(item, static_cast<int>(i), pos);
    }
}

// Apart for 0.1 s, together in 0.12 s, shrunk away in 0.15 s.
void BaseBufferManager::ClearStep(engine::Ref<ChessItem> item, int i, engine::Vec3 pos) {
    engine::Ref<BaseBufferManager> self = this;
    // With the centre at x = 0.275, the first item goes to -0.325 and the second to 0.875.
    engine::Vec3 apart = pos + engine::Vec3{i == 0 ? -0.6f : 0.6f, 0, 0};
    engine::Tweens::Move(item->GetTransform(), apart, 0.1f).OnComplete([self, item, i, pos] {
        if (!self || !item) return;
        // Both items run this step, so the first one alone triggers what must happen once per
        // pair.
        if (i == 0) {
            self->StartRoutine(self->PlayJaggedAnima());
            self->Break();
            GamePlay::Instance().Break(pos, item->propType);
            AudioManager::PlaySound(CommonConfig::model.clearChess, 1);
            self->StartRoutine(self->PlayCollectItemSound());
        }
        // From here on the callbacks hold only the item, so the animation finishes even if the
        // tray is gone.
        engine::Tweens::Move(item->GetTransform(), pos, 0.12f).OnComplete([item, i] {
            if (!item) return;
            if (i == 0) AudioManager::Vibrate(AudioManager::VibrationType::ClearChess);
            engine::Tweens::Scale(item->GetTransform(), engine::Vec3{0, 0, 0}, 0.15f).OnComplete([item] {
                if (item) item->GetScene().Destroy(*item);
            });
        });
    });
}

engine::Routine BaseBufferManager::PlayJaggedAnima() {
    co_await engine::WaitSeconds(0.06);
    GamePlay::Instance().AnimaBufferJagged();
}

engine::Routine BaseBufferManager::PlayCollectItemSound() {
    GamePlay& play = GamePlay::Instance();
    // One sound for each combo step above the first: a comboRate of 4 plays three at pitch 1.15,
    // while a rate of 1 or no timer plays none.
    int n = play.gameTimer ? play.gameTimer->comboRate - 1 : 0;
    float pitch = 1.0f + 0.05f * static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        AudioManager::PlaySoundPitch(CommonConfig::model.collectionStarSound, pitch, 0.8f);
        // The gaps shorten as it goes, 0.1 s, 0.095 s, 0.09 s and so on, but never below 0.001 s.
        co_await engine::WaitSeconds(std::clamp(0.1f - 0.005f * static_cast<float>(i), 0.001f, 1.0f));
    }
}

// Does not touch chessList; the callers take the item out themselves.
void BaseBufferManager::SendBack(ChessItem& item) {
    if (item.statusType == ChessItem::StatusType::buffer) {
        item.statusType = ChessItem::StatusType::normal;
        item.FallDown();
    }
    // Added at the back, where the board's AutoTip starts its search.
    if (BaseBoardBuilder* board = GamePlay::Instance().boardBuilder.Get()) board->allChess.push_back(&item);
}

bool BaseBufferManager::RecallOneChess() {
    for (auto k = static_cast<std::ptrdiff_t>(chessList.size()) - 1; k >= 0; --k) {
        ChessItem* item = chessList[static_cast<std::size_t>(k)].Get();
        // Takes the last landed item; when all are still flying, nothing is recalled and the
        // result is false.
        if (!item || item->isMoving) continue;
        SendBack(*item);
        chessList.erase(chessList.begin() + k);
        return true;
    }
    return false;
}

void BaseBufferManager::ResetAllChess() {
    for (const auto& slot : chessList)
        if (ChessItem* item = slot.Get()) SendBack(*item);
    chessList.clear();
}

bool BaseBufferManager::AutoTip() {
    if (Count() > 2) return false;
    BaseBoardBuilder* board = GamePlay::Instance().boardBuilder.Get();
    if (!board) return false;
    if (chessList.empty()) {
        board->AutoTip(-1, 3);
        return true;
    }
    // Kinds in order of first appearance, with their counts.
    std::vector<std::pair<int, int>> counts;
    for (const auto& slot : chessList) {
        if (!slot) continue;
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == slot->id; });
        if (it == counts.end())
            counts.emplace_back(slot->id, 1);
        else
            ++it->second;
    }
    for (const auto& [kind, count] : counts) {
        // True only if the whole tray is of one kind. One item asks the board for 2 - 1 = 1 more;
        // two different kinds give counts of 1 against 2, so no tip. A dead entry still adds to
        // Count() and also prevents it.
        if (count >= Count()) {
            board->AutoTip(kind, 2 - count);
            return true;
        }
    }
    return false;
}

void BaseBufferManager::OutBufferBox() { GamePlay::Instance().OnGameOver(false); }

void BaseBufferManager::OnUpdate() {
    if (chessList.empty() || !chessList.front()) return;
    engine::Transform& first = chessList.front()->Parent();
    float degrees = m_RotateSpeed * engine::GameTime().DeltaTime();
    // Turns about the root's own up axis, so the tilt given by Tobuffer is kept while it spins, at
    // 2 degrees a second.
    first.SetRotation(engine::Quat::AngleAxis(degrees, first.Up()) * first.Rotation());
    // The others copy the first root's rotation, so all tray items turn in step.
    for (std::size_t k = 1; k < chessList.size(); ++k)
        if (chessList[k]) chessList[k]->Parent().SetRotation(first.Rotation());
}

}  // namespace game

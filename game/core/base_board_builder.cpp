/*
 * Turns model templates into physics items under content and tracks them in allChess until they
 * are picked. CreatChess builds the instance and restarts the drop clock, and OnUpdate ends the
 * drop once the pile sleeps or time runs out. CreatChessWithProgress rebuilds a saved game through
 * the same CreatChess, sorting each item into this list or the tray's. Taps (CheckNearChess) and
 * tips (AutoTip) both hand their items to GamePlay::AddChess.
 */
#include "game/core/base_board_builder.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/layer_mask.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/time/time_state.h"
#include "game/core/game_manager.h"
#include "game/core/game_play.h"
#include "game/props/prop_manager.h"
#include "game/ui/home_ui.h"
#include "game/util/ex_debug.h"

namespace game {

void BaseBoardBuilder::OnStart() {
    // The callback captures this, so the id is kept for OnDestroy to remove it before the
    // component is gone.
    homeSubscription_ = HomeUI::OnGomeHome.Add([this] { StopCreat(); });
}

void BaseBoardBuilder::OnDestroy() { HomeUI::OnGomeHome.Remove(homeSubscription_); }

void BaseBoardBuilder::OnUpdate() {
    if (!dropping_) return;
    dropTime_ += engine::GameTime().DeltaTime();
    if (dropTime_ >= kLongestDrop || AllAtRest()) dropping_ = false;
}

bool BaseBoardBuilder::AllAtRest() const {
    for (const auto& item : allChess) {
        // A dead entry or an item without a body counts as at rest, and so does an empty list.
        const engine::Rigidbody* body = item ? item->GetComponent<engine::Rigidbody>() : nullptr;
        if (body && !body->IsSleeping()) return false;
    }
    return true;
}

float BaseBoardBuilder::ItemScaleFor(int pairs) {
    // From 18 pairs on, items cover the floor well at their own size.
    constexpr float kFullBoardPairs = 18;
    if (pairs <= 0) return 1;
    // On a grid of sixteenths: fewer rounding steps in the scaled hulls, which
    // the desktop and web builds' physics must follow bit for bit.
    const float scale = std::round(std::sqrt(kFullBoardPairs / static_cast<float>(pairs)) * 16) / 16;
    // 4 pairs give 2.125, held to 1.875; 32 pairs give 0.75, raised to 1. Both limits lie on the
    // grid of sixteenths themselves.
    return std::clamp(scale, 1.0f, kLargestItemScale);
}

engine::SceneObject& BaseBoardBuilder::CreatChess(ChessTemplate templateObject) {
    engine::SceneObject& instance = GetScene().Instantiate(*templateObject, content.Get());
    // Every item made restarts the clock, so kLongestDrop counts from the latest one.
    dropping_ = true;
    dropTime_ = 0;
    const float board = ItemScaleFor(GamePlay::Instance().levelData.amount);
    // A root that carries the mesh itself is left alone: the ChessItem will sit on it and drive
    // that same scale towards originScale.
    if (instance.GetComponent<engine::MeshRenderer>() == nullptr) instance.GetTransform().SetLocalScale({board, board, board});
    auto* renderer = instance.GetComponentInChildren<engine::MeshRenderer>(true);
    engine::SceneObject& obj = renderer ? renderer->GetObject() : instance;
    obj.SetLayer(ChessItem::kBoardLayer);
    if (auto* collider = obj.GetComponentInChildren<engine::MeshCollider>(true)) collider->SetConvex(true);
    obj.AddComponent<engine::Rigidbody>().SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    return obj;
}

void BaseBoardBuilder::CreatChessWithProgress(const std::vector<CacheChessData>& list) {
    GameManager& manager = GameManager::Instance();
    PropManager& props = PropManager::Instance();
    for (const CacheChessData& record : list) {
        ChessTemplate templateObject = props.CheckIsProp(record.templateName);
        if (!templateObject) {
            int index = manager.GetModelIndex(record.templateName);
            // A name that is neither a prop nor a model is skipped, and the rest of the save still
            // loads.
            if (index < 0) continue;
            templateObject = manager.chessModels[static_cast<std::size_t>(index)];
        }
        engine::SceneObject& obj = CreatChess(templateObject);
        auto& item = obj.AddComponent<ChessItem>();
        // Set before SetupCache, which for a tray record starts a scale tween on this transform.
        obj.GetTransform().SetLocalScale(item.originScale);
        item.SetupCache(record);
        props.CheckAndSetProp(item);
        // Tray records go straight into the list, without AddChess and its sound or send-back;
        // their order in the save becomes their slot order.
        if (record.isBuffer)
            GamePlay::Instance().bufferManager->chessList.push_back(&item);
        else
            allChess.push_back(&item);
    }
    if (BaseBufferManager* tray = GamePlay::Instance().bufferManager.Get()) tray->FlyRestoredToSlots();
}

void BaseBoardBuilder::RemoveChess(ChessItem& item) {
    // Matches by address, so other items of the same kind stay.
    std::erase_if(allChess, [&item](const engine::Ref<ChessItem>& c) { return c.Get() == &item; });
}

void BaseBoardBuilder::CheckOutPlane() {
    for (const auto& item : allChess)
        if (item && item->GetTransform().Position().y < -5.0f) item->FixPos();
}

void BaseBoardBuilder::CheckNearChess(engine::Vec3 point) {
    float r = 0.15f;
    std::vector<engine::Collider*> hits;
    std::uint32_t mask = engine::LayerMask::GetMask({"Chess"});
    do {
        hits = engine::Physics::OverlapSphere(point, r, mask);
        r -= 0.05f;
    } while (r > 0 && hits.size() > 1);
    if (hits.size() != 1) return;
    engine::SceneObject& hit = hits.front()->GetObject();
    ExDebug::Debug("near:" + hit.Name(), Tags::Null);
    if (auto* item = hit.GetComponent<ChessItem>()) GamePlay::Instance().AddChess(*item);
}

void BaseBoardBuilder::AutoTip(int firstId, int collectionCount) {
    if (allChess.empty()) return;
    // A negative id asks for the kind of the last item in the list.
    if (firstId < 0) firstId = allChess.back()->id;
    int count = 0;
    // Walks from the back, so an item taken off during AddChess does not shift those still to be
    // visited.
    for (auto i = static_cast<std::ptrdiff_t>(allChess.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<std::ptrdiff_t>(allChess.size())) continue;  // the list shrank under us
        ChessItem* item = allChess[static_cast<std::size_t>(i)].Get();
        if (!item || item->id != firstId) continue;
        GamePlay::Instance().AddChess(*item);
        if (++count == collectionCount) break;
    }
}

// The board's own list: an item sits on a child of its instance, never on a
// direct child of the board root.
void BaseBoardBuilder::ResetAllChess() {
    for (const auto& item : allChess) {
        if (item && item->isTouch) {
            // OnUpdate then eases the item back to originScale, starting from zero progress.
            item->isTouch = false;
            item->scalePercent = 0;
        }
    }
}

void BaseBoardBuilder::Clear() {
    if (content) {
        // Works on a copy of the child list, as destroying children may change the original. Tray
        // items go too: Tobuffer moves their root but leaves it under content. The tray's own list
        // is emptied by its Clear.
        std::vector<engine::Transform*> children = content->Children();
        for (engine::Transform* child : children) GetScene().Destroy(child->GetObject());
    }
    allChess.clear();
}

}  // namespace game

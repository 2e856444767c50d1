/*
 * Pulls matching pairs off the board and onto the magnet. MagentItem has ChooseItems pick the
 * pairs and starts the Mangeing routine, which passes the items to Pull one by one, then runs the
 * callback and the win check. The board and items are held as Refs, because either may disappear
 * between two waits.
 */
#include "game/props/magent_chess.h"

#include <algorithm>
#include <map>

#include "engine/physics/collider.h"
#include "engine/random/game_random.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "game/core/game_play.h"

namespace game {

std::vector<engine::Ref<ChessItem>> MagentChess::ChooseItems(const BaseBoardBuilder& builder, int amount) {
    std::map<int, std::vector<engine::Ref<ChessItem>>> byId;
    for (int id = 0; id < 3 * amount; ++id) byId[id];
    for (const auto& item : builder.allChess)
        if (item) byId[item->id].push_back(item);
    std::vector<engine::Ref<ChessItem>> chosen;
    int pairs = 0;
    for (const auto& [id, items] : byId) {
        if (pairs == kMaxPairs) break;
        // Needs exactly two items of an id on the board; a kind with a single item left is passed
        // over. The map is sorted by id, so the lowest ids win.
        if (items.size() != 2) continue;
        chosen.insert(chosen.end(), items.begin(), items.end());
        ++pairs;
    }
    return chosen;
}

void MagentChess::MagentItem(std::function<void()> callBack) {
    BaseBoardBuilder* builder = GetScene().FindObjectOfType<BaseBoardBuilder>();
    std::vector<engine::Ref<ChessItem>> items;
    // Without a builder the list stays empty, but the routine still starts, so the callback is not
    // lost.
    if (builder) items = ChooseItems(*builder, GamePlay::Instance().levelData.amount);
    StartRoutine(Mangeing(std::move(items), builder, std::move(callBack)));
}

void MagentChess::Pull(ChessItem& item, BaseBoardBuilder& builder) {
    builder.RemoveChess(item);
    if (auto* collider = item.GetComponent<engine::Collider>()) collider->SetEnabled(false);
    if (auto* body = item.GetComponent<engine::Rigidbody>()) body->SetKinematic(true);
    item.ToMangent();
    engine::Transform& t = item.GetTransform();
    // Stops the item's earlier tweens and has to precede the two started below, or it would end
    // those as well.
    engine::Tweens::Kill(item.GetObject());
    engine::Tweens::Scale(t, t.LocalScale() * kShrink, kPullSeconds);
    const char* pole = engine::GameRandom().IntRange(0, 2) == 1 ? "Left" : "Right";
    // Parenting comes before the move, so local zero means the centre of the chosen pole.
    if (engine::Transform* holder = GetTransform().Find(pole)) t.SetParent(holder, true);
    engine::Tweens::LocalMove(t, {0, 0, 0}, kPullSeconds).SetEase(engine::Ease::OutQuad);
}

engine::Routine MagentChess::Mangeing(std::vector<engine::Ref<ChessItem>> allChess,
                                      engine::Ref<BaseBoardBuilder> builder, std::function<void()> callBack) {
    for (const engine::Ref<ChessItem>& item : allChess) {
        if (item && builder) Pull(*item, *builder);
        co_await engine::WaitSeconds(kItemInterval);
    }
    // Together with the interval after the last item this makes 0.4 s, enough for its 0.3 s pull
    // to finish before the callback. Six items take 0.9 s in all.
    co_await engine::WaitSeconds(kLastWait);
    if (callBack) callBack();
    if (builder) builder->CheckWin();
}

}  // namespace game

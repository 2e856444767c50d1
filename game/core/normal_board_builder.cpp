/*
 * Builds a level's board as pairs of items that share an id. CreatChess drives it: ResetTheContent
 * centres the play area, PickEnableChess orders the candidate kinds, two items are spawned per
 * kind, and GiveRandomPosition deals them out in two passes. Only the first levelData.amount kinds
 * are built, so a kind's place in the list decides whether it appears. allChess collects the
 * spawned items, and CheckWin takes an empty list as a win. A maxLevelID of 1 gets CreatGuide's
 * fixed layout instead.
 */
#include "game/core/normal_board_builder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/log.h"
#include "engine/random/game_random.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/core/game_plane.h"
#include "game/core/game_play.h"
#include "game/core/model_name.h"
#include "game/data/game_user_data.h"
#include "game/data/global_config.h"
#include "game/props/prop_manager.h"
#include "game/util/common_util.h"
#include "game/util/ex_debug.h"
#include "game/util/game_config_key.h"

namespace game {

// With t = 1, N1 A N2 B C becomes N1 A B C N2: N2 is the second text-like name and goes to the
// back, idx stays at 2 to look at B, and the bound has dropped to 3, so the loop stops before C.
// Moved models lie beyond the bound and are not met again.
void LimitTextLike(std::vector<ChessTemplate>& list, int t) {
    int c = 0;
    std::size_t idx = 0;
    while (idx < list.size() - static_cast<std::size_t>(c)) {
        if (IsTextLike(list[idx]->Name())) {
            ++c;
            if (c > t) {
                ChessTemplate moved = list[idx];
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(idx));
                list.push_back(moved);
                continue;  // the next model has moved into idx
            }
        }
        ++idx;
    }
}

std::vector<ChessTemplate> NormalBoardBuilder::PickEnableChess() const {
    GameManager& manager = GameManager::Instance();
    const auto& models = manager.chessModels;
    int m = static_cast<int>(models.size());
    int u = GameUserData::instance().data.unlockChess;
    int n = u;
    // With u = 30 past the threshold and m = 50, n is 22: models 0 to 21 are shuffled and 22 to 29
    // go in front. m - 8 caps n when u exceeds the number of models; n turns negative when m is
    // below 8.
    if (u > GameConfigKey::UnlockChessCount) n = std::min(u - 8, m - 8);
    std::vector<ChessTemplate> list;
    for (int k = 0; k < n && k < m; ++k) list.push_back(models[static_cast<std::size_t>(k)]);
    CommonUtil::Shuffle(list);
    // The newest models (only when n was lowered) lead, newest first.
    for (int k = std::max(n, 0); k < u && k < m; ++k) list.insert(list.begin(), models[static_cast<std::size_t>(k)]);
    // Runs after the newest models are in front, so they count towards the limit too, but before
    // the props go in.
    LimitTextLike(list, manager.maxLevelID == 2 ? 0 : 5);
    if (manager.maxLevelID > 3 && GlobalConfig::GetGameConfig().has_special_item) {
        float r = engine::GameRandom().Value();
        if (r >= 0.30f) {
            // r from 0.30 up to 0.35 asks for three props, up to 0.45 for two, and from there on
            // for one; GetRandomProp may return fewer.
            int count = r < 0.35f ? 3 : r < 0.45f ? 2 : 1;
            std::vector<ChessTemplate> props = GetRandomProp(count);
            list.insert(list.begin(), props.begin(), props.end());
        }
    }
    return list;
}

std::vector<ChessTemplate> NormalBoardBuilder::GetRandomProp(int count) const {
    const PropManager& props = PropManager::Instance();
    std::vector<ChessTemplate> all;
    for (const auto& [prop, type] : props.bindTypeDic) all.push_back(prop);
    CommonUtil::Shuffle(all);
    std::vector<ChessTemplate> taken;
    for (int i = 0; i < count && i < static_cast<int>(all.size()); ++i) {
        ChessTemplate prop = all[static_cast<std::size_t>(i)];
        // A dropped treasure still uses up its turn, so the result can be shorter than count.
        if (prop == props.treasureTemplate && engine::GameRandom().Value() > 0.2f) continue;
        taken.push_back(prop);
    }
    return taken;
}

void NormalBoardBuilder::CreatChess() {
    GamePlay& play = GamePlay::Instance();
    int amount = play.levelData.amount;
    if (GameManager::Instance().maxLevelID == 1) {
        CreatGuide();
        return;
    }
    // Must come before GiveRandomPosition, which adds content's position to each spot.
    ResetTheContent();
    std::vector<ChessTemplate> kinds = PickEnableChess();
    if (amount > static_cast<int>(kinds.size())) {
        // More kinds asked for than there are: build what there is.
        engine::Log::Error("level " + std::to_string(GameManager::Instance().maxLevelID) + " asks for " +
                           std::to_string(amount) + " kinds but only " + std::to_string(kinds.size()) +
                           " are offered; building " + std::to_string(kinds.size()));
        amount = static_cast<int>(kinds.size());
    }
    // A negative amount would become a huge size in the reserve below.
    amount = std::max(amount, 0);
    const PropManager& props = PropManager::Instance();
    std::vector<ChessItem*> pool;
    pool.reserve(static_cast<std::size_t>(amount) * 2);
    for (int i = 0; i < amount; ++i) {
        for (int twice = 0; twice < 2; ++twice) {
            engine::SceneObject& obj = CreatChess(kinds[static_cast<std::size_t>(i)]);
            auto& item = obj.AddComponent<ChessItem>();
            item.id = i;
            obj.GetTransform().SetLocalScale(item.originScale);
            obj.GetTransform().SetRotation(engine::GameRandom().Rotation());
            props.CheckAndSetProp(item);
            allChess.push_back(&item);
            pool.push_back(&item);
        }
    }
    GiveRandomPosition(std::move(pool), amount);
}

void NormalBoardBuilder::GiveRandomPosition(std::vector<ChessItem*> AllItem, int fullCreatCount) {
    engine::Vec3 origin = content ? content->Position() : engine::Vec3{};
    // Each pass draws from one mixed pool, so the two items of a pair may land in the same pass.
    for (int j = 0; j < 2; ++j) {
        int placed = 0;
        while (placed < fullCreatCount && !AllItem.empty()) {
            int pick = engine::GameRandom().IntRange(0, static_cast<int>(AllItem.size()));
            ChessItem* item = AllItem[static_cast<std::size_t>(pick)];
            AllItem.erase(AllItem.begin() + pick);
            item->SetPos(origin + RandomPosition(fullCreatCount, placed, j));
            ++placed;
        }
    }
}

// x stays within about -1.35 to 1.35 and z within -2 to 2 for any count, as s grows with it. With
// fullCreatCount = 10, s is 1.667 and w is 4.5; i = 4, j = 0 gives x = 2.5 / s - 1.35 = 0.15 and z
// = 12 / w / s - 2 = -0.4. The count must be above zero, or s is zero and the divisions fail.
engine::Vec3 NormalBoardBuilder::RandomPosition(int fullCreatCount, int i, int j) {
    float s = std::sqrt(static_cast<float>(3 * fullCreatCount) / 10.8f);
    float w = s * -1.35f * -2.0f;
    float x = std::fmod(static_cast<float>(i + j + 3), w) / s - 1.35f;
    float y = engine::GameRandom().FloatRange(0.5f, 2.0f);
    float z = (static_cast<float>(3 * i + j) / w) / s - 2.0f;
    return {x, y, z};
}

void NormalBoardBuilder::ResetTheContent() {
    GamePlane* plane = GetScene().FindObjectOfType<GamePlane>();
    if (!plane || !content || !plane->HasWalls()) return;
    engine::Vec3 left = plane->leftWall->GetTransform().Position();
    engine::Vec3 right = plane->rightWall->GetTransform().Position();
    engine::Vec3 top = plane->topWall->GetTransform().Position();
    engine::Vec3 bottom = plane->bottomWall->GetTransform().Position();
    content->SetPosition({0.5f * (left.x + right.x), 1, 0.5f * (top.z + bottom.z)});
    ExDebug::Debug("重置了content位置！", Tags::KeepDrop);
}

void NormalBoardBuilder::CreatGuide() {
    static constexpr int kGuideIds[6] = {1, 2, 1, 2, 0, 0};
    const auto& guides = GameManager::Instance().guideModels;
    float x = GetTransform().Position().x;
    for (int i = 0; i < 6; ++i) {
        int id = kGuideIds[i];
        // Each id appears twice in the table, so a missing model drops a whole pair and leaves no
        // single item.
        if (id >= static_cast<int>(guides.size())) continue;
        engine::SceneObject& obj = CreatChess(guides[static_cast<std::size_t>(id)]);
        auto& item = obj.AddComponent<ChessItem>();
        item.id = id;
        obj.GetTransform().SetLocalScale(item.originScale);
        // Two columns by three rows: i = 3 lands at x - 0.65 and z = 0. Only x depends on the
        // builder's own position.
        item.SetPos({x + 0.65f - 1.3f * static_cast<float>(i % 2), 1, 1.3f - 1.3f * static_cast<float>(i / 2)});
        allChess.push_back(&item);
    }
}

void NormalBoardBuilder::CheckWin() {
    if (allChess.empty())
        GamePlay::Instance().OnGameOver(true);
    else
        CheckOutPlane();
}

}  // namespace game

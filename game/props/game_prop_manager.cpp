/*
 * Carries out the effect of a cleared prop. ShowProp picks the case: freeze and added time travel
 * with a header icon and take effect on its arrival, stars and treasure hand their reward to a
 * RewardIconFlight, and reshuffle and magnet go straight to GamePlay. The flights are
 * asynchronous, so their callbacks look up GamePlay or GameUserData when they run instead of
 * holding pointers to them. The win check follows at once and does not wait for an icon to land.
 */
#include "game/props/game_prop_manager.h"

#include <string>

#include "engine/random/game_random.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/game_play.h"
#include "game/data/coins_manager.h"
#include "game/data/game_user_data.h"
#include "game/props/reward_icon_flight.h"

namespace game {

void GamePropManager::OnStart() {
    if (coinsBar) {
        coinsBarOriginX = coinsBar->GetTransform().LocalPosition().x;
        coinsBar->SetActive(true);
        int coins = CoinsManager::Instance().currentCoins;
        if (auto* text = coinsBar->GetComponentInChildren<engine::Text>(true)) text->text = std::to_string(coins);
    }
    // The header icons start hidden; FlyHeaderIcon shows the one it needs and hides it again after
    // its fade.
    if (biuObj)
        for (engine::Transform* child : biuObj->GetTransform().Children()) child->GetObject().SetActive(false);
}

void GamePropManager::ShowProp(PropType propType, engine::Vec3 pos) {
    GamePlay& play = GamePlay::Instance();
    switch (propType) {
        case PropType::None: return;
        case PropType::Freeze:
            FlyHeaderIcon("BiuFreeze", headBgImgT.Get(), pos, [] { GamePlay::Instance().Freeze(); });
            break;
        case PropType::AddTime:
            FlyHeaderIcon("BiuTime", headTimeT.Get(), pos, [] { GamePlay::Instance().AddPlayTime(kAddedSeconds); });
            break;
        case PropType::Star: {
            // The amount is drawn at launch and captured by value, so it is settled before the
            // icon lands: 10 to 20 stars, both ends included.
            int stars = engine::GameRandom().IntRangeInclusive(kMinStars, kMaxStars);
            FlyReward(starIconSprite, starT.Get(), pos, [stars] {
                if (GamePlayUI* hud = GamePlay::Instance().gamePlayUI.Get()) hud->PropChangeStarText(stars);
            });
            break;
        }
        case PropType::Reset: play.ChangePositionWithBoom(); break;
        case PropType::Treasure: ShowTreasure(pos, engine::GameRandom().Value()); break;
        case PropType::Magnet: play.ShowMagent(); break;
    }
    // Reached by each case except None, which has returned above.
    if (play.boardBuilder) play.boardBuilder->CheckWin();
}

void GamePropManager::ShowTreasure(engine::Vec3 pos, float draw) {
    if (draw > 0.5f) {
        FlyReward(freezeIconSprite, freezeBtn ? &freezeBtn->GetTransform() : nullptr, pos,
                  [] { GameUserData::instance().AddFreezeCount(1); });
    } else {
        FlyReward(tipIconSprite, tipBtn ? &tipBtn->GetTransform() : nullptr, pos,
                  [] { GameUserData::instance().AddTipCount(1); });
    }
}

void GamePropManager::FlyHeaderIcon(const char* iconName, engine::Transform* target, engine::Vec3 pos,
                                    std::function<void()> onArrive) {
    engine::Transform* iconT = biuObj ? biuObj->GetTransform().Find(iconName) : nullptr;
    if (!iconT || !target) {
        onArrive();  // the effect does not depend on the icon
        return;
    }
    // The callbacks below run long after this call has returned, so they hold Refs and test them
    // before touching the icon or its image.
    engine::Ref<engine::SceneObject> icon = &iconT->GetObject();
    icon->SetActive(true);
    engine::Transform& holder = biuObj->GetTransform();
    // The shared parent is what moves, not the icon. It starts from a local position, while the
    // goal is the target's world position.
    holder.SetLocalPosition(pos);
    engine::Tweens::Move(holder, target->Position(), kHeaderFlight)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([icon, onArrive = std::move(onArrive)] {
            // Runs ahead of the image check, so the effect still happens if the icon has gone
            // during the flight.
            onArrive();
            engine::Image* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
            if (!image) return;
            engine::Ref<engine::Image> faded = image;
            engine::UiTweens::Fade(*image, 0, kHeaderFade).OnComplete([icon, faded] {
                if (icon) icon->SetActive(false);
                // The fade leaves the image at alpha 0. Without this reset the next flight of the
                // same icon would be invisible.
                if (faded) faded->color = engine::Color::White();
            });
        });
}

void GamePropManager::FlyReward(const std::shared_ptr<engine::Sprite>& icon, engine::Transform* target,
                                engine::Vec3 pos, std::function<void()> reward) {
    if (!coinsTemplate) return;
    engine::SceneObject& flyer = GetScene().Instantiate(*coinsTemplate, &GetTransform());
    if (auto* image = flyer.GetComponentInChildren<engine::Image>(true)) image->sprite = icon;
    RewardIconFlight::Start(flyer, target, pos, std::move(reward));
}

}  // namespace game

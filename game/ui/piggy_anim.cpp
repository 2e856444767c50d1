/*
 * Init decides once whether the bank has room, credits the win's share straight away and queues
 * every coin with the path it will fly. Move then launches the queue at a fixed interval, and the
 * shown counter catches up with the credited amount as the coins land. After the last flight it
 * runs the stored close action and asks the popup manager to close the popup. The coin callbacks
 * check their references, since the popup or a coin may be gone before a tween ends.
 */
#include "game/ui/piggy_anim.h"

#include <string>

#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "game/core/game_manager.h"
#include "game/data/coins_manager.h"
#include "game/data/level_reward.h"
#include "game/services/audio_manager.h"
#include "game/services/common_config.h"
#include "game/ui/laid_out_position.h"
#include "game/ui/pop_up_manager.h"
#include "game/util/extension_method.h"
#include "game/util/game_config_key.h"

namespace game {

namespace {

constexpr float kSoundVolume = 0.4f;
// Each sound is heard as its coin reaches the pig.
constexpr float kIntoPigSound = Piggy_Anim::succeedMoveTime - Piggy_Anim::insTimer;
// 0.7 - 0.08 = 0.62 s after the launch; it times both the sound and the pig's twitch for a coin
// that flies past.
constexpr float kPastPigSound = Piggy_Anim::succeedMoveTime - 0.08f;
constexpr float kTwitchScale = 1.03f;
constexpr float kTwitchSeconds = 0.08f;

// Up and back take 0.08 s each, 0.16 s together, which fits into the 0.2 s between two coins, so
// one twitch is over before the next is due. The second tween returns to scale 1, whatever scale
// the pig had before.
void Twitch(engine::Transform* pig) {
    if (!pig) return;
    engine::Ref<engine::Transform> held = pig;
    engine::Tweens::Scale(*pig, kTwitchScale, kTwitchSeconds).OnComplete([held] {
        if (held) engine::Tweens::Scale(*held, 1.0f, kTwitchSeconds);
    });
}

}  // namespace

void Piggy_Anim::Init(int /*Count*/) {
    // The queue entries below copy the path points, so the curves have to exist before it is
    // filled.
    CreatePath();
    if (lightImage)
        engine::Tweens::LocalRotate(lightImage->GetTransform(), {0, 0, 180}, 3)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
    CoinsManager& bank = CoinsManager::Instance();
    // Taken before the claim, so the counter starts from the old total. From 100, ten landings of
    // 5 bring it to 150, matching a credit of 50; reading it after the claim would count the share
    // twice on the screen.
    coinsCount = bank.piggyBankCount;
    const bool room = coinsCount < GameConfigKey::PiggyBankMaxCoins;
    if (room) {
        if (coinsText) coinsText->text = std::to_string(coinsCount);
        // The win's share, kept with the won level until now: a kill on the
        // way here loses none of it.
        LevelReward::ClaimPiggyBank(GameConfigKey::PiggyBankEachLevel);
    } else if (coinsText) {
        coinsText->text = "Full";
        ExtensionMethod::Text_ChangeLanguage(*coinsText);
    }
    // All the coins are created now and wait at the holder's origin until Move sends them off.
    for (int i = 0, n = room ? kSucceedCoins : kDefeatCoins; i < n; ++i)
        coinsQueue.push({&InsTemplate(), room ? succeedPath.pathPoints : defeatPath.pathPoints, room});
    StartRoutine(Move());
}

void Piggy_Anim::CreatePath() {
    std::vector<engine::Vec3> past, into;
    for (const engine::Ref<engine::Transform>& waypoint : waypoints)
        if (waypoint) past.push_back(LaidOutPosition(*waypoint));
    defeatPath.DeletePath();
    defeatPath.CreateCurve(past);
    // The limit is on the index, not on the points collected: an empty entry among the first four
    // shortens this curve and is not replaced by the fifth.
    for (std::size_t i = 0; i < waypoints.size() && i < 4; ++i)
        if (waypoints[i]) into.push_back(LaidOutPosition(*waypoints[i]));
    succeedPath.DeletePath();
    succeedPath.CreateCurve(into);
}

engine::SceneObject& Piggy_Anim::InsTemplate() {
    engine::SceneObject& coin = GetScene().Instantiate(*coinsTemplate, coinsHolder.Get());
    // It draws as part of this popup's canvas, not as a canvas of its own.
    if (auto* canvas = coin.GetComponent<engine::Canvas>()) GetScene().DestroyImmediate(*canvas);
    engine::Transform& t = coin.GetTransform();
    t.SetLocalScale({0.8f, 0.8f, 0.8f});
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalEulerAngles({0, 0, 0});
    // Activated last, so that a copy of an inactive template first appears already scaled and
    // centred on its holder.
    coin.SetActive(true);
    return coin;
}

engine::Routine Piggy_Anim::Move() {
    bool wentPast = false;
    engine::Ref<Piggy_Anim> self = this;
    while (!coinsQueue.empty()) {
        Coins next = std::move(coinsQueue.front());
        coinsQueue.pop();
        engine::Ref<engine::SceneObject> coin = next.coins;
        // A coin that was destroyed while waiting is skipped without using up a launch interval.
        if (!coin) continue;
        if (next.isSucceed) {
            AudioManager::PlaySoundDelay(CommonConfig::model.collectPiggyBankCoins, kIntoPigSound, kSoundVolume);
            engine::Tweens::Path(coin->GetTransform(), next.paths, succeedMoveTime, engine::PathType::Linear, 10)
                .OnComplete([self, coin] {
                    if (self) {
                        self->coinsCount += kCoinWorth;
                        if (self->coinsText) self->coinsText->text = std::to_string(self->coinsCount);
                        self->PigScale();
                    }
                    // Outside the check on the popup, so the coin is removed even when the popup
                    // went first.
                    if (coin) coin->GetScene().Destroy(*coin);
                });
        } else {
            AudioManager::PlaySoundDelay(CommonConfig::model.collectPiggyBankFull, kPastPigSound, kSoundVolume);
            // This twitch runs on a timer because the coin passes the pig in mid-flight; the
            // tween's completion comes only at 2 s.
            engine::InvokeAfter(*this, kPastPigSound, [self] {
                if (self) self->PigScale();
            });
            engine::Tweens::Path(coin->GetTransform(), next.paths, defeatMoveTime, engine::PathType::Linear, 10)
                .OnComplete([coin] {
                    if (coin) coin->GetScene().Destroy(*coin);
                });
            wentPast = true;
        }
        co_await engine::WaitSeconds(insTimer);
    }
    // The loop has already waited 0.2 s after the last launch. Ten coins take 10 * 0.2 + 0.7 + 0.2
    // = 2.9 s to the close, with the last landing at about 2.5 s; seven passing coins take 7 * 0.2
    // + 2.0 + 0.2 = 3.6 s.
    co_await engine::WaitSeconds(wentPast ? defeatMoveTime : succeedMoveTime);
    co_await engine::WaitSeconds(insTimer);
    if (OnCloseAction) {
        // The action is static, so it is taken out and cleared before it runs: it fires once, and
        // a new action that it sets itself is not wiped afterwards.
        std::function<void()> action = std::move(OnCloseAction);
        OnCloseAction = nullptr;
        action();
    }
    if (PopUpManager* popups = GameManager::Instance().popUpManager.Get()) popups->ClosePiggy_Anim();
}

void Piggy_Anim::PigScale() {
    Twitch(pigIcon2.Get());
    Twitch(pigIcon.Get());
}

}  // namespace game

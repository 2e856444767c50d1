// The magnet's flight: in from beyond the left wall to the middle, where it
// gathers up to three pairs, and out past the right wall with them. Taps and
// the clock are off throughout.
#include "engine/math/quat.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "game/core/game_play.h"
#include "game/core/ray_cast.h"
#include "game/props/magent_chess.h"
#include "game/props/prop_manager.h"
#include "game/util/ex_debug.h"

namespace game {

namespace {

constexpr float kFlightSeconds = 0.8f;
constexpr float kMagnetScale = 1.8f;
constexpr engine::Vec3 kMagnetEuler{15, 0, 180};
constexpr engine::Vec3 kStartOffset{-1, 4.5f, 0};
constexpr engine::Vec3 kExitOffset{1, 4.5f, 0};

}  // namespace

void GamePlay::ShowMagent() {
    ExDebug::Debug("Magnet: flying in", Tags::Null);
    const engine::SceneObject* magnetTemplate = PropManager::Instance().magnetTemplate;
    // These checks stand before DoBeforeMagent, so a level lacking the template or a side wall
    // returns with taps and clock untouched.
    if (!magnetTemplate || !gamePlane || !gamePlane->leftWall || !gamePlane->rightWall) return;
    engine::Vec3 start = gamePlane->leftWall->GetTransform().Position() + kStartOffset;
    engine::Vec3 exit = gamePlane->rightWall->GetTransform().Position() + kExitOffset;
    engine::SceneObject& magnet = GetScene().Instantiate(*magnetTemplate);
    engine::Transform& t = magnet.GetTransform();
    t.SetPosition(start);
    t.SetLocalRotation(engine::Quat::Euler(kMagnetEuler));
    t.SetLocalScale({kMagnetScale, kMagnetScale, kMagnetScale});
    DoBeforeMagent();
    // The callbacks run later, so they hold Refs and test them before use.
    engine::Ref<engine::SceneObject> held = &magnet;
    engine::Ref<GamePlay> self = this;
    // The x offsets cancel in the midpoint: walls at x -3 and 3 give start -4, exit 4 and a stop
    // at 0, 4.5 above the walls' mean height.
    engine::Tweens::Move(t, (start + exit) * 0.5f, kFlightSeconds)
        .SetEase(engine::Ease::InOutBack)
        .OnComplete([held, self, exit] {
            if (!held) return;
            // The exit flight starts from MagentItem's callback, not on a timer.
            held->AddComponent<MagentChess>().MagentItem([held, self, exit] {
                if (!held) return;
                engine::Tweens::Move(held->GetTransform(), exit, kFlightSeconds)
                    .SetEase(engine::Ease::InOutBack)
                    .OnComplete([held, self] {
                        // Play resumes before the magnet is tested, so this step restores taps and
                        // clock even if the magnet is already gone.
                        if (self) self->DoAfterMagent();
                        if (held) held->GetScene().Destroy(*held);
                    });
            });
        });
}

// RayCast::isCanClick is static, so it applies to every RayCast. Both switches are plain flags,
// not counters: one DoAfterMagent undoes several calls of this.
void GamePlay::DoBeforeMagent() {
    RayCast::isCanClick = false;
    if (auto* timer = GetScene().FindObjectOfType<GameTimerManager>()) timer->isTimePause = true;
}

void GamePlay::DoAfterMagent() {
    RayCast::isCanClick = true;
    if (auto* timer = GetScene().FindObjectOfType<GameTimerManager>()) timer->isTimePause = false;
}

}  // namespace game

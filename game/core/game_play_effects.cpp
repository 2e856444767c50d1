// The level controller's shared effects: the reset prop's jump and shuffle,
// the tray's jaws, the clear effect and the UI pop.
#include "engine/physics/collider.h"
#include "engine/random/game_random.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "game/core/game_play.h"
#include "game/util/extension_method.h"

namespace game {

// The shuffle reads the items' places half a second after the kick, so they trade the spots they
// have flown to, not those they lay in.
void GamePlay::ChangePositionWithBoom() {
    ExplodTheItems();
    ExtensionMethod::MyInvoke(*this, 0.5f, [this] { ChangeAllItemPosition(); });
}

void GamePlay::ExplodTheItems() {
    engine::Random& random = engine::GameRandom();
    for (ChessItem* item : GetScene().FindObjectsOfType<ChessItem>()) {
        auto* body = item->GetComponent<engine::Rigidbody>();
        if (!body) continue;  // tray items stay
        // Whole speeds, sideways -6 to 5 and upwards 14 to 19.
        float x = static_cast<float>(random.IntRange(-6, 6));
        float y = static_cast<float>(random.IntRange(14, 20));
        float z = static_cast<float>(random.IntRange(-6, 6));
        body->AddForce({x, y, z}, engine::ForceMode::VelocityChange);
    }
}

// Both lists grow together and each drawn place is erased, so no place is used twice and the range
// is never empty: three items draw from 3, 2 and 1 places. An item may draw its own.
void GamePlay::ChangeAllItemPosition() {
    std::vector<ChessItem*> board;
    std::vector<engine::Vec3> places;
    for (ChessItem* item : GetScene().FindObjectsOfType<ChessItem>()) {
        if (item->statusType == ChessItem::StatusType::buffer) continue;
        board.push_back(item);
        places.push_back(item->GetTransform().Position());
    }
    // Every board item glides to another's place: a random permutation.
    for (ChessItem* item : board) {
        int pick = engine::GameRandom().IntRange(0, static_cast<int>(places.size()));
        engine::Ref<engine::Collider> collider = item->GetComponent<engine::Collider>();
        // With its collider off, an item can glide through the others. The Ref is tested at the
        // end because the item may be destroyed during the glide.
        if (collider) collider->SetEnabled(false);
        engine::Tweens::Move(item->GetTransform(), places[static_cast<std::size_t>(pick)], 1.0f)
            .OnComplete([collider] {
                if (collider) collider->SetEnabled(true);
            });
        places.erase(places.begin() + pick);
    }
}

// Ends at scale 1 on each axis, whatever the object's scale was before.
void GamePlay::CommonShakeObj(engine::SceneObject& obj) {
    engine::Transform& t = obj.GetTransform();
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(t, engine::Vec3{1.1f, 1.15f, 0}, 0.2f))
        .Append(engine::Tweens::Scale(t, engine::Vec3{1, 1, 1}, 0.1f));
}

// isJaggedAnima makes AddChess ignore picks until the jaws are back. Without jaw objects a timer
// holds it for the same 0.6 seconds.
void GamePlay::AnimaBufferJagged() {
    isJaggedAnima = true;
    engine::SceneObject* left = bufferJaggedL.Get();
    engine::SceneObject* right = bufferJaggedR.Get();
    if (!left || !right) {
        engine::InvokeAfter(*this, 0.6, [this] { isJaggedAnima = false; });
        return;
    }
    // Both x targets are absolute, so repeated runs do not make the jaws drift; y and z stay as
    // they are at the start.
    auto jaw = [](engine::Transform& t, float outX, float restX) {
        engine::Vec3 p = t.LocalPosition();
        return engine::Tweens::NewSequence()
            .Append(engine::Tweens::LocalMove(t, {outX, p.y, p.z}, 0.3f))
            .Append(engine::Tweens::LocalMove(t, {restX, p.y, p.z}, 0.3f));
    };
    engine::Ref<GamePlay> self = this;
    // One jaw is enough to clear the flag, as both take 0.3 + 0.3 seconds.
    jaw(left->GetTransform(), -1.95f, -0.64f).OnComplete([self] {
        if (self) self->isJaggedAnima = false;
    });
    jaw(right->GetTransform(), 1.95f, 0.64f);
}

// pos is taken by value, so it outlives the caller's variable across the wait. After the wait the
// controller is fetched through Instance() and not through this.
engine::Routine GamePlay::InsTheEffect(engine::Vec3 pos) {
    co_await engine::WaitSeconds(0.18);
    GamePlay& play = GamePlay::Instance();
    if (play.gamePlayUI) play.gamePlayUI->ShowParticleSystem(play.BoomParticle, pos);
}

}  // namespace game

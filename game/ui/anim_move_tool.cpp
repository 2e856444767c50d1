/*
 * Flies reward icons from a start point to a counter. The static entry points find or add the tool
 * on a screen object and start a routine on it; the routine spawns icons at random intervals,
 * leaves their motion to tweens, waits, then calls back. Coin flights share needAddCount as the
 * sum still owed: landing icons take single coins from it, the routine pays the remainder, and
 * closing the screen pays whatever is left, so each payer must lower the count by what it pays.
 */
#include "game/ui/anim_move_tool.h"

#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/game_user_data.h"
#include "game/ui/laid_out_position.h"
#include "game/ui/widget_tweens.h"
#include "game/util/extension_method.h"
#include "game/util/prefab_resources.h"

namespace game {

namespace {

constexpr float kCoinGrowSeconds = 0.3f;
constexpr float kIconGrowSeconds = 0.5f;
constexpr float kIconFadeAt = 1.48f;
constexpr float kIconFadeSeconds = 0.02f;
constexpr float kCoinCallbackSeconds = 0.5f;
constexpr engine::Color kTipAmount{253 / 255.0f, 226 / 255.0f, 83 / 255.0f, 1};
constexpr engine::Color kFreezeAmount{96 / 255.0f, 212 / 255.0f, 243 / 255.0f, 1};

// The icon may already have gone with its screen when the tween ends, so the reference is tested
// first.
void DestroyLater(engine::Ref<engine::SceneObject> icon) {
    if (icon) icon->GetScene().Destroy(*icon);
}

}  // namespace

float AnimMoveTool::FinalScale(AnimType type) { return type == AnimType::LevelPass ? 1.0f : 1.5f; }

// The pointer refers to a constant, so callers may keep it; PlayAnim_Treasure takes null to mean
// that no amount is shown.
const engine::Color* AnimMoveTool::AmountColor(AnimType type) {
    switch (type) {
        case AnimType::Tip: return &kTipAmount;
        case AnimType::Freeze: return &kFreezeAmount;
        case AnimType::Star:
        case AnimType::LevelPass: break;
    }
    return nullptr;
}

std::string AnimMoveTool::IconResource(AnimType type) {
    switch (type) {
        case AnimType::Star: return "StarTemplate";
        case AnimType::LevelPass: return "LevelPassTemplate";
        case AnimType::Tip: return "TipTemplate";
        case AnimType::Freeze: return "FreezeTemplate";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "StarTemplate";
}

// Reusing the tool matters for coins: overlapping flights on one screen then add to and draw from
// the same needAddCount.
AnimMoveTool& AnimMoveTool::GetCompent(engine::SceneObject& showGo) {
    if (auto* tool = showGo.GetComponent<AnimMoveTool>()) return *tool;
    return showGo.AddComponent<AnimMoveTool>();
}

void AnimMoveTool::ShowAnim_Coin(engine::SceneObject& showGo, engine::Transform* target, engine::Transform* bornTransform,
                                 int addGoldCount, std::function<void()> callBack, CoinCredit credit) {
    GetCompent(showGo).PreparePlayAnim_Coins(target, bornTransform, addGoldCount, std::move(callBack), credit);
}

void AnimMoveTool::ShowAnim_Treasure(engine::SceneObject& showGo, engine::Transform* target, AnimType type,
                                     std::function<void()> callBack, int flyCount, engine::Transform* bornTransform) {
    GetCompent(showGo).PreparePlayAnim_Treasure(target, type, std::move(callBack), flyCount, bornTransform);
}

void AnimMoveTool::PreparePlayAnim_Coins(engine::Transform* target, engine::Transform* bornTransform, int addGoldCount,
                                         std::function<void()> callBack, CoinCredit credit) {
    StartRoutine(PlayAnim_Coins(target, bornTransform, addGoldCount, std::move(callBack), credit));
}

void AnimMoveTool::PreparePlayAnim_Treasure(engine::Transform* target, AnimType type, std::function<void()> callBack,
                                            int flyCount, engine::Transform* bornTransform) {
    StartRoutine(PlayAnim_Treasure(target, type, std::move(callBack), flyCount, bornTransform));
}

void AnimMoveTool::AddOneCoin() {
    // There can be more icons than coins. With 2 coins owed and four icons, the first two landings
    // pay and the other two stop here. Flights already paid for also end here when nothing else is
    // owed.
    if (needAddCount <= 0) return;
    needAddCount -= 1;
    GameUserData::instance().AddCoins(1);
}

void AnimMoveTool::CreditOwed() {
    if (needAddCount == 0) return;
    const int owed = needAddCount;
    // Cleared before paying, so when OnDestroy follows OnDisable the second call finds nothing
    // owed.
    needAddCount = 0;
    GameUserData::instance().AddCoins(owed);
}

engine::SceneObject& AnimMoveTool::NewIcon(const engine::SceneObject& prefab, engine::Transform* born, float x) {
    LayOut(born ? *born : GetTransform());  // a flight may start before the screen's first frame
    engine::SceneObject& icon = GetScene().Instantiate(prefab, &GetTransform());
    engine::Transform& t = icon.GetTransform();
    if (born) t.SetParent(born, true);
    // The local pose is set after the parent is final, because these values are relative to it.
    // Scale 0 lets the callers' scale tween grow the icon from nothing, and it is activated only
    // once posed.
    t.SetLocalRotation(engine::Quat::Identity());
    t.SetLocalScale({0, 0, 0});
    t.SetLocalPosition({x, 0, 0});
    icon.SetActive(true);
    return icon;
}

void AnimMoveTool::ShowAmount(const std::string& text, engine::Transform* born) {
    engine::SceneObject* prefab = PrefabResources::Load("MedalText");
    if (!prefab) return;
    engine::SceneObject& amount = NewIcon(*prefab, born, 0);
    if (auto* label = amount.GetComponent<engine::Text>()) label->text = text;
}

// A lone icon starts exactly at the start point; several are scattered sideways so they don't
// overlap completely.
float AnimMoveTool::IconOffset(int flyCount) {
    return flyCount == 1 ? 0.0f : static_cast<float>(random_.IntRange(-90, 10));
}

// The transforms are held as references, not raw pointers, because the routine outlives the call
// that started it and either may be destroyed between two icons.
engine::Routine AnimMoveTool::PlayAnim_Coins(engine::Ref<engine::Transform> target, engine::Ref<engine::Transform> born,
                                             int addGoldCount, std::function<void()> callBack, CoinCredit credit) {
    // The whole amount is owed from the start, so closing the screen at any moment of the flight
    // still pays it. With AlreadyPaid nothing is added, and the same steps below credit nothing
    // for this flight.
    if (credit == CoinCredit::OnArrival) needAddCount += addGoldCount;
    engine::SceneObject* prefab = PrefabResources::Load("CoinTemplate");
    engine::Ref<AnimMoveTool> self = this;
    for (int i = 0; i < kCoinIcons; ++i) {
        // Without the template no icon flies, but the waits, the payment and the callback still
        // happen.
        if (prefab) {
            engine::SceneObject& coin = NewIcon(*prefab, born.Get(), static_cast<float>(random_.IntRange(-90, 10)));
            engine::Transform& t = coin.GetTransform();
            engine::Ref<engine::SceneObject> held = &coin;
            // The target's position is read as each icon leaves and isn't followed afterwards.
            // With no target the icon stays where it is for the flight's length, and still pays
            // its coin at the end.
            engine::Tweens::Move(t, target ? LaidOutPosition(*target) : t.Position(), kCoinFlightSeconds)
                .SetEase(engine::Ease::InBack)
                .OnComplete([self, held] {
                    if (self) self->AddOneCoin();
                    DestroyLater(held);
                });
            engine::Tweens::Scale(t, 1.0f, kCoinGrowSeconds).SetEase(engine::Ease::OutBack);
        }
        co_await engine::WaitSeconds(random_.FloatRange(0.05f, 0.12f));
    }
    if (addGoldCount != 0) ShowAmount("+ " + std::to_string(addGoldCount), born.Get());
    // Longer than the 1.2 s flight, so the icons have landed before the remainder is paid: of 10
    // coins, four arrive singly and 6 are paid here. If a second flight has begun meanwhile, its
    // coins are paid here too, and its own icons then find the count at zero.
    co_await engine::WaitSeconds(kCoinCreditSeconds);
    GameUserData::instance().AddCoins(needAddCount);
    needAddCount = 0;
    co_await engine::WaitSeconds(kCoinCallbackSeconds);
    if (callBack) callBack();
}

engine::Routine AnimMoveTool::PlayAnim_Treasure(engine::Ref<engine::Transform> target, AnimType type,
                                                std::function<void()> callBack, int flyCount,
                                                engine::Ref<engine::Transform> born) {
    engine::SceneObject* prefab = PrefabResources::Load(IconResource(type));
    // With no template or a count of zero the loop is skipped, yet the callback still comes after
    // the final wait.
    for (int i = 0; prefab && i < flyCount; ++i) {
        engine::SceneObject& icon = NewIcon(*prefab, born.Get(), IconOffset(flyCount));
        engine::Transform& t = icon.GetTransform();
        engine::Ref<engine::SceneObject> held = &icon;
        engine::Sequence flight = engine::Tweens::NewSequence();
        flight.Append(engine::Tweens::Move(t, target ? LaidOutPosition(*target) : t.Position(), kIconFlightSeconds)
                          .SetEase(engine::Ease::InBack))
            .AppendCallback([held] { DestroyLater(held); });
        // Inserted at a fixed time in the sequence, alongside the move: 1.48 + 0.02 = 1.5 s, so
        // the icon turns transparent just as it lands and the callback above removes it.
        if (auto* image = icon.GetComponentInChildren<engine::Image>())
            flight.Insert(kIconFadeAt, DoFade(*image, 0, kIconFadeSeconds));
        engine::Tweens::Scale(t, FinalScale(type), kIconGrowSeconds).SetEase(engine::Ease::OutBack);
        co_await engine::WaitSeconds(random_.FloatRange(0.05f, 0.15f));
    }
    if (const engine::Color* color = AmountColor(type); color && flyCount != 0)
        ShowAmount(ExtensionMethod::ChangeColor("+ " + std::to_string(flyCount), *color), born.Get());
    // Counted from the pause after the last icon, so the callback comes 1.55 to 1.65 s after that
    // icon left, once it has landed.
    co_await engine::WaitSeconds(kIconFlightSeconds);
    if (callBack) callBack();
}

}  // namespace game

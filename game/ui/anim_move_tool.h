#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/color.h"
#include "engine/random/random.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace game {

// Reward icons flying from a screen's start point to a counter, with the
// amount floating up where they start. Coin flights credit the coins as
// they arrive: one per icon, the rest 1.4 s in; coins still owed when the
// screen closes are credited then. One tool per screen object serves every
// flight started on it.
class AnimMoveTool : public engine::Component {
public:
    enum class AnimType : std::int32_t { Star = 0, LevelPass = 1, Tip = 2, Freeze = 3 };

    static constexpr int kCoinIcons = 4;
    static constexpr float kCoinFlightSeconds = 1.2f;
    static constexpr float kCoinCreditSeconds = 1.4f;  // after the last icon left
    static constexpr float kIconFlightSeconds = 1.5f;

    std::int32_t needAddCount = 0;

    // Who credits a coin flight's coins: the flight as they arrive, or the
    // caller beforehand. A chest pays its coins in the claim's own commit,
    // so that a kill during the flight loses none; its flight only shows them.
    enum class CoinCredit { OnArrival, AlreadyPaid };

    // The size an icon of the type grows to, and the colour of its amount
    // (none: the type shows no amount).
    static float FinalScale(AnimType type);
    static const engine::Color* AmountColor(AnimType type);
    // "StarTemplate", "LevelPassTemplate" ...
    static std::string IconResource(AnimType type);

    static AnimMoveTool& GetCompent(engine::SceneObject& showGo);
    static void ShowAnim_Coin(engine::SceneObject& showGo, engine::Transform* target, engine::Transform* bornTransform,
                              int addGoldCount, std::function<void()> callBack,
                              CoinCredit credit = CoinCredit::OnArrival);
    static void ShowAnim_Treasure(engine::SceneObject& showGo, engine::Transform* target, AnimType type,
                                  std::function<void()> callBack, int flyCount, engine::Transform* bornTransform);
    void PreparePlayAnim_Coins(engine::Transform* target, engine::Transform* bornTransform, int addGoldCount,
                               std::function<void()> callBack, CoinCredit credit = CoinCredit::OnArrival);
    void PreparePlayAnim_Treasure(engine::Transform* target, AnimType type, std::function<void()> callBack,
                                  int flyCount, engine::Transform* bornTransform);
    void AddOneCoin();

    void OnDisable() override { CreditOwed(); }
    void OnDestroy() override { CreditOwed(); }

private:
    engine::Routine PlayAnim_Coins(engine::Ref<engine::Transform> target, engine::Ref<engine::Transform> born,
                                   int addGoldCount, std::function<void()> callBack, CoinCredit credit);
    engine::Routine PlayAnim_Treasure(engine::Ref<engine::Transform> target, AnimType type,
                                      std::function<void()> callBack, int flyCount,
                                      engine::Ref<engine::Transform> born);
    // An instance of the template under this screen, moved under born when
    // there is one, at scale 0 and this local x.
    engine::SceneObject& NewIcon(const engine::SceneObject& prefab, engine::Transform* born, float x);
    void ShowAmount(const std::string& text, engine::Transform* born);
    float IconOffset(int flyCount);
    void CreditOwed();

    // Where icons scatter and when they leave: a stream of the tool's own,
    // so decoration never shifts the game's random choices.
    engine::Random random_{0x616e696d};
};

}  // namespace game

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/sprite.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/sequence.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/util/multicast.h"
#include "game/util/singleton.h"

namespace game {

// The home screen: the next level, the breathing play button, coins, the two
// chests with their bars, the piggy-bank indicator and the way to settings,
// shop and leaderboard. It also keeps the chest thresholds, since it is the
// screen that shows both chests.
class HomeUI : public Singleton<HomeUI> {
public:
    enum class TreasureType : std::int32_t { Level = 0, Star = 1 };

    static constexpr std::string_view levelKey = "CanPick-Level";
    static constexpr std::string_view starKey = "CanPick-Star";
    static constexpr std::string_view firstLevelTreasureKey = "isFirstCanOpenLevelTreasure";
    static constexpr std::string_view firstStarTreasureKey = "isFirstCanOpenStarTreasure";
    static constexpr std::int32_t kLevelsPerChest = 5;
    static constexpr std::int32_t kStarsPerChest = 500;

    // Raised when the player has arrived home from a level.
    static inline Multicast<> OnGomeHome;

    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Transform> playButtonAnimTransform;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Image> levelProgress;
    engine::Ref<engine::Image> starProgress;
    engine::Ref<engine::Text> levelChestText;
    engine::Ref<engine::Text> starChestText;
    engine::Ref<engine::Button> redTreasureButton;
    engine::Ref<engine::Button> purpleTreasureButton;
    engine::Ref<engine::Button> settingButton;
    engine::Ref<engine::Button> shopButton;
    engine::Ref<engine::Button> leaderBoardButton;
    engine::Ref<engine::Image> piggyImage;
    engine::Ref<engine::SceneObject> piggyFull;
    std::shared_ptr<engine::Sprite> PiggyCommonSprite;
    std::shared_ptr<engine::Sprite> PiggyFullSprite;
    engine::Ref<engine::Transform> coinsMoveTarget;
    engine::Ref<engine::Transform> coinAnimBorn;

    std::int32_t canPickLevel = kLevelsPerChest;
    std::int32_t canPickStar = kStarsPerChest;

    engine::Sequence playButtonQueue;
    engine::Sequence Red;
    engine::Sequence Purple;
    std::function<void()> OnEnableAction;
    bool isDisable = false;

    // The chest rules.
    bool CanPickLevelTreasure() const;
    bool CanPickStarTreasure() const;
    void OpenLevelTreasure();
    void OpenStarTreasure();

    // The screen.
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    void RefreshLevelBox();
    void RefreshStarBox();
    void ShowOpenTreasureAnimation(TreasureType treasureType);
    void OnFirstOpenTreasure(TreasureType treasureType);
    void MakeRedTreasureShake();
    void MakePurpleTreasureShake();
    void StopLevelTreasureShake();
    void StopStarTreasureShake();
    static engine::Sequence GetSlowGOTweenAnim(engine::Transform& t);
    void OnCoinsChange(int coins);

    void PressPlay();
    void OnSettingClick();
    void OnRedTreasureClick();
    void OnPurpleTreasureClick();
    void OnShopClick();
    void OnLeaderboardClick();

    void RefreshPiggyFull();
    // A claimed chest's rewards, all credited at once (inside the claim's
    // commit); then the coins and boosters fly in.
    void AddFlyItem(int coin, int idea, int freeze);

    void OnGoHome();
    void DestoryAllChess();

private:
    // "7/10" and "120/500".
    std::string LevelChestLabel() const;
    static std::string StarChestLabel();
    void StartChestBreathing(engine::Sequence& breath, engine::Sequence& otherChest, engine::Button* chest);
    void StopChestBreathing(engine::Sequence& breath, engine::Button* chest);

    int coinsSubscription_ = 0;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/vec.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/props/prop_type.h"
#include "game/ui/banner_room.h"
#include "game/ui/play_particle.h"
#include "game/ui/prop_btn_list.h"

namespace game {

// The level screen's overlay: the header with the level title, the clock and
// the level's star counter, the booster bar, the pause button and the
// tutorial hand; and the reward animations of a level: stars flying from
// every cleared pair to the counter, and at a win the remaining time turning
// into stars before the level-end sequence.
class GamePlayUI : public engine::Component {
public:
    engine::Ref<engine::SceneObject> head;
    engine::Ref<engine::SceneObject> headTime;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> starText;
    engine::Ref<engine::SceneObject> helpHead;
    engine::Ref<PlayParticle> playParticle;
    engine::Ref<PropBtnList> btnList1;        // the booster bar of this screen
    engine::Ref<PropBtnList> currentBtnList;  // the bar in use
    engine::Ref<engine::RectTransform> bufferUI;  // the 3D tray sits over it
    engine::Ref<BannerRoom> bannerRoom;           // keeps the banner off the bar and the tray
    engine::Ref<engine::Transform> starT;         // where flying stars land
    engine::Ref<engine::Transform> clockT;        // where time stars leave
    engine::Ref<engine::Image> starImage;
    std::shared_ptr<engine::Sprite> starSprite;
    std::shared_ptr<engine::Sprite> coinsSprite;
    const engine::SceneObject* starTemplate = nullptr;
    std::int32_t starCount = 0;  // the level's stars so far
    std::int32_t totalStar = 0;  // stars at the win, time stars included
    // The game manager's cameras, set by the scene builder: the level canvas
    // is created before the manager. An overlay canvas needs no UI camera.
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<engine::Camera> gameCamera;
    std::int32_t animID = 0;       // clears shown in this screen's life
    std::int32_t lastAnimID = -1;  // the clear that emptied the board
    static inline float leaveTime = 0;  // seconds left at the last win

    // Hands the bar's combo widget to the level timer.
    void OnCreate() override;
    void RefreshUI();
    void ProgressStar(std::int32_t starNum);
    void Play();
    void Close();
    void SetWall();
    void BreakAnima(engine::Vec3 pos, PropType propType);
    void BreakProp();
    // World point → local point of the rectangle (z 0), through the play
    // camera's screen; false when the point is behind the camera or the
    // rectangle has no area.
    bool World2UI(engine::RectTransform& rect, engine::Vec3 pos, engine::Vec3& local) const;
    engine::Routine CollectStarAnima(engine::Vec3 pos, std::int32_t clearID);
    void GameSuccess();
    // The stars a level won now is worth: its own and, from level 3 on, the
    // time stars the clock still holds.
    std::int32_t WonLevelStars() const;
    engine::Routine CollectTimeStar(int timeStar);
    void GoToNextLevel();
    engine::Routine GotoNextLevel2();
    void ShowUnlockImmediately();
    void ShowSuccessView();
    void HelpHandAnima(engine::Vec3 pos);
    // Moves the shown hand over a world point, its pulse going on.
    void FollowHelpHand(engine::Vec3 pos);
    void DisHelpHandAnima();
    void PressPause();
    void PropChangeStarText(int AddCount);
    void ChangeStarText(int count, float dealy);
    void ShowParticleSystem(const engine::SceneObject* particle, engine::Vec3 pos);

    // Seconds between two combo stars of one clear: 0.2 × 0.8^(min(n, 16) − 1).
    static float StarInterval(int stars);

private:
    engine::RectTransform* OwnRect();
    engine::SceneObject* NewStar(engine::Vec3 localPos);
    engine::Color titleEffect_{0, 0, 0, 0.5f};  // the title's own shadow colour
};

}  // namespace game

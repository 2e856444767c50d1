/*
 * Opens and closes popups over a level in play and checks which are open, where the one cover
 * shared by the scale popups lies and how opaque it is. Show and close calls return before their
 * animations have run, so the tests step time with Seconds or Frames before they look at the
 * result. A scale popup has the cover directly behind it and stops the countdown, while fade
 * popups hold no cover and wait for one another. Toasts are kept in a list of their own.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/props/game_timer_manager.h"
#include "game/ui/level_fail.h"
#include "tests/game/scene/game_fixture.h"

namespace game::testing {
namespace {

// The popup layer of the real scene, in a level being played.
class PopUpManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Launch(4);
        StartLevel();
        Settle();
    }
    engine::SceneObject& Cover() { return *Popups().cover; }
    float CoverAlpha() { return Cover().GetComponent<engine::Image>()->color.a; }
    // A lower index lies further behind: the tests expect the cover at the index of its popup
    // minus one.
    int Index(const engine::SceneObject& o) { return o.GetTransform().SiblingIndex(); }
    // A template of the scene with no contents, under a name of its own.
    engine::SceneObject& Template(const char* name) {
        engine::SceneObject& view = world->engine.GetScene().CreateTemplateOf<engine::RectTransform>(name);
        view.AddComponent<engine::CanvasGroup>();
        return view;
    }
};

TEST_F(PopUpManagerTest, TheCoverStaysBehindTheFailedPopupAfterTheNoCoverClose) {
    Popups().ShowLevelTimeOut();
    Seconds(0.5);
    ASSERT_TRUE(Cover().ActiveSelf());
    // The opacity at rest is the manager's own value. It must be above zero, or the comparisons
    // below would also pass for a cover nobody can see.
    const float origin = Popups().coverOriginAlpha;
    EXPECT_GT(origin, 0);
    EXPECT_FLOAT_EQ(CoverAlpha(), origin);
    // No time is stepped between this close and the next opening, so the cover has to pass
    // straight from one popup to the other without starting a fade.
    Popups().CloseLevelTimeOutNoCover();
    Popups().ShowLevelFailed();
    for (int i = 0; i < 30; ++i) {  // never fading, at any frame
        Frames(1);
        EXPECT_FLOAT_EQ(CoverAlpha(), origin);
    }
    engine::SceneObject* failed = OpenPopup("LevelFailed");
    ASSERT_TRUE(failed);
    EXPECT_FALSE(OpenPopup("LevelTimeOut"));
    EXPECT_TRUE(Cover().ActiveSelf());
    EXPECT_EQ(Index(Cover()), Index(*failed) - 1);
}

TEST_F(PopUpManagerTest, ClosingOneOfTwoScalePopupsMovesTheCoverBehindTheOther) {
    Popups().ShowGamePause();
    Popups().ShowLevelTimeOut();
    Seconds(0.5);
    engine::SceneObject* pause = OpenPopup("GamePause");
    engine::SceneObject* timeOut = OpenPopup("LevelTimeOut");
    ASSERT_TRUE(pause && timeOut);
    // With two scale popups open the single cover belongs to the newer one, so the pause lies
    // behind it.
    EXPECT_EQ(Index(Cover()), Index(*timeOut) - 1);
    Popups().CloseLevelTimeOut();
    // Checked before any time is stepped: the cover moves when the close is called, not when its
    // animation ends.
    EXPECT_EQ(Index(Cover()), Index(*pause) - 1);
    Seconds(0.5);
    EXPECT_FALSE(OpenPopup("LevelTimeOut"));
    EXPECT_TRUE(Cover().ActiveSelf());
    EXPECT_FLOAT_EQ(CoverAlpha(), Popups().coverOriginAlpha);
    Popups().CloseGamePause();
    Seconds(0.5);
    // The cover goes only with the last scale popup.
    EXPECT_FALSE(Cover().ActiveSelf());
    EXPECT_TRUE(Popups().currentPopList.empty());
}

// The pause closed a moment before the last second runs out: the time-out
// popup opens while the cover is fading out, and keeps it.
TEST_F(PopUpManagerTest, APopupOpenedWhileTheCoverFadesOutKeepsItsCover) {
    TapWidget(Play().gamePlayUI->head->GetTransform().Find("Row/Pause")->GetObject());
    Seconds(0.3);
    engine::SceneObject* pause = OpenPopup("GamePause");
    ASSERT_TRUE(pause);
    // One second left with 0.9 of it run: another 0.1 s ends the level, which falls inside the 0.1
    // s stepped after the close button is tapped.
    Timer().leftTime = 1;
    Timer().time = 0.9f;  // the clock goes on as the pause starts closing
    TapWidget(pause->GetComponent<LevelPause>()->closeButton->GetObject());
    Seconds(0.1);
    engine::SceneObject* timeOut = OpenPopup("LevelTimeOut");
    ASSERT_TRUE(timeOut);
    // Elsewhere the cover is gone 0.5 s after a close, so a fade-out left over from the pause
    // would have hidden it by now.
    Seconds(0.5);
    EXPECT_TRUE(Cover().ActiveSelf());
    EXPECT_FLOAT_EQ(CoverAlpha(), Popups().coverOriginAlpha);
    EXPECT_EQ(Index(Cover()), Index(*timeOut) - 1);
}

TEST_F(PopUpManagerTest, AFadePopupOverAScalePopupHoldsNoCover) {
    Popups().ShowGamePause();
    Seconds(0.5);
    Popups().ShowShop();
    Seconds(0.6);
    engine::SceneObject* shop = OpenPopup("Shop");
    ASSERT_TRUE(shop);
    EXPECT_FLOAT_EQ(shop->GetComponent<engine::CanvasGroup>()->alpha, 1);
    // The pause closes beneath the open shop. The cover must go although a popup is still on
    // screen, since a fade popup does not hold it.
    Popups().CloseGamePause();
    Seconds(0.5);
    EXPECT_FALSE(Cover().ActiveSelf());
    EXPECT_TRUE(OpenPopup("Shop"));
    // A second close while the first fade-out runs changes nothing more.
    Popups().CloseShop();
    Frames(2);
    Popups().CloseShop();
    Seconds(0.5);
    EXPECT_TRUE(Popups().currentPopList.empty());
}

TEST_F(PopUpManagerTest, AQueuedPopupWaitsForTheCloseAnimationOfTheOneOnScreen) {
    engine::SceneObject& daily = Template("DailyRewardUI");
    engine::SceneObject& notice = Template("ActivityNotice");
    engine::SceneObject* first = Popups().ShowFade(&daily);
    // The second call returns its popup at once, but inactive, because the first is still on
    // screen.
    engine::SceneObject* second = Popups().ShowFade(&notice);
    ASSERT_TRUE(first && second);
    engine::Ref<engine::SceneObject> waiting = second;
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_FALSE(waiting->ActiveSelf());
    Seconds(0.6);
    Popups().CloseFade(&daily);
    Seconds(0.1);  // the close animation runs
    EXPECT_FALSE(waiting->ActiveSelf());
    // Now 0.3 s after the close: the first popup's animation is over and the waiting one is
    // activated without a further call.
    Seconds(0.2);
    EXPECT_TRUE(waiting->ActiveSelf());
    EXPECT_EQ(Popups().structs.size(), 1u);
}

TEST_F(PopUpManagerTest, ThreeToastsStackAt110And220AboveTheNewest) {
    ToastManager& toasts = *Popups().toastManager;
    for (const char* line : {"Loading ads...", "Loading ads...", "Loading ads..."}) {
        Popups().ShowToast(line);
        // The toasts start two frames apart, so the older ones are pushed up while still moving.
        // The 0.4 s after the loop lets them reach their places.
        Frames(2);
    }
    Seconds(0.4);
    ASSERT_EQ(toasts.toasts.size(), 3u);
    // The list runs from oldest to newest: the last entry rests at 0, and each older one lies 110
    // higher, so the first is at 2 x 110 = 220.
    EXPECT_NEAR(toasts.toasts[2]->GetTransform().LocalPosition().y, 0, 0.01);
    EXPECT_NEAR(toasts.toasts[1]->GetTransform().LocalPosition().y, 110, 0.01);
    EXPECT_NEAR(toasts.toasts[0]->GetTransform().LocalPosition().y, 220, 0.01);
    EXPECT_EQ(toasts.toasts[2]->GetTransform().FindChild("Text")->GetObject().GetComponent<engine::Text>()->text,
              "Loading ads...");
    Seconds(2.0);  // 2.3 s in all
    for (const auto& toast : toasts.toasts) EXPECT_FALSE(toast);
    // An expired toast leaves an empty reference behind. The entries are not removed, so the size
    // is still 3.
    EXPECT_EQ(toasts.toasts.size(), 3u);
}

TEST_F(PopUpManagerTest, APopupOpensAndClosesWhileTheTimeScaleIsZero) {
    // Scaled time stands still at 0, so the popup and cover animations can finish only if they run
    // on unscaled time.
    world->engine.Time().SetTimeScale(0);
    Popups().ShowLevelFailed();
    Seconds(0.3);
    engine::SceneObject* failed = OpenPopup("LevelFailed");
    ASSERT_TRUE(failed);
    EXPECT_FLOAT_EQ(failed->GetTransform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(failed->GetComponent<engine::CanvasGroup>()->alpha, 1);
    EXPECT_FLOAT_EQ(CoverAlpha(), Popups().coverOriginAlpha);
    // The reference turns empty when the object is destroyed, so it can still be asked after the
    // close, when the plain pointer may no longer be used.
    engine::Ref<engine::SceneObject> alive = failed;
    Popups().CloseLevelFailed();
    Seconds(0.5);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(Cover().ActiveSelf());
    world->engine.Time().SetTimeScale(1);
}

TEST_F(PopUpManagerTest, TheCountdownStandsStillWhileAScalePopupIsOpen) {
    const int before = Timer().leftTime;
    Popups().ShowGamePause();
    Seconds(5);
    EXPECT_EQ(Timer().leftTime, before);
    Popups().CloseGamePause();  // the clock runs as soon as the close begins
    Seconds(3.05);
    // The 3.05 s could take three seconds off. Asking for two leaves room for the part of a second
    // at which the clock resumed.
    EXPECT_LE(Timer().leftTime, before - 2);
}

TEST_F(PopUpManagerTest, AMissingTemplateLogsAndOpensNothing) {
    // Null stands for a template the scene lacks: showing gives null back, closing is harmless,
    // and neither touches the popup list or the cover.
    EXPECT_EQ(Popups().ShowScale(nullptr), nullptr);
    Popups().CloseScale(nullptr);
    EXPECT_TRUE(Popups().currentPopList.empty());
    EXPECT_FALSE(Cover().ActiveSelf());
}

}  // namespace
}  // namespace game::testing

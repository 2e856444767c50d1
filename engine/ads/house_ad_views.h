#pragma once

#include <functional>

#include "engine/ads/ad_types.h"
#include "engine/ads/house_inventory.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

// What the house network's views are called in the scene: a player's eyes
// (a bot, a test) find them by these names.
struct HouseAdNames {
    static constexpr const char* kCanvas = "HouseAds";
    static constexpr const char* kInterstitial = "HouseInterstitial";
    static constexpr const char* kRewarded = "HouseRewardedVideo";
    static constexpr const char* kBanner = "HouseBanner";
    static constexpr const char* kMrec = "HouseMediumRectangle";
    static constexpr const char* kClose = "Close";         // on a full-screen ad
    static constexpr const char* kAction = "Action";       // the call to action
    static constexpr const char* kCountdown = "Countdown";
    static constexpr const char* kConfirm = "ConfirmClose";  // over a rewarded video
    static constexpr const char* kKeepWatching = "KeepWatching";
    static constexpr const char* kCloseVideo = "CloseVideo";
};

// A full-screen ad on the screen.
struct HouseFullScreenView {
    Ref<SceneObject> root;
    Ref<RectTransform> card;
    Ref<Transform> picture;
    Ref<SceneObject> close;
    Ref<Text> countdown;     // seconds to the close button, or to the reward
    Ref<Image> progress;     // a rewarded video's bar
    Ref<SceneObject> confirm;  // a rewarded video's "close the video?"
    Ref<RectTransform> confirmBox;
};

// A banner or medium rectangle.
struct HouseAdStripView {
    Ref<SceneObject> root;
    Ref<Image> background;
    Ref<Image> badge;
    Ref<Image> picture;
    Ref<Text> title;
    Ref<Text> text;
    Rect placed;  // where it was last laid out, in pixels
};

struct HouseViewHandlers {
    std::function<void()> close;
    std::function<void()> action;
    std::function<void()> keepWatching;
    std::function<void()> closeVideo;
};

// Builds and lays out the house ads' views on a canvas of their own above
// every other, made when first needed (and again if the scene was reset).
// Units are those of a 1080 × 1920 canvas scaled by the screen's height.
class HouseAdViews {
public:
    HouseAdViews() = default;
    HouseAdViews(const HouseAdViews&) = delete;
    HouseAdViews& operator=(const HouseAdViews&) = delete;
    ~HouseAdViews();

    HouseFullScreenView ShowInterstitial(const HouseAd& ad, const HouseViewHandlers& handlers);
    HouseFullScreenView ShowRewarded(const HouseAd& ad, const HouseViewHandlers& handlers);
    HouseAdStripView MakeStrip(AdFormat format, std::function<void()> click);
    static void Fill(HouseAdStripView& view, const HouseAd& ad);
    // Follows the screen's size and safe area (every frame).
    void Layout(HouseFullScreenView& view);
    void Layout(HouseAdStripView& view, AdFormat format, AdViewPosition position);
    static void Remove(Ref<SceneObject>& root);

private:
    RectTransform& Canvas();
    RectTransform& Safe();
    HouseFullScreenView MakeFullScreen(const char* name, const HouseAd& ad, const HouseViewHandlers& handlers,
                                       float backdropAlpha);

    Ref<RectTransform> canvas_;
    Ref<RectTransform> safe_;
};

}  // namespace engine

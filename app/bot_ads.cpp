/*
 * Finds the house ads by their scene paths and handles them by polling: look, wait a tenth of a
 * second, look again. Answer tries the interstitial before the rewarded video and reports whether
 * it dealt with one. Every wait is bounded by the unscaled clock and ends early when the game is
 * stopping.
 */
#include "app/bot_ads.h"

#include "engine/ads/house_ad_views.h"

namespace app {

namespace {

using Names = engine::HouseAdNames;

// How often the bot looks again while an ad plays, and for how long at most.
constexpr double kLookSeconds = 0.1;
constexpr double kMostInterstitialSeconds = 10;
constexpr double kMostVideoSeconds = 20;

}  // namespace

// An object that exists but is inactive, itself or through a parent, counts as not shown.
engine::SceneObject* BotAds::View(const std::string& path) const {
    engine::SceneObject* found = finger_.World().engine.GetScene().Find(std::string(Names::kCanvas) + "/" + path);
    return found && found->ActiveInHierarchy() ? found : nullptr;
}

bool BotAds::BannerShown() const { return View(Names::kBanner) != nullptr; }

bool BotAds::Answer(std::vector<std::string>& events) {
    if (View(Names::kInterstitial)) {
        CloseInterstitial(events);
        return true;
    }
    if (View(Names::kRewarded)) return WatchVideo(events);
    return false;
}

void BotAds::CloseInterstitial(std::vector<std::string>& events) {
    engine::Engine& engine = finger_.World().engine;
    const double start = engine.Time().UnscaledTime();
    const std::string close = std::string(Names::kInterstitial) + "/Content/" + Names::kClose;
    while (!View(close) && engine.Time().UnscaledTime() - start < kMostInterstitialSeconds && !finger_.Stopped())
        finger_.Wait(kLookSeconds);
    if (engine::SceneObject* button = View(close)) finger_.Tap(*button);
    events.push_back("interstitial closed");
}

bool BotAds::WatchVideo(std::vector<std::string>& events) {
    // Gives the tap before this call time to bring the ad up; without it the check below could
    // miss a video about to open.
    finger_.Wait(kLookSeconds);
    if (!View(Names::kRewarded)) return false;
    engine::Engine& engine = finger_.World().engine;
    const double start = engine.Time().UnscaledTime();
    while (View(Names::kRewarded) && engine.Time().UnscaledTime() - start < kMostVideoSeconds && !finger_.Stopped())
        finger_.Wait(kLookSeconds);
    events.push_back("video watched");
    return true;
}

}  // namespace app

#pragma once

#include <string>
#include <vector>

#include "app/bot_finger.h"

namespace app {

// What the bot does about the game's own full-screen ads, as a player would:
// it closes an interstitial as soon as its close button shows, and sits
// through a rewarded video to its end. What it saw goes to `events`
// ("interstitial closed", "video watched").
class BotAds {
public:
    explicit BotAds(BotFinger& finger) : finger_(finger) {}

    // Answers the full-screen ad on the screen; false when there is none.
    bool Answer(std::vector<std::string>& events);
    // After a tap that asks for a video: sits through it if one came; false
    // when none came (the game said it was still loading one).
    bool WatchVideo(std::vector<std::string>& events);
    // The banner is on the screen.
    bool BannerShown() const;

private:
    engine::SceneObject* View(const std::string& path) const;
    void CloseInterstitial(std::vector<std::string>& events);

    BotFinger& finger_;
};

}  // namespace app

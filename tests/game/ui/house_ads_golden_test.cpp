// The game's own ads as the real renderer draws them: an interstitial over a
// level once it can be closed (the banner dimmed under it), and a rewarded
// video asking before it is left early. Only the last frames are drawn.
#include "game/services/interstitial_ad.h"
#include "game/services/rewarded_ad.h"
#include "tests/game/scene/house_ads_fixture.h"
#include "tests/game/ui/game_drawing.h"

namespace game::testing {
namespace {

using HouseAdsGolden = Drawn<HouseAdsFixture>;

TEST_F(HouseAdsGolden, AnInterstitialOnceItsCloseButtonShows) {
    ASSERT_TRUE(DrawnFrom([this] {
        Launch(5);
        StartLevel();
        Settle();
        InterstitialAd::ShowAd();
        Seconds(5.2);
    }));
    Frames(1);  // the first drawn frame lays the texts out
    EXPECT_TRUE(LooksLike("house_interstitial"));
}

TEST_F(HouseAdsGolden, AVideoAsksBeforeItIsLeft) {
    ASSERT_TRUE(DrawnFrom([this] {
        Launch(5);
        StartLevel();
        RewardedAd::ShowAd([] {}, RewardedAdReward::LevelReward);
        Seconds(4);
        TapWidget(*AdView(OnVideo(Names::kClose)));
    }));
    Frames(1);
    EXPECT_TRUE(LooksLike("house_rewarded_video_close_asked"));
}

}  // namespace
}  // namespace game::testing

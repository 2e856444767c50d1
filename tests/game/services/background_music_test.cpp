#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "game/services/audio_manager.h"
#include "game/services/background_music.h"
#include "tests/game/scene/game_fixture.h"

namespace game::testing {
namespace {

class BackgroundMusicTest : public GameFixture {
protected:
    engine::AudioSource& Track() { return *BackgroundMusic::Instance().CurrentAudioSource; }
};

// The track starts a second after the game's first frame, stands where it
// was while the music switch is off and goes on from there when it is on.
TEST_F(BackgroundMusicTest, StartsAfterASecondPausesWhenSwitchedOffAndResumesWhereItStopped) {
    BuildWorld();  // the first frame, the loading screen still up
    ASSERT_TRUE(Track().clip);
    EXPECT_TRUE(Track().loop);
    Seconds(0.9);
    EXPECT_FALSE(Track().IsPlaying());
    Seconds(0.15);
    EXPECT_TRUE(Track().IsPlaying());
    Seconds(2.0);
    const double at = Track().Time();
    EXPECT_NEAR(at, 2.05, 0.1);

    AudioManager::Instance().ToggleMusicStatus();
    EXPECT_FALSE(Track().IsPlaying());
    EXPECT_TRUE(Track().IsPaused());
    Seconds(3.0);
    EXPECT_NEAR(Track().Time(), at, 1e-6);

    AudioManager::Instance().ToggleMusicStatus();
    EXPECT_TRUE(Track().IsPlaying());
    EXPECT_NEAR(Track().Time(), at, 1e-6);  // not from the start
    Seconds(1.0);
    EXPECT_NEAR(Track().Time(), at + 1.0, 0.05);
}

TEST_F(BackgroundMusicTest, WithTheSwitchOffTheTrackNeverStarts) {
    settings.SetInt("isMusicEnabled", 0);
    Launch();
    Seconds(2.0);
    EXPECT_FALSE(Track().IsPlaying());
    EXPECT_EQ(Track().Time(), 0);
}

}  // namespace
}  // namespace game::testing

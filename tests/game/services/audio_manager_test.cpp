/*
 * Checks the audio manager's switches, its sound effects and its vibration requests in a running
 * headless game. The fixture records the name of each effect as it is played, so most tests
 * compare that list before and after a switch changes. Temporary sound sources are counted in the
 * scene, and vibrations are read from the engine's request list.
 */
#include <gtest/gtest.h>

#include "engine/haptics/haptics.h"
#include "engine/log/log_capture.h"
#include "game/services/audio_manager.h"
#include "tests/game/services/played_effects_fixture.h"

namespace game::testing {
namespace {

class AudioManagerTest : public PlayedEffectsFixture {
protected:
    Clip Tone() { return engine::AudioClip::Load("clickChess"); }
    AudioManager& Audio() { return AudioManager::Instance(); }
};

TEST_F(AudioManagerTest, SwitchesStartOnPersistAndAnnounceTheirChange) {
    Launch();
    EXPECT_TRUE(Audio().isSoundEnabled && Audio().isMusicEnabled && Audio().isVibrationEnabled);
    std::vector<bool> heard;
    int id = AudioManager::OnMusicStatusChangedEvent.Add([&](bool on) { heard.push_back(on); });
    Audio().ToggleMusicStatus();
    Audio().ToggleSoundStatus();
    AudioManager::OnMusicStatusChangedEvent.Remove(id);
    // The listener hears one change only: toggling sound afterwards must not announce itself as
    // music.
    EXPECT_EQ(heard, std::vector<bool>{false});
    // The default of -1 tells a stored 0 from a value that was never written.
    EXPECT_EQ(settings.GetInt("isMusicEnabled", -1), 0);
    EXPECT_EQ(settings.GetInt("isSoundEnabled", -1), 0);
    // The settings store belongs to the fixture and outlives the game, so the second launch reads
    // what the first one saved.
    world.reset();
    Launch();
    EXPECT_FALSE(Audio().isMusicEnabled);
    EXPECT_FALSE(Audio().isSoundEnabled);
    EXPECT_TRUE(Audio().isVibrationEnabled);
}

TEST_F(AudioManagerTest, WithSoundOffNoEffectPlaysNotEvenADelayedOne) {
    Launch();
    Clip tone = Tone();
    ASSERT_TRUE(tone);
    AudioManager::PlaySound(tone, 1);
    AudioManager::PlaySoundPitch(tone, 1.2f, 0.8f);
    EXPECT_EQ(played.size(), 2u);
    // Scheduled while sound is on and due at 0.5 s, after the switch has gone off. The count stays
    // at two, so the switch must be obeyed when the sound is due and not just when it is
    // requested.
    AudioManager::PlaySoundDelay(tone, 0.5f, 1);
    Audio().ToggleSoundStatus();
    Seconds(0.6);
    AudioManager::PlaySound(tone, 1);
    AudioManager::PlaySoundPitch(tone, 1.2f, 0.8f);
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(AudioManagerTest, PitchedSoundsPlayOnTemporarySourcesThatGoAway) {
    Launch();
    Clip tone = Tone();
    AudioManager::PlaySoundPitch(tone, 1.25f, 0.8f);
    AudioManager::PlaySoundPitch(tone, 1.25f, 0.8f);
    // Counts the root objects named after the clip, one for each pitched sound still present.
    auto holders = [&] {
        int n = 0;
        for (engine::SceneObject* root : world->engine.GetScene().RootObjects())
            if (root->Name() == "MyClip_clickChess") ++n;
        return n;
    };
    EXPECT_EQ(holders(), 2);
    // At pitch 1.25 a clip lasts 0.8 of its length, so its full length plus 0.1 s leaves time for
    // the removal.
    Seconds(tone->Length() + 0.1);
    EXPECT_EQ(holders(), 0);
}

TEST_F(AudioManagerTest, VibrationFollowsItsTypeAndSwitch) {
    Launch();
    // The request list is static, so entries from before this point would spoil the counts.
    engine::Haptics::ClearRequests();
    AudioManager::Vibrate(AudioManager::VibrationType::None);
    AudioManager::Vibrate(AudioManager::VibrationType::PlaceChess);
    AudioManager::Vibrate(AudioManager::VibrationType::ClearChess);
    AudioManager::Vibrate(AudioManager::VibrationType::CollectCoin);
    auto kinds = [] {
        std::vector<engine::HapticKind> out;
        for (const engine::HapticRequest& r : engine::Haptics::Requests()) out.push_back(r.kind);
        return out;
    };
    using engine::HapticKind;
    // Four calls give three requests, because None asks for nothing.
    EXPECT_EQ(kinds(), (std::vector<HapticKind>{HapticKind::ImpactLight, HapticKind::ImpactMedium, HapticKind::ImpactLight}));
    Audio().ToggleVibrationStatus();
    AudioManager::Vibrate(AudioManager::VibrationType::ClearChess);
    EXPECT_EQ(kinds().size(), 3u);
}

TEST_F(AudioManagerTest, AMissingClipIsAnErrorLineAndNoSound) {
    Launch();
    // Must exist before the call, or the error line would not be captured.
    engine::LogCapture log;
    AudioManager::PlaySound(nullptr, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "播放的音乐不存在!"));
    EXPECT_TRUE(played.empty());
}

}  // namespace
}  // namespace game::testing

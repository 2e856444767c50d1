// Without a sound device nothing is heard, but playing, finishing, looping
// and instancing behave as they do with one, on the game's own clock.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/ogg_encoder.h"
#include "engine/audio/ogg_vorbis.h"
#include "engine/audio/wav_writer.h"
#include "engine/log/log_capture.h"
#include "engine/loop/engine.h"
#include "engine/loop/headless_driver.h"
#include "engine/time/clock.h"
#include "tests/engine/audio/signal.h"

namespace engine {
namespace {

using namespace testing_audio;

// Drives audio sources through an engine whose audio system has no audible output, and checks what
// they report as simulated time passes. Each test gets its own manual clock, engine, driver and
// audio system, makes sources through one helper, then alternates between controlling a source and
// running the driver for some seconds. Time moves by running the driver, so the durations in a
// test add up to a timeline that can be compared with the clip's length. The two tests at the end
// do without the fixture, because they need another output or no audio system.
class SilentOutput : public ::testing::Test {
protected:
    ManualClock clock;
    Engine engine{&clock};
    HeadlessDriver driver{engine, clock, 0.02};
    // Declared last, so it is destroyed before the engine it is registered with; TearDown
    // therefore takes it out of the engine first.
    AudioSystem audio{AudioOutput::Silent};

    void SetUp() override { engine.AddSystem(audio); }
    void TearDown() override { engine.RemoveSystem(audio); }

    // The default name matters: the test of disabled sources looks for it in the logged warning.
    AudioSource& Source(std::shared_ptr<const AudioClip> clip, const char* name = "Speaker") {
        auto& source = engine.GetScene().CreateObject(name).AddComponent<AudioSource>();
        source.clip = std::move(clip);
        return source;
    }
};

TEST_F(SilentOutput, AClipPlaysForItsLengthDividedByThePitch) {
    AudioSource& source = Source(SineClip(441, 0.5));
    // 0.5 s at pitch 2 lasts 0.25 s, so the source still plays at 0.2 s and has ended by 0.3 s.
    source.pitch = 2;
    source.Play();
    EXPECT_FALSE(audio.Audible());
    driver.RunSeconds(0.2);
    EXPECT_TRUE(source.IsPlaying());
    driver.RunSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentOutput, PausedTimeDoesNotCount) {
    AudioSource& source = Source(SineClip(441, 0.5));
    source.Play();
    driver.RunSeconds(0.3);
    source.Pause();
    // Ten times the clip's length: if paused time counted, the clip would be over before UnPause.
    // Played time is 0.3 + 0.1 = 0.4 s at the first check and 0.6 s at the second.
    driver.RunSeconds(5);
    source.UnPause();
    driver.RunSeconds(0.1);
    EXPECT_TRUE(source.IsPlaying());
    driver.RunSeconds(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentOutput, LoopsAndStreamsPlayOnUntilStopped) {
    AudioSource& looped = Source(SineClip(441, 0.3), "Looped");
    looped.loop = true;
    AudioSource& music = Source(AudioClip::FromBytes("music", WriteWav(SinePcm(441, 0.3)), true), "Music");
    music.loop = true;
    looped.Play();
    music.Play();
    driver.RunSeconds(5);
    EXPECT_TRUE(looped.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
    music.Stop();
    looped.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FALSE(looped.IsPlaying());
}

TEST_F(SilentOutput, MusicKeepsTimeWithoutBeingDecoded) {
    auto ogg = AudioClip::FromBytes("music", EncodeOggVorbis(SinePcm(441, 0.5), 0.3f), true);
    ASSERT_TRUE(ogg);
    AudioSource& music = Source(ogg, "Music");
    // The count belongs to no single clip, so the test compares it with a starting value, taken
    // after encoding and creating the clip so that neither can affect the result.
    const std::int64_t decodedBefore = OggFramesDecoded();
    music.Play();
    driver.RunSeconds(0.4);
    EXPECT_TRUE(music.IsPlaying());
    driver.RunSeconds(0.2);
    EXPECT_FALSE(music.IsPlaying()) << "ends after its length";
    music.loop = true;
    music.Play();
    // Six rounds of the 0.5 s clip, so starting over at the loop must not decode anything either.
    driver.RunSeconds(3);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(OggFramesDecoded(), decodedBefore);
    // What the count would have shown had it been decoded.
    std::vector<std::int16_t> chunk(4096);
    // Reading the stream directly shows that the counter does move, without which the equality
    // above would prove nothing.
    ogg->OpenStream()->Read(chunk);
    EXPECT_GT(OggFramesDecoded(), decodedBefore);
}

// A 0.3 s loop, whole or streamed: the time moves with the clock, stands
// while paused, starts over at the loop and is 0 once stopped.
TEST_F(SilentOutput, TheTimeFollowsPlayHoldsInAPauseAndWrapsAtTheLoop) {
    for (bool streamed : {false, true}) {
        auto pcm = SinePcm(441, 0.3);
        AudioSource& source = Source(streamed ? AudioClip::FromBytes("music", WriteWav(pcm), true)
                                              : AudioClip::FromPcm("tone", pcm));
        source.loop = true;
        EXPECT_EQ(source.Time(), 0) << streamed;
        source.Play();
        driver.RunSeconds(0.2);
        // The tolerance is just over the 0.02 given to the driver, so the time may be off by one
        // such step.
        EXPECT_NEAR(source.Time(), 0.2, 0.021) << streamed;
        source.Pause();
        driver.RunSeconds(1.0);
        EXPECT_NEAR(source.Time(), 0.2, 0.021) << streamed;
        source.UnPause();
        driver.RunSeconds(0.2);  // 0.4 s in all: 0.1 s into the second round
        EXPECT_NEAR(source.Time(), 0.1, 0.021) << streamed;
        source.Stop();
        EXPECT_EQ(source.Time(), 0) << streamed;
    }
}

TEST_F(SilentOutput, OneShotsOverlapAndAreReleasedWhenDone) {
    // The source has no clip of its own; one-shots play the clip they are handed.
    AudioSource& source = Source(nullptr);
    auto clip = SineClip(441, 0.2);
    source.PlayOneShot(clip, 1);
    driver.RunSeconds(0.1);
    source.PlayOneShot(clip, 1);
    // Now at 0.25 s: the first one-shot ended at 0.2 s, the second runs from 0.1 s to 0.3 s. The
    // last check, at 0.35 s, is past both.
    driver.RunSeconds(0.15);
    EXPECT_TRUE(source.IsPlaying()) << "the second still sounds after the first ended";
    driver.RunSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentOutput, CopiesNeverShareTheOriginalsVoice) {
    SceneObject& prefab = engine.GetScene().CreateTemplate("Clip");
    prefab.AddComponent<AudioSource>().clip = SineClip(441, 1.0);
    SceneObject& first = engine.GetScene().Instantiate(prefab);
    SceneObject& second = engine.GetScene().Instantiate(prefab);
    first.GetComponent<AudioSource>()->Play();
    second.GetComponent<AudioSource>()->Play();
    // With a shared voice this would silence the second copy too.
    first.GetComponent<AudioSource>()->Stop();
    EXPECT_TRUE(second.GetComponent<AudioSource>()->IsPlaying());
    EXPECT_FALSE(first.GetComponent<AudioSource>()->IsPlaying());
    // Destroys a copy that is still playing, then runs on, to show that its end leaves the stopped
    // one as it was.
    engine.GetScene().DestroyImmediate(second);
    driver.RunSeconds(0.1);
    EXPECT_FALSE(first.GetComponent<AudioSource>()->IsPlaying());
}

TEST_F(SilentOutput, DisablingStopsAndADisabledSourceDoesNotStart) {
    LogCapture log;
    AudioSource& source = Source(SineClip(441, 1.0));
    source.Play();
    source.GetObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    // Play on an inactive object is refused with a warning that names the object. After
    // reactivation the test calls Play again before it expects sound.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Speaker"));
    source.GetObject().SetActive(true);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
}

TEST(AudioDevice, NoUsableDeviceMeansSilenceWithOneLine) {
    LogCapture log;
    AudioSystem audio{AudioOutput::Device};
    // The outcome depends on the machine: where a device opens, there is no fallback to check.
    if (audio.Audible()) GTEST_SKIP() << "a real sound device is present";
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << log.Dump();
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << log.Dump();
}

TEST(AudioDevice, SourcesWithoutAnySystemStaySilentAndSafe) {
    ManualClock clock;
    Engine engine{&clock};
    auto& source = engine.GetScene().CreateObject("Alone").AddComponent<AudioSource>();
    source.clip = SineClip(441, 0.5);
    // No audio system was added to this engine, so these calls have nothing to play through and
    // must simply leave the source not playing.
    source.Play();
    source.PlayOneShot(source.clip);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace engine

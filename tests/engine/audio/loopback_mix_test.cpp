// What the mixer really outputs, rendered through OpenAL's loopback device:
// no driver needed, the same samples every run.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/wav_writer.h"
#include "engine/log/log_capture.h"
#include "engine/loop/engine.h"
#include "engine/time/clock.h"
#include "tests/engine/audio/signal.h"

namespace engine {
namespace {

using namespace testing_audio;

// Frames per second of the loopback device; the tests turn seconds into frame counts with it, so
// half a second is 22050 frames.
constexpr int kRate = 44100;

// Sound time passes only when a test renders: Seconds pulls that much output from the mixer and
// returns it for measuring, with no waiting on a real clock. A change to a field of a playing
// source, such as volume or loop, is followed by audio.Update before the next render, and so is
// the check that a source has run out.
class LoopbackMix : public ::testing::Test {
protected:
    ManualClock clock;
    Engine engine{&clock};
    AudioSystem audio{AudioOutput::Loopback, kRate};

    void SetUp() override {
        // Skipping in SetUp also keeps the test body from running, so a machine without the device
        // reports a skip and not a failure.
        if (audio.LoopbackSampleRate() != kRate) GTEST_SKIP() << "this OpenAL has no loopback device";
    }

    // Every call makes a new object in the scene, so one test can have several independent
    // sources.
    AudioSource& Source(std::shared_ptr<const AudioClip> clip) {
        auto& source = engine.GetScene().CreateObject("Speaker").AddComponent<AudioSource>();
        source.clip = std::move(clip);
        return source;
    }

    std::vector<float> Seconds(double seconds) {
        return Left(audio.RenderLoopback(static_cast<int>(seconds * kRate)));
    }
};

TEST_F(LoopbackMix, PitchTwoDoublesTheFrequency) {
    auto clip = SineClip(441, 2.0);
    AudioSource& normal = Source(clip);
    normal.Play();
    const int atOne = ZeroCrossings(Seconds(0.5));
    // Without this both sources would sound together and the second count would measure the mix.
    normal.Stop();
    AudioSource& fast = Source(clip);
    fast.pitch = 2;
    fast.Play();
    // At double pitch the 2 s clip lasts 1 s, so the half second measured ends well before the
    // clip does.
    const int atTwo = ZeroCrossings(Seconds(0.5));
    EXPECT_NEAR(atOne, 441, 4);  // 2 crossings a cycle, half a second
    EXPECT_NEAR(atTwo, 2 * atOne, 6);
}

TEST_F(LoopbackMix, VolumeScalesTheAmplitude) {
    AudioSource& source = Source(SineClip(441, 2.0));
    source.Play();
    Seconds(0.05);  // past any fade-in
    const double full = Rms(Seconds(0.2));
    source.volume = 0.25f;
    audio.Update(0);
    // Renders and discards 50 ms, so that a gradual change of gain is not averaged into the
    // measurement.
    Seconds(0.05);
    const double quarter = Rms(Seconds(0.2));
    // Guards the division below: if the source were silent from the start, the ratio would mean
    // nothing.
    ASSERT_GT(full, 0.05);
    EXPECT_NEAR(quarter / full, 0.25, 0.01);

    source.mute = true;
    audio.Update(0);
    Seconds(0.05);
    EXPECT_LT(Rms(Seconds(0.1)), 1e-4);
    EXPECT_TRUE(source.IsPlaying()) << "muted is not stopped";
}

TEST_F(LoopbackMix, OneShotMixesOverThePlayingClip) {
    AudioSource& source = Source(SineClip(441, 2.0));
    source.Play();
    Seconds(0.05);
    const auto before = Seconds(0.2);
    source.PlayOneShot(SineClip(1500, 0.5), 0.5f);
    Seconds(0.02);
    const auto during = Seconds(0.2);
    // The allowed difference is 1% of the level before, so it holds whatever the clip's own
    // loudness.
    EXPECT_NEAR(ToneLevel(during, 441, kRate), ToneLevel(before, 441, kRate), 0.01 * ToneLevel(before, 441, kRate))
        << "the clip goes on unchanged";
    EXPECT_NEAR(ToneLevel(during, 1500, kRate) / ToneLevel(during, 441, kRate), 0.5, 0.03)
        << "the one-shot plays at the volume scale";
    // By now 0.02 + 0.2 + 0.4 = 0.62 s have been rendered since the one-shot began, more than its
    // 0.5 s.
    Seconds(0.4);
    EXPECT_LT(ToneLevel(Seconds(0.2), 1500, kRate), 1e-4) << "the one-shot ended";
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(LoopbackMix, PauseHoldsThePlaceAndUnPauseGoesOnFromIt) {
    AudioSource& source = Source(SineClip(441, 0.5));
    source.Play();
    EXPECT_GT(Rms(Seconds(0.2)), 0.05);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    // The 0.3 s rendered here equals what is left of the clip: if the pause did not hold the
    // place, nothing would remain to hear after UnPause.
    EXPECT_LT(Rms(Seconds(0.3)), 1e-4);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    const auto resumed = Seconds(0.4);
    // 0.3 s of the clip were left: sound for that long, then silence.
    const std::vector<float> first(resumed.begin(), resumed.begin() + static_cast<long>(0.28 * kRate));
    // The sound should end at 0.30 s; the cuts at 0.28 and 0.32 leave 20 ms on each side, so the
    // exact end does not matter.
    const std::vector<float> after(resumed.begin() + static_cast<long>(0.32 * kRate), resumed.end());
    EXPECT_GT(Rms(first), 0.05);
    EXPECT_LT(Rms(after), 1e-4);
    // The source is asked whether it still plays only after an update, where the finished clip is
    // noticed.
    audio.Update(0);
    EXPECT_FALSE(source.IsPlaying());
}

// The time is what has been mixed: across the chunks of a stream, held by a
// pause.
TEST_F(LoopbackMix, TheTimeCountsTheMixedFramesOfAClipAndOfAStream) {
    auto pcm = SinePcm(441, 3.0);
    // The same samples go through both paths, once as a stream read from WAV bytes and once as
    // plain PCM, and must report the same times.
    for (bool streamed : {false, true}) {
        AudioSource& source = Source(streamed ? AudioClip::FromBytes("music", WriteWav(pcm), true)
                                              : AudioClip::FromPcm("tone", pcm));
        source.Play();
        Seconds(0.25);
        EXPECT_NEAR(source.Time(), 0.25, 0.01) << streamed;
        source.Pause();
        Seconds(0.5);
        EXPECT_NEAR(source.Time(), 0.25, 0.01) << streamed;
        source.UnPause();
        Seconds(1.5);  // past the first streamed chunks
        // 0.25 s before the pause plus 1.5 s after it; the 0.5 s rendered while paused must not
        // count.
        EXPECT_NEAR(source.Time(), 1.75, 0.01) << streamed;
        // Ends this source so it does not play on under the next round.
        source.Stop();
    }
}

TEST_F(LoopbackMix, AMissingClipLogsOnceAndPlaysSilence) {
    // Capturing before the load means an error from either Load or Play is counted, and the two
    // together may log just one.
    LogCapture log;
    AudioSource& source = Source(AudioClip::Load("noSuchClip"));
    source.Play();
    EXPECT_LT(Rms(Seconds(0.2)), 1e-6);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << log.Dump();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "noSuchClip"));
}

TEST_F(LoopbackMix, StreamedLoopPlaysOnWithoutGaps) {
    // Shorter than one streamed chunk: every chunk wraps around the loop point.
    auto pcm = SinePcm(441, 0.3);
    auto clip = AudioClip::FromBytes("shortLoop", WriteWav(pcm), true);
    ASSERT_TRUE(clip && clip->Streamed());
    AudioSource& source = Source(clip);
    source.loop = true;
    source.Play();
    const auto out = Seconds(2.0);
    // 882 frames, or 20 ms: almost nine cycles of the tone, enough for a steady level yet short
    // enough for a brief gap to show.
    const std::size_t window = kRate / 50;
    double quietest = 1;
    for (std::size_t at = 0; at + window <= out.size(); at += window)
        quietest = std::min(quietest, Rms(std::vector<float>(out.begin() + static_cast<long>(at),
                                                             out.begin() + static_cast<long>(at + window))));
    EXPECT_GT(quietest, 0.05) << "a 20 ms stretch went silent";
    // Two crossings a cycle, 441 cycles a second, 2 s: 1764. The 0.3 s clip holds 132.3 cycles, so
    // the wave jumps at each loop point and the count may be off by a few.
    EXPECT_NEAR(ZeroCrossings(out), 2 * 441 * 2, 8);
    EXPECT_TRUE(source.IsPlaying());

    source.loop = false;  // what is queued still plays out, then it stops
    audio.Update(0);
    Seconds(1.0);
    // The second update comes after the queued sound has been rendered, so the source can be seen
    // to have ended.
    audio.Update(0);
    EXPECT_FALSE(source.IsPlaying()) << "a stream that is not looping ends";
}

TEST_F(LoopbackMix, TheMusicStreamsOnPastItsLoopPoint) {
    AudioSource& music = Source(AudioClip::LoadStreamed("MusicMain"));
    ASSERT_TRUE(music.clip);
    music.loop = true;
    music.Play();
    // Stops half a second before the end, which puts the loop point in the middle of the next
    // second rendered.
    Seconds(music.clip->Length() - 0.5);
    const auto acrossTheSeam = Seconds(1.0);
    // 2205 frames, or 50 ms. Real music has quiet passages, so the window is longer and the limit
    // lower than for the steady tone.
    const std::size_t window = kRate / 20;
    for (std::size_t at = 0; at + window <= acrossTheSeam.size(); at += window)
        EXPECT_GT(Rms({acrossTheSeam.begin() + static_cast<long>(at), acrossTheSeam.begin() + static_cast<long>(at + window)}),
                  0.005)
            << "silent 50 ms at " << at;
    EXPECT_TRUE(music.IsPlaying());
}

}  // namespace
}  // namespace engine

/*
 * Checks how clips are made from encoded bytes and from named assets. Sine tones from signal.h are
 * encoded in memory, decoded again and measured, so that no sound files are needed except in the
 * load-by-name test. Damaged input is cut from the same valid files.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include "engine/audio/ogg_encoder.h"
#include "engine/audio/wav_writer.h"
#include "engine/log/log_capture.h"
#include "tests/engine/audio/signal.h"

namespace engine {
namespace {

using namespace testing_audio;

std::vector<std::uint8_t> SineOgg(double seconds) { return EncodeOggVorbis(SinePcm(441, seconds), 0.3f); }

TEST(AudioClip, DecodesOggVorbisWholeOrAsAStream) {
    const auto ogg = SineOgg(1.0);
    auto whole = AudioClip::FromBytes("tone", ogg);
    ASSERT_TRUE(whole);
    EXPECT_FALSE(whole->Streamed());
    EXPECT_EQ(whole->FrameCount(), 44100);
    EXPECT_EQ(whole->SampleRate(), 44100);
    std::vector<float> decoded;
    // Scales 16-bit samples to the range from -1 up to just below 1, which the measuring helpers
    // expect.
    for (std::int16_t s : whole->Pcm().samples) decoded.push_back(s / 32768.0f);
    // A sine of amplitude 0.5 has an RMS of 0.5/√2, about 0.354.
    EXPECT_NEAR(Rms(decoded), 0.5 / std::sqrt(2.0), 0.01) << "the sine survives encoding";
    // 441 cycles in one second cross zero twice each, which makes 882.
    EXPECT_NEAR(ZeroCrossings(decoded), 882, 4);

    auto streamed = AudioClip::FromBytes("tone", ogg, true);
    ASSERT_TRUE(streamed);
    EXPECT_TRUE(streamed->Streamed());
    EXPECT_EQ(streamed->FrameCount(), 44100);
    // A streamed clip knows its length but keeps no decoded samples; they come from OpenStream.
    EXPECT_TRUE(streamed->Pcm().samples.empty());
    auto stream = streamed->OpenStream();
    // The clip is mono, so 10000 samples hold 10000 frames, and the whole second takes several
    // reads.
    std::vector<std::int16_t> chunk(10000);
    std::int64_t total = 0;
    for (int n; (n = stream->Read(chunk)) > 0;) total += n;
    EXPECT_EQ(total, 44100);
    ASSERT_TRUE(stream->Rewind());
    EXPECT_EQ(stream->Read(chunk), 10000);
}

// A clip that cannot be decoded comes back empty, with a single error, whether it was to be
// streamed or not.
TEST(AudioClip, BrokenFilesLogOneErrorNamingTheClipAndGiveNothing) {
    const auto wav = WriteWav(SinePcm(441, 0.1));
    const auto ogg = SineOgg(0.5);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool streamed;
    };
    const Case cases[] = {
        {"empty", {}, false},
        {"text", {'h', 'e', 'l', 'l', 'o'}, false},
        {"wav cut short", {wav.begin(), wav.begin() + 2000}, false},
        {"ogg cut short", {ogg.begin(), ogg.begin() + static_cast<long>(ogg.size() / 2)}, false},
        {"streamed ogg cut short", {ogg.begin(), ogg.begin() + static_cast<long>(ogg.size() / 2)}, true},
        {"ogg headers only", {ogg.begin(), ogg.begin() + 60}, true},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps the error count from adding up.
        LogCapture log;
        EXPECT_FALSE(AudioClip::FromBytes("brokenClip", c.bytes, c.streamed)) << c.what;
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << c.what << "\n" << log.Dump();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "\"brokenClip\"")) << c.what;
    }
}

TEST(AudioClip, LoadsByNameFromTheAssets) {
    LogCapture log;
    auto clip = AudioClip::Load("clickChess");
    ASSERT_TRUE(clip) << log.Dump();
    EXPECT_EQ(clip->Name(), "clickChess");
    EXPECT_GT(clip->Length(), 0.05);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace engine

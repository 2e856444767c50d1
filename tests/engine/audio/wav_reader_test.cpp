/*
 * Checks the WAV reader against files built byte by byte and against the output of our own writer.
 * MakeWav lays out a file from a WavLayout, in which each test changes just the fields it is
 * about. Reading gives either samples or an error text, and the tests check both outcomes.
 */
#include "engine/audio/wav_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/wav_writer.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Put(Bytes& b, std::string_view tag) { b.insert(b.end(), tag.begin(), tag.end()); }
// WAV numbers are little-endian, so the low byte goes first; Put32 likewise puts the low half
// first.
void Put16(Bytes& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(Bytes& b, unsigned v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// The defaults describe a mono 16-bit PCM file with no samples.
struct WavLayout {
    unsigned format = 1;
    unsigned channels = 1;
    unsigned bits = 16;
    Bytes data;
    long declaredExtra = 0;  // declared data size minus the real one
    bool oddChunkFirst = false;
};

// A WAV file as a writer other than ours might lay it out.
Bytes MakeWav(const WavLayout& layout) {
    Bytes b;
    Put(b, "RIFF");
    // The RIFF size stays 0, so these files can be read only if the reader does not insist on it.
    Put32(b, 0);
    Put(b, "WAVE");
    if (layout.oddChunkFirst) {
        Put(b, "LIST");
        // The declared size leaves out the pad byte that brings an odd chunk to an even length; a
        // reader that forgets it looks for "fmt " one byte early.
        Put32(b, 3);
        Put(b, "abc");
        b.push_back(0);  // pad byte
    }
    Put(b, "fmt ");
    Put32(b, 16);
    Put16(b, layout.format);
    Put16(b, layout.channels);
    Put32(b, 22050);
    // Bytes per second: two 16-bit channels give 22050 * 2 * 16 / 8 = 88200.
    Put32(b, 22050 * layout.channels * layout.bits / 8);
    Put16(b, layout.channels * layout.bits / 8);
    Put16(b, layout.bits);
    Put(b, "data");
    Put32(b, static_cast<unsigned>(static_cast<long>(layout.data.size()) + layout.declaredExtra));
    b.insert(b.end(), layout.data.begin(), layout.data.end());
    return b;
}

TEST(ReadWav, ConvertsEightBitAndSixteenBitSamples) {
    const DecodeResult eight = ReadWav(MakeWav({.bits = 8, .data = {0, 128, 255}}));
    ASSERT_TRUE(eight.pcm) << eight.error;
    // Eight-bit samples are unsigned around 128 and scale by 256: 0 becomes -32768, and 255
    // becomes 127 * 256 = 32512.
    EXPECT_EQ(eight.pcm->samples, (std::vector<std::int16_t>{-32768, 0, 32512}));
    EXPECT_EQ(eight.pcm->sampleRate, 22050);

    // The bytes 01 80 are 0x8001, or -32767, and FF 7F are 0x7FFF, or 32767: one stereo frame.
    const DecodeResult stereo = ReadWav(MakeWav({.channels = 2, .data = {0x01, 0x80, 0xFF, 0x7F}, .oddChunkFirst = true}));
    ASSERT_TRUE(stereo.pcm) << stereo.error;
    EXPECT_EQ(stereo.pcm->channels, 2);
    EXPECT_EQ(stereo.pcm->samples, (std::vector<std::int16_t>{-32767, 32767}));
    EXPECT_EQ(stereo.pcm->FrameCount(), 1);
}

TEST(ReadWav, ReadsBackWhatWeWrite) {
    PcmData pcm;
    pcm.channels = 2;
    pcm.sampleRate = 48000;
    // Includes both ends of the 16-bit range, where scaling or clamping would show.
    pcm.samples = {-32768, 32767, 0, 1, -1, 1234};
    const DecodeResult back = ReadWav(WriteWav(pcm));
    ASSERT_TRUE(back.pcm) << back.error;
    EXPECT_EQ(back.pcm->samples, pcm.samples);
    EXPECT_EQ(back.pcm->sampleRate, 48000);
    EXPECT_EQ(back.pcm->channels, 2);
}

TEST(ReadWav, RefusesWhatItCannotPlayAndSaysWhy) {
    struct Case {
        const char* what;
        Bytes file;
        const char* error;
    };
    Bytes cutInHeader = MakeWav({});
    // The RIFF header takes 12 bytes and the chunk header 8, which leaves 10 of the 16 format
    // bytes.
    cutInHeader.resize(30);
    const Case cases[] = {
        {"not a wav", Bytes{'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0}, "not a RIFF/WAVE"},
        {"float samples", MakeWav({.format = 3, .bits = 32, .data = {0, 0, 0, 0}}), "format tag 3"},
        {"24-bit", MakeWav({.bits = 24, .data = {0, 0, 0}}), "24-bit"},
        {"three channels", MakeWav({.channels = 3, .data = {0, 0, 0, 0, 0, 0}}), "channel count 3"},
        {"data cut short", MakeWav({.data = {0, 0, 0, 0}, .declaredExtra = 100}), "truncated"},
        {"fmt cut short", cutInHeader, "fmt chunk"},
    };
    for (const Case& c : cases) {
        const DecodeResult result = ReadWav(c.file);
        EXPECT_FALSE(result.pcm) << c.what;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << c.what << ": " << result.error;
    }
}

}  // namespace
}  // namespace engine

// The shipped sounds are ours: regenerating them gives the committed files.
#include "game/sounds/game_sounds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/audio_clip.h"
#include "engine/log/log_capture.h"

namespace game {
using namespace engine;
namespace {

// Looks under PM_ASSETS_DIR or, when that is unset, under assets in the working directory. A file
// that cannot be opened gives an empty vector and no error.
std::vector<std::uint8_t> ReadAsset(const std::string& fileName) {
    const char* root = std::getenv("PM_ASSETS_DIR");
    std::ifstream in(std::filesystem::path(root ? root : "assets") / "audio" / fileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GameSounds, RegeneratingGivesTheCommittedFiles) {
    std::size_t total = 0;
    for (const sounds::SoundFile& file : sounds::MakeGameSoundFiles()) {
        // Generated bytes must not be empty, or a missing asset, read as empty, would count as
        // equal.
        ASSERT_FALSE(file.bytes.empty()) << file.fileName;
        // The comparison sits inside EXPECT_TRUE so that a difference prints the advice below and
        // not the contents of two byte vectors.
        EXPECT_TRUE(ReadAsset(file.fileName) == file.bytes)
            << file.fileName << " differs: run make_game_sounds from the repository root and commit assets/audio";
        total += file.bytes.size();
    }
    EXPECT_LT(total, 2u * 1024 * 1024) << "keep the shipped sounds small";
}

TEST(GameSounds, EveryClipTheGameNamesLoads) {
    const char* effects[] = {"clickChess",  "clearChess",      "openChest",  "collectionCoinsSound",
                             "collectionStarSound", "collectPiggyBankCoins", "collectPiggyBankFull",
                             "levelPass",   "levelFail",       "propFreeze", "propTip", "boom", "getProps",
                             "clickSound", "comboStep", "clockTick", "wrongPair", "recallItem"};
    // Captures the log over all the loads, effects and music alike, so an error logged by a load
    // that still returns a clip fails the test at the end.
    LogCapture log;
    for (const char* name : effects) {
        auto clip = AudioClip::Load(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->Channels(), 1) << name;
        EXPECT_GT(clip->Length(), 0.04) << name;
        EXPECT_LT(clip->Length(), 2.5) << name << ": effects are short";
    }
    auto music = AudioClip::LoadStreamed("MusicMain");
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->Streamed());
    EXPECT_EQ(music->Channels(), 2);
    EXPECT_NEAR(music->Length(), 24.0, 0.01);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << log.Dump();
}

TEST(GameSounds, EffectsStartAndEndInSilence) {
    for (const sounds::SynthesisedSound& sound : sounds::SynthesiseEffects()) {
        const auto& s = sound.pcm.samples;
        // Makes sure there are samples before front and back are read.
        ASSERT_GT(s.size(), 100u) << sound.name;
        EXPECT_LT(std::abs(s.front()), 400) << sound.name << " starts with a click";
        EXPECT_LT(std::abs(s.back()), 100) << sound.name << " ends with a click";
    }
}

TEST(GameSounds, TheMusicLoopJoinsWithoutAJump) {
    const PcmData music = sounds::SynthesiseMusic().pcm;
    ASSERT_EQ(music.channels, 2);
    const auto& s = music.samples;
    // The step across the loop point is no bigger than steps inside the music.
    int largestStep = 0;
    // The samples of the two channels alternate, so the previous sample of the same channel is two
    // places back, and the loop starts at 2.
    for (std::size_t i = 2; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 2]));
    for (int c = 0; c < 2; ++c) {
        // When the music loops, the last sample of a channel is followed by its first: for channel
        // 0 that is s[size - 2] then s[0], for channel 1 s[size - 1] then s[1].
        const int seam = std::abs(s[static_cast<std::size_t>(c)] - s[s.size() - 2 + static_cast<std::size_t>(c)]);
        // Stricter than the largest inner step: with a largest step of 2000, the seam has to stay
        // below 500.
        EXPECT_LT(seam, largestStep / 4) << "channel " << c;
    }
}

}  // namespace
}  // namespace game

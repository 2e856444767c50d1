// The sprite sheet is painted once and read back on later starts; a cache
// that cannot be trusted is painted over, never shown.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/log/log_capture.h"
#include "engine/store/file_io.h"
#include "game/art/pixel_runs.h"
#include "game/art/sheet_cache.h"
#include "game/art/sprite_sheet.h"

namespace game::art {
namespace {

namespace fs = std::filesystem;

// Each test works in its own folder, named from the process id and the test's name, so runs side
// by side do not read each other's cache. A parameterised test's name holds a slash, which puts
// its folder one level deeper.
class SpriteSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("pm_sheet_" + std::to_string(getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The folder is removed and not made again: each test starts cold, and the first
        // MakeSpriteSheet has to create it.
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path CacheFile(std::string_view version = "v1") const {
        return SheetCachePath(folder, version, SpriteSheet::kSize);
    }
    fs::path folder;
};

// Leaves out the painted flag, which differs between a cold and a warm start. The size check is an
// ASSERT because the loop indexes both lists; it ends this helper only, and the calling test goes
// on.
void ExpectSameSheet(const SpriteSheet& a, const SpriteSheet& b) {
    EXPECT_EQ(a.pixels, b.pixels);
    ASSERT_EQ(a.sprites.size(), b.sprites.size());
    for (std::size_t i = 0; i < a.sprites.size(); ++i) {
        EXPECT_EQ(a.sprites[i].name, b.sprites[i].name);
        EXPECT_EQ(a.sprites[i].rect, b.sprites[i].rect);
        EXPECT_EQ(a.sprites[i].border, b.sprites[i].border);
    }
}

TEST_F(SpriteSheetTest, AWarmStartReadsThePaintedSheetAndPaintsNothing) {
    const SpriteSheet cold = MakeSpriteSheet(folder, "v1");
    EXPECT_TRUE(cold.painted);
    ASSERT_TRUE(fs::exists(CacheFile()));
    // The bound is a quarter of pixels.size(), so a file holding the pixels unpacked would fail.
    EXPECT_LT(fs::file_size(CacheFile()), cold.pixels.size() / 4) << "stored as runs";
    const SpriteSheet warm = MakeSpriteSheet(folder, "v1");
    EXPECT_FALSE(warm.painted);
    ExpectSameSheet(warm, cold);
}

TEST_F(SpriteSheetTest, AnotherVersionsSheetIsPaintedOverAndItsFileRemoved) {
    MakeSpriteSheet(folder, "v1");
    // The version is part of the cache path, so v2 finds nothing to read and paints. The same call
    // also has to clear away the v1 file, or each new version would leave one behind.
    EXPECT_TRUE(MakeSpriteSheet(folder, "v2").painted);
    EXPECT_FALSE(fs::exists(CacheFile("v1")));
    EXPECT_TRUE(fs::exists(CacheFile("v2")));
}

TEST_F(SpriteSheetTest, WithoutACacheFolderEveryStartPaints) {
    // An empty path means no cache. The second call shows that nothing is kept from the first, in
    // memory either.
    EXPECT_TRUE(MakeSpriteSheet({}, "v1").painted);
    EXPECT_TRUE(MakeSpriteSheet({}, "v1").painted);
}

TEST_F(SpriteSheetTest, AnUnwritableCacheWarnsAndTheSheetIsStillWhole) {
    // A plain file takes the place of the folder, so the cache folder asked for beneath it cannot
    // be created.
    ASSERT_TRUE(engine::WriteFileAtomic(fs::temp_directory_path() / folder.filename(), "a file, not a folder"));
    folder = fs::temp_directory_path() / folder.filename();
    engine::LogCapture log;
    const SpriteSheet sheet = MakeSpriteSheet(folder / "cache", "v1");
    EXPECT_TRUE(sheet.painted);
    // Exactly one warning: the failure must be reported, but not once for every step that fails.
    // The capture starts before the call so that it sees it.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << log.Dump();
    ExpectSameSheet(sheet, MakeSpriteSheet({}, "v1"));
    fs::remove(folder);
}

// One way to spoil the bytes of a sound cache file. GoogleTest finds PrintTo by argument lookup
// and shows the name instead of the struct's raw bytes.
struct Damage {
    const char* name;
    std::function<void(std::string&)> apply;
    friend void PrintTo(const Damage& d, std::ostream* out) { *out << d.name; }
};

class DamagedCacheTest : public SpriteSheetTest, public ::testing::WithParamInterface<Damage> {};

// Three starts in one folder: the first leaves a sound file, the second meets the damaged one and
// must paint the same sheet, and the third must read what the second wrote back.
TEST_P(DamagedCacheTest, IsPaintedOverAndWrittenAnew) {
    const SpriteSheet good = MakeSpriteSheet(folder, "v1");
    std::string bytes = *engine::ReadFile(CacheFile());
    GetParam().apply(bytes);
    ASSERT_TRUE(engine::WriteFileAtomic(CacheFile(), bytes));
    const SpriteSheet again = MakeSpriteSheet(folder, "v1");
    EXPECT_TRUE(again.painted);
    ExpectSameSheet(again, good);
    EXPECT_FALSE(MakeSpriteSheet(folder, "v1").painted) << "the sound copy was written back";
}

// The edits by index need a file longer than 24 bytes. HeaderOnly keeps bytes 0 to 23, and
// RunLengthFlipped changes byte 24, the first one after them. An XOR with a non-zero mask always
// changes the byte, whatever it held. TrailingBytes leaves all the painted data intact, so only a
// check of the length can catch it. The names become test names, for which GoogleTest takes only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedCacheTest,
    ::testing::Values(Damage{"Empty", [](std::string& b) { b.clear(); }},
                      Damage{"CutShort", [](std::string& b) { b.resize(b.size() * 2 / 3); }},
                      Damage{"HeaderOnly", [](std::string& b) { b.resize(24); }},
                      Damage{"PixelFlipped", [](std::string& b) { b[b.size() - 3] ^= 0x10; }},
                      Damage{"RunLengthFlipped", [](std::string& b) { b[24] ^= 0x7f; }},
                      Damage{"OtherSize", [](std::string& b) { b[9] = 2; }},
                      Damage{"NotASheet", [](std::string& b) { b[0] = 'X'; }},
                      Damage{"TrailingBytes", [](std::string& b) { b += "extra"; }}),
    [](const ::testing::TestParamInfo<Damage>& param) { return std::string(param.param.name); });

TEST(PixelRuns, RoundTripEveryMixOfRepeatsAndLiterals) {
    // The fresh counter runs on through all runs of one call, so the pixels made with -1 differ
    // from one another even when another run lies between them.
    auto pixels = [](std::initializer_list<std::pair<int, int>> runs) {  // (count, value; -1: each different)
        std::vector<std::uint8_t> out;
        int fresh = 0;
        for (auto [count, value] : runs)
            for (int i = 0; i < count; ++i) {
                // The value is spread over two bytes because 300 fresh pixels do not fit in one:
                // 44 gives 44, 0 and 300 gives 44, 1, which stay different pixels.
                const int v = value < 0 ? ++fresh : value;
                out.insert(out.end(), {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), 7, 255});
            }
        return out;
    };
    // Covers no pixels at all, a single one, long repeats and long literals, counts just around
    // 128, and single pixels caught between repeats.
    const std::vector<std::vector<std::uint8_t>> cases = {
        {},
        pixels({{1, 5}}),
        pixels({{1000, 0}}),
        pixels({{300, -1}}),
        pixels({{129, 3}, {1, 4}, {130, 3}}),
        pixels({{2, 9}, {128, -1}, {2, 9}, {1, -1}}),
    };
    for (const auto& rgba : cases) {
        // Four bytes make a pixel, and the decoder is told how many pixels to expect. For the
        // empty case that is 0, and the result must be an empty list, not a failure.
        const auto back = DecodePixelRuns(EncodePixelRuns(rgba), rgba.size() / 4);
        ASSERT_TRUE(back) << rgba.size() / 4 << " pixels";
        EXPECT_EQ(*back, rgba);
    }
    // The runs hold 10 + 5 = 15 pixels, so 14 is one too few and 16 one too many. In the last
    // check the count is right and only the missing final byte can make decoding fail.
    const std::string runs = EncodePixelRuns(pixels({{10, 1}, {5, -1}}));
    EXPECT_FALSE(DecodePixelRuns(runs, 14)) << "runs over";
    EXPECT_FALSE(DecodePixelRuns(runs, 16)) << "falls short";
    EXPECT_FALSE(DecodePixelRuns(runs.substr(0, runs.size() - 1), 15)) << "cut in a literal";
}

}  // namespace
}  // namespace game::art

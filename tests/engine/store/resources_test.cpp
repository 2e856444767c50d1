/*
 * Checks how the assets folder is chosen and how resources are then read from it by relative name.
 * The root is state shared by the whole process, so the fixture points it at a temporary folder
 * filled with small files and puts the earlier root back afterwards. Reads that fail give an empty
 * optional and leave a log entry whose level tells a missing resource from a refused name.
 */
#include "engine/store/resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/log/log_capture.h"
#include "tests/engine/store/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

TEST(FindAssetsRoot, EnvironmentThenInstalledFoldersThenSourceTree) {
    testing::TempDir dir;
    const fs::path exe = dir / "bin";
    const fs::path source = dir / "src";
    fs::create_directories(exe);
    // The candidates are only paths, so the same value gives a different answer as folders are
    // created between the calls below, from the last choice up to the first.
    const AssetsRootCandidates candidates{"", exe, source};

    // The source folder was not created either: this last choice is returned without having to
    // exist.
    EXPECT_EQ(FindAssetsRoot(candidates), source / "assets") << "nothing installed";
    fs::create_directories(dir / "share" / "pairmatch" / "assets");
    EXPECT_EQ(FindAssetsRoot(candidates), dir / "share" / "pairmatch" / "assets");
    fs::create_directories(exe / "assets");
    EXPECT_EQ(FindAssetsRoot(candidates), exe / "assets");
    // The environment wins even though exe / "assets" exists by now.
    EXPECT_EQ(FindAssetsRoot({"/from/env", exe, source}), "/from/env");
    EXPECT_EQ(FindAssetsRoot({"", "", source}), source / "assets");
}

TEST(ResourcesRoot, ComesFromTheEnvironmentWhenSet) {
    const char* env = std::getenv("PM_ASSETS_DIR");
    if (!env) GTEST_SKIP() << "PM_ASSETS_DIR is not set";
    EXPECT_EQ(Resources::Root(), fs::path(env));
}

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept for TearDown, so that tests running later see the root they would have had without
        // this fixture.
        saved_ = Resources::Root();
        Resources::SetRoot(dir_.Path());
        fs::create_directories(dir_ / "texts");
        testing::WriteText(dir_ / "texts" / "hello.txt", "hello");
        testing::WriteText(dir_ / "level1.json", "[]");
        testing::WriteText(dir_ / "level1.txt", "not this one");
        // The s suffix keeps all six bytes; as a plain C string the content would end at the zero
        // byte.
        testing::WriteText(dir_ / "sprite.png", "\x89PNG\0\xff"s);
    }
    void TearDown() override { Resources::SetRoot(saved_); }

    testing::TempDir dir_;
    fs::path saved_;
};

TEST_F(ResourcesTest, ReadsByRelativeName) {
    EXPECT_EQ(Resources::ReadText("texts/hello.txt"), "hello");
    EXPECT_EQ(Resources::ReadText("level1.txt"), "not this one");
    const auto bytes = Resources::ReadBytes("sprite.png");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', 0x00, 0xff}));
}

TEST_F(ResourcesTest, ANameWithoutExtensionFindsTheFileOfThatStem) {
    // Both level1.json and level1.txt have this stem, and ".json" sorts before ".txt".
    EXPECT_EQ(Resources::ReadText("level1"), "[]") << "first in name order";
    EXPECT_EQ(Resources::ReadText("texts/hello"), "hello");
    EXPECT_EQ(Resources::Find("sprite"), dir_ / "sprite.png");
}

TEST_F(ResourcesTest, MissingResourcesAndEscapingNamesGiveNothing) {
    // A refused name is an error; a missing resource only a warning.
    struct Case {
        const char* name;
        LogLevel logged;
    };
    // "texts" exists but is a folder, so it counts as missing. "texts/../../secret.txt" goes down
    // one level and up two, which ends outside the root.
    const Case cases[] = {
        {"missing.txt", LogLevel::Warning}, {"texts", LogLevel::Warning},
        {"../secret.txt", LogLevel::Error},  {"texts/../../secret.txt", LogLevel::Error},
        {"/etc/hostname", LogLevel::Error},  {"", LogLevel::Error},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(Resources::ReadText(c.name), std::nullopt) << c.name;
        EXPECT_EQ(Resources::ReadBytes(c.name), std::nullopt) << c.name;
        // One entry comes from ReadText and one from ReadBytes.
        EXPECT_EQ(log.Count(c.logged), 2u) << c.name << "\n" << log.Dump();
    }
}

}  // namespace
}  // namespace engine

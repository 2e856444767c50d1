/*
 * Checks how the save folder is chosen, created and guarded. ChooseDataFolder picks a path from
 * several sources, DataFolder creates that folder when it is first needed, and Resolve maps the
 * names used by the game to paths inside it. When the folder cannot be written, one error is
 * logged and settings live on in memory. LogCapture objects count the messages, so the tests check
 * silence as well as errors.
 */
#include "engine/store/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/log/log_capture.h"
#include "engine/store/file_io.h"
#include "engine/store/record_file.h"
#include "engine/store/settings_store.h"
#include "tests/engine/store/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Profile {
    int starCount = 0;
    // Hands the visitor a key and a reference to the field; SaveRecord takes this record in the
    // unwritable-folder test.
    template <class Visit>
    void Fields(Visit& visit) {
        visit("starCount", starCount);
    }
};

TEST(ChooseDataFolder, CommandLineBeatsEnvironmentBeatsDefault) {
    struct Case {
        DataFolderSources sources;
        fs::path expected;
    };
    // The sources stand in order of priority: command line, environment, XDG folder, home. The
    // last two get a subfolder appended, while the first two are used as given, except that a
    // relative command-line path is made absolute from the current folder.
    const Case cases[] = {
        {{"/flag", "/env", "/xdg", "/home/p"}, "/flag"},
        {{"", "/env", "/xdg", "/home/p"}, "/env"},
        {{"", "", "/xdg", "/home/p"}, "/xdg/pairmatch"},
        {{"", "", "", "/home/p"}, "/home/p/.local/share/pairmatch"},
        // A relative XDG_DATA_HOME is invalid and ignored.
        {{"", "", "relative/xdg", "/home/p"}, "/home/p/.local/share/pairmatch"},
        {{"", "", "", ""}, ""},
        {{"saves", "", "", ""}, fs::current_path() / "saves"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseDataFolder(c.sources), c.expected)
            << c.sources.commandLine << "|" << c.sources.dataDirEnv << "|" << c.sources.xdgDataHome;
    }
}

class DataFolderTest : public ::testing::Test {
protected:
    testing::TempDir dir_;
};

TEST_F(DataFolderTest, IsCreatedOnFirstUse) {
    DataFolder folder(dir_ / "deep" / "pairmatch");
    // Constructing a DataFolder touches nothing on disk; the Writable call below creates the
    // folder, parents included.
    EXPECT_FALSE(fs::exists(folder.Root()));
    EXPECT_TRUE(folder.Writable());
    EXPECT_TRUE(fs::is_directory(folder.Root()));
    EXPECT_EQ(testing::ListFolder(folder.Root()), "") << "the write check leaves nothing behind";
}

TEST_F(DataFolderTest, GameNamesResolveInsideTheFolder) {
    DataFolder folder(dir_.Path());
    struct Case {
        const char* name;
        std::optional<fs::path> expected;
    };
    // Leading slashes do not make a name absolute, and "." parts drop out. A ".." is refused even
    // when the result would not leave the folder, as in "data/..", and so is a name that leads to
    // the folder itself.
    const Case cases[] = {
        {"/userInfo.dat", dir_ / "userInfo.dat"},
        {"/data/GamePreviousSessionData.dat", dir_.Path() / "data" / "GamePreviousSessionData.dat"},
        {"data/LevelRemote2.json", dir_.Path() / "data" / "LevelRemote2.json"},
        {"//GlobalConfig.dat", dir_ / "GlobalConfig.dat"},
        {"/./data/./x.json", dir_.Path() / "data" / "x.json"},
        {"/../etc/passwd", std::nullopt},
        {"/data/../../outside", std::nullopt},
        {"data/..", std::nullopt},
        {"..", std::nullopt},
        {"", std::nullopt},
        {"/", std::nullopt},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps the counts apart: a refused name logs exactly one
        // error, an accepted one none.
        LogCapture log;
        EXPECT_EQ(folder.Resolve(c.name), c.expected) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Error), c.expected ? 0u : 1u) << c.name;
    }
}

TEST_F(DataFolderTest, CreatesSubfolders) {
    DataFolder folder(dir_ / "pairmatch");
    EXPECT_TRUE(folder.CreateFolder("/data"));
    EXPECT_TRUE(fs::is_directory(dir_ / "pairmatch" / "data"));
    EXPECT_TRUE(folder.CreateFolder("/data")) << "an existing folder is fine";
    EXPECT_FALSE(folder.CreateFolder("/../data"));
}

// The parent is a regular file, which stops even root from writing there.
TEST_F(DataFolderTest, UnwritableFolderLogsOnceAndTheGameGoesOnInMemory) {
    testing::WriteText(dir_ / "plain-file", "x");
    LogCapture log;
    DataFolder folder(dir_ / "plain-file" / "pairmatch");

    EXPECT_FALSE(folder.Writable());
    // The second call must give the same answer without logging again.
    EXPECT_FALSE(folder.Writable());
    SettingsStore store(folder);
    EXPECT_TRUE(store.InMemory());
    EXPECT_TRUE(store.SetInt("Level-Index", 4));
    EXPECT_EQ(store.GetInt("Level-Index"), 4);
    EXPECT_FALSE(folder.CreateFolder("/data"));
    // Resolving only builds a path, so it works even though the folder cannot exist.
    const std::optional<fs::path> profile = folder.Resolve("/userInfo.dat");
    ASSERT_TRUE(profile);
    EXPECT_FALSE(WriteFileAtomic(*profile, "{}"));
    EXPECT_FALSE(SaveRecord(*profile, Profile{}));

    // The failed folder creation and both failed writes add no errors of their own, so the
    // player's log names the problem once.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << log.Dump();
    EXPECT_TRUE(log.Contains(LogLevel::Error, (dir_ / "plain-file" / "pairmatch").string())) << log.Dump();
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u) << log.Dump();
}

TEST_F(DataFolderTest, AFolderNamedByNothingIsUnwritable) {
    LogCapture log;
    // Braces are needed: with parentheses this line would declare a function.
    DataFolder folder{fs::path()};
    EXPECT_FALSE(folder.Writable());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

}  // namespace
}  // namespace engine

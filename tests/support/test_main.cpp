// Entry point of every test binary: the environment that makes tests run
// headless, silent and against the source tree's assets, whether they are
// started by CTest or by hand. Values already set are kept. The test
// processes share one sprite cache: each game would paint the sheet again
// in a data folder of its own. A test that names no data folder gets one of
// its process's own, so parallel tests never share a file (an exclusive
// database would be locked) and none writes into the user's data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("PM_ASSETS_DIR", PM_TEST_ASSETS_DIR, 0);
    setenv("PM_SPRITE_CACHE_DIR", PM_TEST_SPRITE_CACHE_DIR, 0);
    std::filesystem::path ownData;
    if (!std::getenv("PM_DATA_DIR")) {
        ownData = std::filesystem::temp_directory_path() / ("pm_test_data_" + std::to_string(getpid()));
        setenv("PM_DATA_DIR", ownData.c_str(), 1);
    }
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    if (!ownData.empty()) std::filesystem::remove_all(ownData, ignored);
    return result;
}

// Entry point of every test binary: the environment that makes tests run
// headless, silent and against the source tree's assets, whether they are
// started by CTest or by hand. Values already set are kept. The test
// processes share one sprite cache: each game would paint the sheet again
// in a data folder of its own.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("PM_ASSETS_DIR", PM_TEST_ASSETS_DIR, 0);
    setenv("PM_SPRITE_CACHE_DIR", PM_TEST_SPRITE_CACHE_DIR, 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

/*
 * Checks a rendered frame against a stored PNG and answers with a gtest result, so callers wrap it
 * in EXPECT_TRUE and get the reason in the message. The rewrite switch is looked at before the
 * golden is read, which lets it create one that does not exist yet. After that come the size
 * check, the pixel scan and, on a mismatch, the dump of the frame.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/gfx/pixel_image.h"
#include "engine/gfx/png_file.h"

namespace engine::render_test {

// Compares RGB with a per-channel tolerance against <dir>/<name>.png
// (tests/engine/gfx/goldens unless told). PM_UPDATE_GOLDENS=1 rewrites the
// golden instead. A mismatch leaves the frame in the temporary folder as
// <name>.actual.png to look at.
inline ::testing::AssertionResult MatchesGolden(const PixelImage& image, const std::string& name, int tolerance = 2,
                                                const std::filesystem::path& dir = "tests/engine/gfx/goldens") {
    const std::filesystem::path golden = dir / (name + ".png");
    const std::filesystem::path actual = std::filesystem::temp_directory_path() / (name + ".actual.png");
    std::string error;
    const char* update = std::getenv("PM_UPDATE_GOLDENS");
    if (update && std::string(update) == "1") {
        if (!WritePng(golden, image, error)) return ::testing::AssertionFailure() << error;
        return ::testing::AssertionSuccess() << "golden rewritten";
    }
    std::optional<PixelImage> expected = ReadPng(golden);
    if (!expected) return ::testing::AssertionFailure() << "no golden " << golden << " (run with PM_UPDATE_GOLDENS=1)";
    // Must come before the scan, which indexes both buffers with the same offset.
    if (expected->width != image.width || expected->height != image.height)
        return ::testing::AssertionFailure() << "size " << image.width << "x" << image.height << ", golden "
                                             << expected->width << "x" << expected->height;
    int bad = 0, worst = 0, firstX = -1, firstY = -1;
    for (std::size_t p = 0; p < image.rgba.size(); p += 4) {
        int diff = 0;
        // The worst channel decides, and a difference equal to the tolerance still passes: with 2,
        // gaps of 2, 1 and 0 are fine, a single 3 is not.
        for (int c = 0; c < 3; ++c) diff = std::max(diff, std::abs(int(image.rgba[p + c]) - int(expected->rgba[p + c])));
        if (diff <= tolerance) continue;
        if (bad++ == 0) {
            // p counts bytes, 4 to a pixel: at width 540, p = 4328 is pixel 1082, so column 2 of
            // row 2.
            firstX = static_cast<int>(p / 4 % image.width);
            firstY = static_cast<int>(p / 4 / image.width);
        }
        worst = std::max(worst, diff);
    }
    if (bad == 0) {
        // Drops the frame an earlier failing run may have left; a file that is not there is no
        // error.
        std::filesystem::remove(actual);
        return ::testing::AssertionSuccess();
    }
    WritePng(actual, image, error);
    return ::testing::AssertionFailure() << bad << " pixels differ by more than " << tolerance << " (worst " << worst
                                         << ", first at column " << firstX << ", row " << firstY
                                         << " from the top); frame written to " << actual;
}

}  // namespace engine::render_test

/*
 * Opens windows through WindowSystem, first with requests that cannot succeed and then with good
 * ones. A failure must come back as a null window with an error text, and must not spoil the next
 * attempt in the same process. The last test checks what a successful open provides: the drawable
 * size, the screen size, a GL entry point and a frame cap that can be changed.
 */
#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "engine/window/window.h"

namespace engine {
namespace {

struct FailureCase {
    const char* name;
    WindowOptions options;
};

// Builds options from the defaults with frameCap 0, then lets change adjust them, so a change may
// override the cap as well. A plain function pointer is taken, hence the lambdas passed here
// cannot capture.
WindowOptions With(void (*change)(WindowOptions&)) {
    WindowOptions options;
    options.frameCap = 0;
    change(options);
    return options;
}

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class WindowOpenFailureTest : public ::testing::TestWithParam<FailureCase> {};

// The app falls back to the GL-free mode on these: an error, never a crash,
// and a later good request still opens.
TEST_P(WindowOpenFailureTest, ReportsAnErrorAndLeavesSdlUsable) {
    WindowOpenResult failed = WindowSystem::Open(GetParam().options);
    EXPECT_EQ(failed.window, nullptr);
    EXPECT_FALSE(failed.error.empty());

    // An empty change leaves a request that should succeed. It runs in the same test, so whatever
    // the failed attempt left behind is still in place.
    WindowOpenResult good = WindowSystem::Open(With([](WindowOptions&) {}));
    ASSERT_NE(good.window, nullptr) << good.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowOpenFailureTest,
    ::testing::Values(FailureCase{"BogusVideoDriver", With([](WindowOptions& o) { o.videoDriver = "bogus"; })},
                      FailureCase{"ImpossibleGlVersion", With([](WindowOptions& o) { o.glMajor = 9, o.glMinor = 9; })}),
    [](const ::testing::TestParamInfo<FailureCase>& param) { return std::string(param.param.name); });

TEST(WindowOpenTest, OffscreenWindowIsPortraitAndSetsTheScreen) {
    // A size the window cannot have by chance: finding 540 x 960 afterwards proves that opening
    // the window set it.
    Screen::SetSize(1, 1);
    WindowOptions options;
    options.frameCap = 0;
    WindowOpenResult opened = WindowSystem::Open(options);
    // ASSERT, as the lines below dereference the window; the error text is printed on failure.
    ASSERT_NE(opened.window, nullptr) << opened.error;
    EXPECT_EQ(opened.window->DrawableWidth(), 540);
    EXPECT_EQ(opened.window->DrawableHeight(), 960);
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_EQ(Screen::Height(), 960);
    EXPECT_NE(opened.window->GetProcAddress("glDrawElementsInstanced"), nullptr);
    opened.window->SetFrameCap(30);
    EXPECT_EQ(opened.window->FrameCap(), 30);
}

}  // namespace
}  // namespace engine

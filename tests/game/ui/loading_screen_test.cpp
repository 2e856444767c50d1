// The loading screen as the player sees it at launch, and its layout on a
// phone, a tall phone with a notch and a tablet.
#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "tests/game/scene/online_fixture.h"
#include "tests/game/ui/game_drawing.h"

namespace game::testing {
namespace {

using LoadingScreenGolden = Drawn<OnlineFixture>;

// Four seconds into a launch whose server has not answered: the bar a
// quarter full, the light turned by forty degrees.
TEST_F(LoadingScreenGolden, WaitingForTheConfiguration) {
    // Drawn from the last frame only: drawing every one would take longer in
    // real time than the request's own time-out on a busy machine.
    ASSERT_TRUE(DrawnFrom([this] {
        LaunchWithASilentServer();
        Seconds(4);
    }));
    Frames(1);  // the first drawn frame grows the glyph atlas while it lays texts out; the picture is of the next
    EXPECT_TRUE(LooksLike("loading_screen"));
}

class LoadingScreenLayout : public OnlineFixture {
protected:
    void TearDown() override {
        OnlineFixture::TearDown();
        engine::Screen::SetSize(540, 960);
    }
    engine::Rect ScreenRectOf(const char* path) {
        engine::Transform* found = world->game.loadingScreen->GetTransform().Find(path);
        EXPECT_TRUE(found) << path;
        if (!found) return {};
        auto corners = static_cast<engine::RectTransform*>(found)->WorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }
};

TEST_F(LoadingScreenLayout, TitleBarAndCaptionStayInsideTheSafeAreaApartOnEveryShape) {
    UseServer(NoServer());
    struct Shape {
        int width, height;
        engine::Rect safe;
    } shapes[] = {{540, 960, {0, 0, 540, 960}}, {1080, 2400, {0, 60, 1080, 2220}}, {1536, 2048, {0, 0, 1536, 2048}}};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        engine::Screen::SetSize(shape.width, shape.height);
        engine::Screen::SetSafeArea(shape.safe);
        BuildWorld();
        const engine::Rect sky = ScreenRectOf("Sky");
        EXPECT_NEAR(sky.width, static_cast<float>(shape.width), 1.0f);
        EXPECT_NEAR(sky.height, static_cast<float>(shape.height), 1.0f);
        const engine::Rect title = ScreenRectOf("Title"), three = ScreenRectOf("Title3D");
        const engine::Rect bar = ScreenRectOf("Bottom/Progress"), caption = ScreenRectOf("Bottom/Loading");
        for (const engine::Rect& r : {title, three, bar, caption}) {
            EXPECT_GE(r.x, shape.safe.x);
            EXPECT_GE(r.y, shape.safe.y);
            EXPECT_LE(r.x + r.width, shape.safe.x + shape.safe.width);
            EXPECT_LE(r.y + r.height, shape.safe.y + shape.safe.height);
        }
        // Top to bottom, none over the next.
        EXPECT_GE(title.y, three.y + three.height * 0.5f);
        EXPECT_GT(three.y, bar.y + bar.height);
        EXPECT_GT(bar.y, caption.y);
    }
}

}  // namespace
}  // namespace game::testing

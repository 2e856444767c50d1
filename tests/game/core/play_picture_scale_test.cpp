// The play picture is drawn at a share of the screen's resolution: on
// screens taller than the reference by default, or as the setting says. Taps still land on
// the item under the finger.
#include <gtest/gtest.h>

#include <optional>

#include "engine/render/screen.h"
#include "game/core/camera_texture.h"
#include "tests/game/scene/game_fixture.h"

namespace game::testing {
namespace {

// An empty setting leaves the key unwritten, so the default share applies.
struct ScaleCase {
    const char* name;
    int width, height;
    std::optional<float> setting;
    float expected;
    // GoogleTest finds this by argument-dependent lookup, so a failing case prints its name
    // instead of raw bytes.
    friend void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.name; }
};

class PlayPictureScaleTest : public GameFixture, public ::testing::WithParamInterface<ScaleCase> {
protected:
    // The screen size is global and outlives the test, so it has to be put back for whichever test
    // runs next.
    void TearDown() override {
        GameFixture::TearDown();
        engine::Screen::SetSize(540, 960);
    }
    std::shared_ptr<engine::Texture> Picture() { return Game().playCamera->targetTexture; }
};

TEST_P(PlayPictureScaleTest, FollowsTheScreenAndTheSetting) {
    const ScaleCase& c = GetParam();
    engine::Screen::SetSize(c.width, c.height);
    // Stored before Launch, because the picture is checked right after it, with no resize in
    // between.
    if (c.setting) settings.SetFloat(kPlayPictureScaleKey, *c.setting);
    Launch(3);
    ASSERT_TRUE(Picture());
    EXPECT_EQ(Picture()->Width(), c.width) << "the picture keeps the screen's size";
    EXPECT_FLOAT_EQ(Picture()->RenderScale(), c.expected);
    // Rounded to the nearest whole pixel: 1280 * 0.75 + 0.5 is 960.5, cut to 960.
    EXPECT_EQ(Picture()->RenderHeight(), static_cast<int>(static_cast<float>(c.height) * c.expected + 0.5f));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PlayPictureScaleTest,
    ::testing::Values(ScaleCase{"Reference", 540, 960, std::nullopt, 1.0f},
                      ScaleCase{"SmallPhone", 720, 1280, std::nullopt, 0.75f},
                      ScaleCase{"Phone", 1080, 1920, std::nullopt, 0.5f},
                      ScaleCase{"TallPhone", 1080, 2400, std::nullopt, kLeastDefaultPictureScale},
                      ScaleCase{"Tablet", 1536, 2048, std::nullopt, kLeastDefaultPictureScale},
                      ScaleCase{"PhoneSetToFull", 1080, 2400, 1.0f, 1.0f},
                      ScaleCase{"ReferenceSetToHalf", 540, 960, 0.5f, 0.5f},
                      ScaleCase{"SetTooLow", 540, 960, 0.05f, 0.25f},
                      ScaleCase{"SetTooHigh", 540, 960, 3.0f, 1.0f}),
    [](const ::testing::TestParamInfo<ScaleCase>& param) { return std::string(param.param.name); });

// A plain test outside the case list, so GetParam must not be called here.
TEST_F(PlayPictureScaleTest, ATapOnADenseScreenPicksTheItemUnderTheFinger) {
    engine::Screen::SetSize(1080, 2400);
    Launch(1);
    StartLevel();
    Settle();
    // At full scale the tap would prove nothing about mapping screen points onto a reduced
    // picture.
    ASSERT_LT(Picture()->RenderScale(), 1.0f);
    ChessItem& item = *Board().allChess.back();
    Tap(item);
    EXPECT_EQ(item.statusType, ChessItem::StatusType::buffer);

    engine::Screen::SetSize(540, 960);  // the window is made smaller
    Frames(1);
    EXPECT_EQ(Picture()->Width(), 540);
    EXPECT_FLOAT_EQ(Picture()->RenderScale(), 1.0f) << "read again for the new size";
}

}  // namespace
}  // namespace game::testing

/*
 * Checks how the next group of locked models is put on the eight pedestals of one popup, and how
 * that popup leads to the level-cleared popup and then to the next level or home. User data holds
 * the index of the first locked model; the popup copies mesh, material and resting rotation from
 * the models at that index onward into its slots. A separate camera draws the slots into a texture
 * shown as a picture in the popup. Pressing OK moves the index on, and a waiting chest decides
 * where the next button leads.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/quat.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/raw_image.h"
#include "game/data/global_config.h"
#include "game/ui/home_ui.h"
#include "game/ui/show_medal_models.h"
#include "game/ui/un_lock_medal.h"
#include "game/util/get_rotation_tool.h"
#include "tests/game/scene/game_fixture.h"

namespace game::testing {
namespace {

// The new-models popup and the level-cleared popup that follows it, in the
// first form of the screens after a level.
class MedalsTest : public GameFixture {
protected:
    // Every run of the game here is told to use the first form.
    void Launch(int level = 1) {
        // This hides the fixture's Launch instead of overriding it, so it applies to calls made
        // from these tests. The flag is set after the base call, so nothing the launch itself sets
        // can replace it.
        GameFixture::Launch(level);
        GlobalConfig::GetGameConfig().show_new_next_level = false;
    }

    // The list is in unlock order: the stored unlockChess is an index into it and marks the first
    // model of the next group.
    std::vector<engine::SceneObject*>& Models() { return Manager().chessModels; }
    // The popup with the next group, before its first frame.
    ShowMedalModels& ShowNextGroup() {
        // No time is stepped here, unlike in OpenLevelCleared, so a test can see the models at
        // rest before the first frame turns them.
        Popups().ShowMedalModels(GameUserData::instance().NextUnlockChess());
        engine::SceneObject* popup = OpenPopup("MedalModels");
        EXPECT_TRUE(popup);
        return *popup->GetComponent<ShowMedalModels>();
    }
    static engine::MeshFilter& Shown(engine::Transform& slot) {
        // Passing true includes inactive children, so the mesh is found even while part of the
        // slot is hidden.
        return *slot.GetObject().GetComponentInChildren<engine::MeshFilter>(true);
    }
    static const engine::Mesh* MeshOf(const engine::SceneObject& model) {
        return model.GetComponentInChildren<engine::MeshFilter>(true)->mesh.get();
    }
    static bool Turned(const engine::Transform& t, engine::Vec3 euler) {
        // A quaternion and its negative stand for the same rotation, so the sign of the dot
        // product is dropped. A value above 0.9999 allows a difference of about 1.6 degrees.
        return std::abs(engine::Quat::Dot(t.LocalRotation(), engine::Quat::Euler(euler))) > 0.9999f;
    }
    UnLockMedal& OpenLevelCleared() {
        Popups().ShowUnLockMedal();
        Seconds(0.3);
        engine::SceneObject* popup = OpenPopup("UnLockMedal");
        EXPECT_TRUE(popup);
        return *popup->GetComponent<UnLockMedal>();
    }
};

// Checks the popup at rest first and in motion second; the order matters, since the first frame
// already starts the spin.
TEST_F(MedalsTest, AWholeGroupStandsOnThePedestalsAtRestThenSpins) {
    Launch(4);
    const int first = GameUserData::instance().data.unlockChess;
    ShowMedalModels& popup = ShowNextGroup();
    ASSERT_EQ(popup.Slots.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        engine::SceneObject& model = *Models()[static_cast<std::size_t>(first + i)];
        engine::Transform& slot = *popup.Slots[static_cast<std::size_t>(i)];
        EXPECT_EQ(Shown(slot).mesh.get(), MeshOf(model)) << model.Name();
        EXPECT_EQ(Shown(slot).GetObject().GetComponent<engine::MeshRenderer>()->SharedMaterial(),
                  model.GetComponentInChildren<engine::MeshRenderer>(true)->SharedMaterial());
        // The resting rotation sits on the slot's child and the spin on the slot itself, so
        // turning the pedestal does not disturb how the model stands on it.
        EXPECT_TRUE(Turned(*slot.Child(0), GetRotationTool::Instance().GetRotation(model.Name()))) << model.Name();
    }
    Frames(1);
    // Read from one slot and compared with all eight: they turn in step, one degree a frame, so 30
    // frames add 30 degrees about y and nothing about x or z.
    const float start = popup.Slots[0]->LocalEulerAngles().y;
    Frames(30);
    for (const auto& slot : popup.Slots) {
        const engine::Vec3 euler = slot->LocalEulerAngles();
        EXPECT_NEAR(euler.y, start + 30, 1e-3);
        EXPECT_NEAR(euler.x, 0, 1e-3);
        EXPECT_NEAR(euler.z, 0, 1e-3);
    }
}

TEST_F(MedalsTest, TheStageIsDrawnOnlyByItsOwnCameraIntoThePicture) {
    Launch(4);
    ShowMedalModels& popup = ShowNextGroup();
    Seconds(0.6);
    auto* stageCamera = popup.GetObject().GetComponentInChildren<engine::Camera>();
    auto* picture = popup.GetObject().GetComponentInChildren<engine::RawImage>();
    ASSERT_TRUE(stageCamera && picture);
    ASSERT_TRUE(stageCamera->targetTexture);
    // The picture must show the very texture the stage camera draws into, not another of the same
    // size.
    EXPECT_EQ(picture->texture, stageCamera->targetTexture);
    // At the picture's own pixel size, so the stage is not stretched.
    auto corners = picture->GetRectTransform()->WorldCorners();
    // Corners 0 and 2 are opposite, so their difference gives width and height; one pixel of
    // tolerance covers rounding to whole texels.
    EXPECT_NEAR(stageCamera->targetTexture->Width(), corners[2].x - corners[0].x, 1);
    EXPECT_NEAR(stageCamera->targetTexture->Height(), corners[2].y - corners[0].y, 1);

    // The rule has three parts: the stage camera draws only this layer, the play camera leaves it
    // out, and every mesh in the popup, hidden ones included, is on it. If one fails, models
    // appear over the board or board pieces appear on the stage.
    const std::uint32_t stageLayer = 1u << kMedalStageLayer;
    EXPECT_EQ(stageCamera->cullingMask, stageLayer);
    EXPECT_EQ(Game().playCamera->cullingMask & stageLayer, 0u);
    for (auto* renderer : popup.GetObject().GetComponentsInChildren<engine::MeshRenderer>(true))
        EXPECT_EQ(renderer->GetObject().Layer(), kMedalStageLayer) << renderer->GetObject().Name();
}

TEST_F(MedalsTest, TheLastFewModelsFillTheirPedestalsAndOkStillUnlocksEight) {
    Launch(4);
    GameUserData& user = GameUserData::instance();
    const int count = static_cast<int>(Models().size());
    // Leaves three locked models for eight pedestals, so slots 0 to 2 get the last three of the
    // list and slots 3 to 7 stay empty.
    user.data.unlockChess = count - 3;
    user.data.unlockChessProgress = 100;
    ShowMedalModels& popup = ShowNextGroup();
    for (int i = 0; i < 8; ++i) {
        engine::Transform& slot = *popup.Slots[static_cast<std::size_t>(i)];
        if (i < 3) {
            EXPECT_EQ(Shown(slot).mesh.get(), MeshOf(*Models()[static_cast<std::size_t>(count - 3 + i)]));
        } else {
            EXPECT_FALSE(Shown(slot).mesh) << i;  // the empty pedestal of the template
            EXPECT_TRUE(Turned(*slot.Child(0), {0, 0, 0})) << i;
        }
    }
    Seconds(0.6);
    TapWidget(popup.okButton->GetObject());
    // OK adds a full eight whatever was shown: count - 3 + 8 = count + 5. The index may therefore
    // pass the end of the list, and the last check requires that to give an empty group.
    EXPECT_EQ(user.data.unlockChess, count + 5);
    EXPECT_EQ(user.data.unlockChessProgress, 0);
    Seconds(0.3);
    EXPECT_FALSE(OpenPopup("MedalModels"));
    EXPECT_TRUE(OpenPopup("UnLockMedal"));
    EXPECT_TRUE(user.NextUnlockChess().empty());
}

// The model without a mesh comes first on purpose: its slot must keep its template state, rotation
// included, and the model after it must still land in slot 1 and not move up.
TEST_F(MedalsTest, AModelWithoutAMeshLeavesItsPedestalAsItIs) {
    Launch(4);
    engine::SceneObject& bare = world->engine.GetScene().CreateTemplate("Bare");
    engine::SceneObject& model = *Models().front();
    Popups().ShowMedalModels({&bare, &model});
    ShowMedalModels& popup = *OpenPopup("MedalModels")->GetComponent<ShowMedalModels>();
    EXPECT_FALSE(Shown(*popup.Slots[0]).mesh);
    EXPECT_TRUE(Turned(*popup.Slots[0]->Child(0), {0, 0, 0}));
    EXPECT_EQ(Shown(*popup.Slots[1]).mesh.get(), MeshOf(model));
}

TEST_F(MedalsTest, TheClearedLabelNamesTheLevelJustPassed) {
    // Stored before the launch; with a threshold of 15 no chest is ready at level 13, as the first
    // case of the next test shows.
    settings.SetInt("CanPick-Level", 15);
    Launch(13);
    UnLockMedal& popup = OpenLevelCleared();
    // The current level has already moved on to 13 when this popup opens, so the label has to name
    // the one before it.
    EXPECT_EQ(popup.text->text, "Level 12\nClear");
}

// At level 13 a threshold of 10 has been reached and one of 15 has not. With a chest ready the
// home button is hidden, because the next button goes home itself.
TEST_F(MedalsTest, AWaitingChestSendsNextHomeOtherwiseNextPlaysOn) {
    struct Case {
        int chestEvery;  // the stored red chest threshold
        bool chestReady;
    } cases[] = {{15, false}, {10, true}};
    for (const Case& c : cases) {
        settings.SetInt("CanPick-Level", c.chestEvery);
        Launch(13);
        StartLevel();
        Seconds(1);
        UnLockMedal& popup = OpenLevelCleared();
        EXPECT_EQ(popup.isOpenTreasure, c.chestReady);
        EXPECT_EQ(popup.HomeButton->GetObject().ActiveSelf(), !c.chestReady);
        TapWidget(popup.NextLevelButton->GetObject());
        Seconds(0.5);
        EXPECT_FALSE(OpenPopup("UnLockMedal"));
        EXPECT_EQ(Manager().homeUI->GetObject().ActiveSelf(), c.chestReady) << c.chestEvery;
        EXPECT_EQ(Play().isPlaying, !c.chestReady) << c.chestEvery;
        // Dropped only after the last use of popup, which lives in this world, so that the next
        // case launches afresh with its own threshold.
        world.reset();
    }
}

}  // namespace
}  // namespace game::testing

#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/analytics/event_capture.h"
#include "engine/input/pointer_input.h"
#include "engine/random/game_random.h"
#include "engine/store/data_folder.h"
#include "engine/store/settings_store.h"
#include "engine/ui/rect_transform.h"
#include "game/core/chess_item.h"
#include "game/data/game_user_data.h"
#include "game/data/level_data_manager.h"
#include "game/scene/headless_game.h"
#include "game/ui/pop_up_manager.h"
#include "game/services/ad_manager.h"
#include "game/services/app_info.h"
#include "game/ui/open_game_panel.h"
#include "game/util/deployment_settings.h"
#include "game/util/game_config_key.h"

namespace game::testing {

// The real game scene, headless, on an in-memory settings store and a data
// folder of its own. Starting levels and tapping go the players' way.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SettingsStore::SetCurrent(&settings);
        // The process id keeps apart two builds running the same test at once.
        folder = std::filesystem::temp_directory_path() /
                 ("pm_game_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                  std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        engine::DataFolder::SetCurrent(folder);
        engine::SeedGameRandom(7);
        GameConfigKey::isLog = true;  // tests read the information lines
        DeploymentSettings::Clear();  // no server unless a test starts one
        events.Clear();
        engine::PointerInput::Drain();
    }
    void TearDown() override {
        world.reset();
        engine::SettingsStore::SetCurrent(nullptr);
        engine::DataFolder::SetCurrent({});
        std::filesystem::remove_all(folder);
    }

    // Builds the scene with this level unlocked, as a new run of the game:
    // the profile and the identity are read again from this test's folder.
    // Returns once the loading screen has gone and home takes input.
    void Launch(int level = 1) {
        BuildWorld(level);
        world->driver.RunUntil([this] { return !OpenGamePanel::IsShowing(); }, kMostLoadingFrames);
    }
    // The same, stopping on the first frame, with the loading screen up.
    void BuildWorld(int level = 1) {
        settings.SetInt("Level-Index", level);
        GameUserData::instance().isInit = false;
        AppInfo::Discard();
        BaseAdManager::Discard();
        world.reset();  // one game, and one clock, at a time
        world = std::make_unique<HeadlessGame>(std::move(adNetwork));
        Frames(1);
    }
    // Beyond the loading screen's longest wait (the guard and its bar).
    static constexpr int kMostLoadingFrames = 60 * 15;
    GameScene& Game() { return world->game; }
    GamePlay& Play() { return *world->game.play; }
    GameManager& Manager() { return *world->game.manager; }
    BaseBoardBuilder& Board() { return *Play().boardBuilder; }
    BaseBufferManager& Tray() { return *Play().bufferManager; }
    GameTimerManager& Timer() { return *world->game.timer; }

    void Frames(int n) { world->driver.RunFrames(n); }
    void Seconds(double s) { world->driver.RunSeconds(s); }
    // Starts the level from home, as the play button does.
    void StartLevel() {
        Manager().GameStart();
        Frames(1);
    }
    // Until the board's items have come to rest.
    void Settle() { Seconds(3.0); }

    PopUpManager& Popups() { return *Manager().popUpManager; }
    // The open popup of that template name, if any.
    engine::SceneObject* OpenPopup(std::string_view name) {
        for (const auto& popup : Popups().currentPopList)
            if (popup && popup->Name() == name) return popup.Get();
        return nullptr;
    }
    // A tap in the middle of a widget, as a finger would.
    void TapWidget(engine::SceneObject& widget) {
        auto corners = static_cast<engine::RectTransform&>(widget.GetTransform()).WorldCorners();
        engine::Vec3 middle = (corners[0] + corners[2]) * 0.5f;
        engine::PointerInput::Tap({middle.x, middle.y});
        Frames(1);
    }

    engine::Vec2 ScreenPointOf(const ChessItem& item) {
        engine::Vec3 p = world->game.playCamera->WorldToScreenPoint(item.GetTransform().Position());
        return {p.x, p.y};
    }
    // A finger tap at the item's place on the screen, through the UI.
    void Tap(const ChessItem& item) {
        engine::PointerInput::Tap(ScreenPointOf(item));
        Frames(1);
    }
    // The two board items of a kind.
    std::vector<ChessItem*> KindOnBoard(int id) {
        std::vector<ChessItem*> out;
        for (const auto& item : Board().allChess)
            if (item && item->id == id) out.push_back(item.Get());
        return out;
    }
    // Both items of the kind into the tray, one after the other as quick
    // taps would, then `after` seconds for the clear to play out.
    void ClearKind(int kind, double after = 1.2) {
        std::vector<ChessItem*> pair = KindOnBoard(kind);
        ASSERT_EQ(pair.size(), 2u);
        Play().AddChess(*pair[0]);
        Seconds(0.35);
        Play().AddChess(*pair[1]);
        Seconds(after);
    }

    engine::SettingsStore settings;
    engine::EventCapture events;  // what the game sends (tracked_events.h reads it)
    std::filesystem::path folder;
    // The next launch's ad network, when a test brings its own (else the
    // deployment's: none, since tests have no deployment settings).
    std::unique_ptr<engine::AdNetwork> adNetwork;
    std::unique_ptr<HeadlessGame> world;
};

}  // namespace game::testing

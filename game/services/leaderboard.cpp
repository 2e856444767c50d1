/*
 * Connects the game to the platform's game services and its one leaderboard. Init configures and
 * activates the services, puts the game's popup in place as the leaderboard screen and only then
 * signs in; reporting and showing both use the same leaderboard id. Success or failure of signing
 * in and reporting goes to the debug log alone, with no retry here.
 */
#include "game/services/leaderboard.h"

#include <string>

#include "engine/platform/game_services.h"
#include "game/core/game_manager.h"
#include "game/services/app_info.h"
#include "game/ui/pop_up_manager.h"
#include "game/util/ex_debug.h"
#include "game/util/game_config_key.h"

namespace game {

void Leaderboard::Init() {
    const AppInfo& app = AppInfo::instance();
    engine::InitializeGameServices(
        engine::DefaultGameServicesConfig(GameConfigKey::kAPIURL(), app.kDeviceMd5, app.kUserAgent()));
    engine::ActivateGameServices();
    engine::SetGameServicesDebugLog(true);
    // The services' screen is the game's own popup.
    engine::SetLeaderboardScreen([](const std::string&) {
        // The popup manager is looked up each time the screen is opened, not once at Init, so it
        // may be created later; while there is none, nothing opens.
        if (PopUpManager* popups = GameManager::Instance().popUpManager.Get()) popups->ShowLeaderboard();
    });
    engine::AuthenticateGameServices(engine::SignInInteractivity::CanPromptOnce, *this, [](bool success) {
        ExDebug::Debug(success ? "Signed in to the game services" : "Not signed in to the game services", Tags::Null);
    });
}

void Leaderboard::ReportScore(std::int64_t score) {
    ExDebug::Debug("Reporting score: " + std::to_string(score), Tags::Null);
    engine::ReportLeaderboardScore(score, std::string(GameServiceIds::leaderboard_leaderboard), *this, [](bool success) {
        ExDebug::Debug(success ? "Reported score successfully" : "Failed to report score", Tags::Null);
    });
}

void Leaderboard::ProcessAuthentication(bool success) {
    ExDebug::Debug(success ? "Authenticated, checking achievements" : "Failed to authenticate", Tags::Null);
}

void Leaderboard::ShowLeaderboard() { engine::ShowLeaderboardUI(std::string(GameServiceIds::leaderboard_leaderboard)); }

}  // namespace game

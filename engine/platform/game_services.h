#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Component;

// The game-services SDK: sign-in, one score per leaderboard, and the
// leaderboard screen. The desktop's is the game's own server (its
// leaderboard routes): the install signs in with its device digest and a
// secret made on its first launch and kept in the data folder, never
// written to the log; the screen is the game's own, which the game sets.
// Results come on the main thread to owners that still exist.
struct GameServicesConfig {
    std::string serverUrl;     // empty: nowhere to sign in
    std::string deviceDigest;  // 32 hex digits
    std::string userAgent;
};

// How far sign-in may go to ask the player; the desktop never asks.
enum class SignInInteractivity { CanPromptOnce, CanPromptAlways, NoPrompt };

struct LeaderboardScoreRow {
    std::int64_t rank = 0;  // 1 is the best
    std::string name;
    std::int64_t score = 0;
    bool you = false;
};

struct LeaderboardScores {
    bool ok = false;
    bool offline = false;  // no answer at all: no network, or no server there
    std::vector<LeaderboardScoreRow> top;
    std::optional<LeaderboardScoreRow> you;  // none before a first score
    std::vector<LeaderboardScoreRow> around;
    std::string name;  // the player's display name
};

struct DisplayNameChange {
    bool ok = false;
    bool offline = false;
    std::string name;     // as kept, when ok
    std::string problem;  // the service's reason, when refused
};

// The default configuration, on this deployment's server.
GameServicesConfig DefaultGameServicesConfig(std::string serverUrl, std::string deviceDigest, std::string userAgent);
void InitializeGameServices(const GameServicesConfig& config);
// Makes it the active social platform (where reports and the screen go).
void ActivateGameServices();
void SetGameServicesDebugLog(bool enabled);
void AuthenticateGameServices(SignInInteractivity interactivity, Component& owner, std::function<void(bool)> done);
bool GameServicesAuthenticated();
void ReportLeaderboardScore(std::int64_t score, const std::string& leaderboardId, Component& owner,
                            std::function<void(bool)> done);
void ShowLeaderboardUI(const std::string& leaderboardId);
// What ShowLeaderboardUI opens.
void SetLeaderboardScreen(std::function<void(const std::string& leaderboardId)> open);
// The board for the screen (signing in first if need be).
void LoadLeaderboardScores(const std::string& leaderboardId, Component& owner,
                           std::function<void(const LeaderboardScores&)> done);
void SetLeaderboardDisplayName(const std::string& name, Component& owner,
                               std::function<void(const DisplayNameChange&)> done);

}  // namespace engine

#pragma once

#include <string>
#include <vector>

namespace app {

// One level as the bot played it.
struct BotLevelResult {
    int level = 0;
    int amount = 0;
    int time = 0;
    bool timedOut = false;  // the clock ran out at least once (then it continued)
    bool won = false;
    double secondsUsed = 0;  // game time from the level's start to its end
    int clockLeft = 0;       // seconds on the clock when the board was cleared
    int pairsCleared = 0;
    int restarts = 0;     // failed (no coins for the continue) and played again
    int starsEarned = 0;  // credited by claiming the level-passed popup
    int taps = 0;         // items tapped
    int mistakes = 0;     // look-alikes taken for the twin
    int tipsUsed = 0, freezesUsed = 0;
    bool banner = false;              // the banner showed while the level played
    std::vector<std::string> events;  // chests taken and models unlocked after the win; the ads seen

    bool WonFirstAttempt() const { return won && !timedOut && restarts == 0; }
    std::string Line() const;
};

// Who plays the levels for the bot: the one who looks at the board and taps.
class BotPlayer {
public:
    virtual ~BotPlayer() = default;
    // The level has just begun: the first look at the board.
    virtual void BeginLevel() = 0;
    // One move: look, think, tap (or press a booster), in game time.
    virtual void Move(BotLevelResult& result) = 0;
};

}  // namespace app

#pragma once

#include <string>
#include <vector>

#include "app/bot_finger.h"

namespace app {

// How the bot answers the screens between levels, as a player would: it
// claims the stars without the video, opens every chest that is offered and
// takes it, looks at the new models, and goes on to the next level. What it
// received is written to `events` ("red chest: +17 coins, +1 tip, +1
// freeze", "8 models unlocked, 207 in all").
class BotScreens {
public:
    BotScreens(BotFinger& finger, std::vector<std::string>& events) : finger_(finger), events_(events) {}

    // Answers the newest popup on the screen; false when there is none the
    // bot knows how to answer. `stars` gains the stars claimed.
    bool AnswerPopup(int& stars);
    // At home: takes the chests that are ready, then presses play.
    void StartFromHome();
    bool AtHome() const;

private:
    void AnswerNextLevel(engine::SceneObject& popup);
    void AnswerAllPopups();

    BotFinger& finger_;
    std::vector<std::string>& events_;
};

}  // namespace app

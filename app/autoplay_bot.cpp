/*
 * Drives whole levels of the headless game: each pass of the loop in PlayLevel clears any ad,
 * answers a time-out if play has stopped, or else asks the player object for one move. Winning is
 * not polled from the board; the OnLevelPassed subscription sets passed_ and that ends the loop.
 * Ads, popups and moves add to the same BotLevelResult. After a win the popups are worked through
 * until the next level runs, so a following PlayLevel normally finds a level already in play.
 */
#include "app/autoplay_bot.h"

#include <cstdio>

#include "app/bot_human.h"
#include "app/bot_oracle.h"
#include "engine/ui/button.h"
#include "game/data/coins_manager.h"
#include "game/ui/level_fail.h"
#include "game/ui/level_time_out.h"

namespace app {

namespace {

// Long enough for any popup's show animation and the time-out's locked close.
constexpr double kPopupSeconds = 0.5;
constexpr double kCloseLockSeconds = 3.2;
// How long a won level's celebration and the screens after it may take
// before the next level plays.
constexpr double kBetweenLevelsSeconds = 90.0;

}  // namespace

std::string BotLevelResult::Line() const {
    char line[240];
    // AnswerTimeOut sets timedOut before it counts a restart, so restarts has to be tested first;
    // the other way round a restarted win would read as a continued one.
    const char* outcome = !won ? "timed out" : restarts > 0 ? "failed, restarted, won"
                                           : timedOut        ? "timed out, continued, won"
                                                             : "won";
    // snprintf cuts the text at 239 characters instead of overrunning the buffer; banner and
    // events are added to the string afterwards and are not cut. A level without a clock (time 0)
    // prints 0 %, and 30 s left of 120 prints 25 %.
    std::snprintf(line, sizeof line,
                  "level %d: amount %d, time %d s, %s, %.1f s used, %d s left (%.0f %% of the clock), %d pairs cleared, "
                  "%d stars earned, %d taps, %d mistakes, %d tips, %d freezes",
                  level, amount, time, outcome, secondsUsed, clockLeft, time > 0 ? 100.0 * clockLeft / time : 0.0,
                  pairsCleared, starsEarned, taps, mistakes,
                  tipsUsed, freezesUsed);
    std::string text = line;
    if (banner) text += ", banner shown";
    for (const std::string& event : events) text += "; " + event;
    return text;
}

AutoplayBot::AutoplayBot(game::HeadlessGame& world, std::unique_ptr<BotPlayer> player)
    : world_(world), finger_(world), ads_(finger_), player_(std::move(player)) {
    // The clock is copied inside the event, so whatever the timer does during the celebration does
    // not reach clockLeft.
    passSubscription_ = game::GameManager::OnLevelPassed.Add([this] {
        passed_ = true;
        clockAtPass_ = world_.game.timer->leftTime;
    });
}

AutoplayBot::AutoplayBot(game::HeadlessGame& world, double pace)
    : AutoplayBot(world, std::make_unique<OraclePlayer>(world, pace)) {}

AutoplayBot::AutoplayBot(game::HeadlessGame& world, const HumanPace& pace, std::uint64_t seed)
    : AutoplayBot(world, std::make_unique<HumanPlayer>(world, pace, seed)) {}

// The callback holds this object's address, so it must be gone before the object is.
AutoplayBot::~AutoplayBot() { game::GameManager::OnLevelPassed.Remove(passSubscription_); }

// True only when a new board was started through the failed popup; the caller must then call
// BeginLevel again. False leaves it to the next pass of the loop, which comes back here if play
// has still not resumed.
bool AutoplayBot::AnswerTimeOut(BotLevelResult& result) {
    result.timedOut = true;
    finger_.Wait(kPopupSeconds);
    engine::SceneObject* popup = finger_.OpenPopup("LevelTimeOut");
    if (!popup) {  // no popup to answer: the continue itself
        world_.game.play->GameAddLeftTime();
        return false;
    }
    auto& timeOut = *popup->GetComponent<game::LevelTimeOut>();
    if (timeOut.adButton && timeOut.adButton->ActiveSelf()) {
        finger_.Tap(*timeOut.adButton);
        // A tap that brought no video falls through to the coins below.
        if (ads_.WatchVideo(result.events)) {
            finger_.Wait(kPopupSeconds);
            return false;
        }
    }
    if (timeOut.coinsButton && timeOut.coinsButton->ActiveSelf() &&
        game::CoinsManager::Instance().currentCoins >= game::LevelTimeOut::kContinuePrice) {
        finger_.Tap(*timeOut.coinsButton);
        finger_.Wait(kPopupSeconds);
        return false;
    }
    // No free video and no coins: the stars bubble, then giving up.
    finger_.Wait(kCloseLockSeconds);
    finger_.Tap(timeOut.closeBtnImg->GetObject());
    finger_.Tap(timeOut.closeBtnImg->GetObject());
    finger_.Wait(kPopupSeconds);
    if (engine::SceneObject* failed = finger_.OpenPopup("LevelFailed")) {
        finger_.Tap(failed->GetComponent<game::LevelFail>()->restartButton->GetObject());
        ++result.restarts;
        return true;
    }
    return false;
}

void AutoplayBot::ClaimAndGoOn(BotLevelResult& result) {
    BotScreens screens(finger_, result.events);
    // Each pass counts as half a second, even one that spent longer answering a popup, so the
    // limit is 180 passes (90 / 0.5).
    for (double waited = 0; waited < kBetweenLevelsSeconds && !world_.game.play->isPlaying && !finger_.Stopped();
         waited += kPopupSeconds) {
        // An ad is looked for first; the popups are tried only when no ad was answered.
        if (ads_.Answer(result.events) || screens.AnswerPopup(result.starsEarned)) continue;
        if (screens.AtHome()) {
            screens.StartFromHome();
            return;
        }
        finger_.Wait(kPopupSeconds);
    }
}

BotLevelResult AutoplayBot::PlayLevel() {
    game::GameManager& manager = *world_.game.manager;
    game::GamePlay& play = *world_.game.play;
    BotLevelResult result;
    ads_.Answer(result.events);
    if (!play.isPlaying) {
        BotScreens screens(finger_, result.events);
        if (screens.AtHome())
            screens.StartFromHome();
        else  // the last level's popups did not lead on
            manager.GameNext();
    }
    // Cleared only after the level was started, so that a pass reported up to here cannot end the
    // new level at once.
    passed_ = false;
    world_.driver.RunFrames(1);

    result.level = manager.currentLevelID;
    result.amount = play.levelData.amount;
    result.time = play.levelData.time;
    int items = static_cast<int>(play.boardBuilder->allChess.size());
    double start = world_.engine.Time().Time();
    player_->BeginLevel();
    // Far beyond any level's clock with its continues: a board that cannot
    // be finished (something fell out of reach) ends the run instead.
    double giveUp = start + 10.0 * (result.time + 60) + 600;
    // For a level of 120 s the limit is 10 * (120 + 60) + 600 = 2400 s of game time after the
    // start.
    while (!passed_ && world_.engine.Time().Time() < giveUp && !finger_.Stopped()) {
        if (ads_.Answer(result.events)) continue;
        result.banner = result.banner || ads_.BannerShown();
        if (!play.isPlaying) {
            if (!AnswerTimeOut(result)) continue;
            // With a limit of 2, two restarted boards are played and the third restart ends the
            // loop; -1 sets no limit.
            if (mostRestarts_ >= 0 && result.restarts > mostRestarts_) break;
            player_->BeginLevel();  // a new board
            continue;
        }
        player_->Move(result);
    }
    result.won = passed_;
    result.clockLeft = clockAtPass_;
    result.secondsUsed = world_.engine.Time().Time() - start;
    // An item waiting in the tray has left the board but is not cleared, so both lists count: 60
    // items at the start with 19 on the board and 1 in the tray make (60 - 20) / 2 = 20 pairs.
    int left = static_cast<int>(play.boardBuilder->allChess.size() + play.bufferManager->chessList.size());
    result.pairsCleared = (items - left) / 2;
    if (passed_) ClaimAndGoOn(result);
    return result;
}

}  // namespace app

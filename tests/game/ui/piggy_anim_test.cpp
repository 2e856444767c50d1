// The piggy-bank popup of the real game: the bank's 50 at once, the coins'
// flights into or past the pig with their sounds, the counter, the close.
#include <string>
#include <utility>
#include <vector>

#include "engine/i18n/localization.h"
#include "game/data/coins_manager.h"
#include "game/services/audio_manager.h"
#include "game/ui/level_pass.h"
#include "game/ui/piggy_anim.h"
#include "game/util/text_language.h"
#include "tests/game/ui/hud_fixture.h"

namespace game::testing {
namespace {

// Opens the piggy-bank popup on a bank of a chosen size and follows it along a timeline: coins
// leaving the queue, the counter, the pig's twitch, the sounds and the close. A listener on
// AudioManager notes each piggy-bank sound with the seconds since the popup opened, so sounds and
// pictures are checked against one clock. Open does the launch itself, so whatever the game must
// find at start, such as the language, is set before it. The last test reaches the popup by
// winning a level instead.
class PiggyAnimTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        sounds_ = AudioManager::OnEffectPlayed.Add([this](const std::string& name, float, float volume) {
            if (name.starts_with("collectPiggyBank")) heard.push_back({name, clock()});
            // Set by any effect, while the list takes just the piggy-bank sounds.
            lastVolume = volume;
        });
    }
    // The listener captures this and the close action captures a test's local variable, so neither
    // may outlive the test. The language is shared state too and would carry over into later
    // tests.
    void TearDown() override {
        AudioManager::OnEffectPlayed.Remove(sounds_);
        Piggy_Anim::OnCloseAction = nullptr;
        HudFixture::TearDown();
        engine::Localization::Shared().SetLanguage("English");
    }
    double clock() const { return world->clock.MonotonicSeconds() - opened_; }
    Piggy_Anim& Open(int bank) {
        // Stored before the launch, so that the game starts with this bank.
        settings.SetInt(CoinsManager::LOCALKEY_PIGGYBANK_COINS, bank);
        Launch(6);
        // Taken after the launch, so that loading time doesn't count in the sound times.
        opened_ = world->clock.MonotonicSeconds();
        Popups().OpenPiggy_Anim(50);
        engine::SceneObject* popup = OpenPopup("Piggy_Anim");
        EXPECT_TRUE(popup);
        return *popup->GetComponent<Piggy_Anim>();
    }
    int FlyingCoins(Piggy_Anim& piggy) { return piggy.coinsHolder->ChildCount(); }

    std::vector<std::pair<std::string, double>> heard;
    float lastVolume = 0;

private:
    int sounds_ = 0;
    double opened_ = 0;
};

TEST_F(PiggyAnimTest, TenCoinsIntoThePigCountUpByFiftyWhileTheBankGetsItsFiftyAtOnce) {
    struct Case {
        int bank, stored, counted;
    };
    // The bank stops at 600 but the counter does not: from 580 the bank holds 600, while ten coins
    // of 5 count up to 630.
    for (const Case& c : {Case{550, 600, 600}, Case{580, 600, 630}, Case{0, 50, 50}}) {
        SCOPED_TRACE(c.bank);
        heard.clear();
        Piggy_Anim& piggy = Open(c.bank);
        EXPECT_EQ(piggy.coinsText->text, std::to_string(c.bank));
        // The bank has its coins before the first one lands; the flight is for show and nothing
        // depends on its being watched to the end.
        EXPECT_EQ(CoinsManager::Instance().piggyBankCount, c.stored);
        EXPECT_EQ(settings.GetInt(CoinsManager::LOCALKEY_PIGGYBANK_COINS), c.stored);
        EXPECT_EQ(piggy.coinsQueue.size(), 9u);  // and the first on its way
        Seconds(0.75);  // the first has landed, the next few are on their way
        // One coin has landed, worth 50 / 10 = 5.
        EXPECT_EQ(piggy.coinsText->text, std::to_string(c.bank + 5));
        EXPECT_GT(piggy.pigIcon->LocalScale().x, 1.0f);  // the twitch
        EXPECT_GT(FlyingCoins(piggy), 1);
        Seconds(1.8);  // 2.55 s: the tenth landed at 2.5 s
        EXPECT_EQ(piggy.coinsText->text, std::to_string(c.counted));
        EXPECT_EQ(FlyingCoins(piggy), 0);
        ASSERT_EQ(heard.size(), 10u);
        EXPECT_NEAR(heard.front().second, 0.5, 0.02);
        EXPECT_EQ(heard.front().first, "collectPiggyBankCoins");
        EXPECT_FLOAT_EQ(lastVolume, 0.4f);
        Seconds(0.3);  // 2.85 s
        EXPECT_EQ(piggy.pigIcon->LocalScale().x, 1.0f);
        EXPECT_EQ(piggy.pigIcon2->LocalScale().x, 1.0f);
        EXPECT_TRUE(OpenPopup("Piggy_Anim"));
        EXPECT_EQ(Popups().structs.size(), 0u);
        Seconds(0.1);  // 2.95 s: closing
        EXPECT_LT(OpenPopup("Piggy_Anim")->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
        Seconds(0.3);
        EXPECT_FALSE(OpenPopup("Piggy_Anim"));
        // Still the same sum after the close: neither the landings nor the closing pay again.
        EXPECT_EQ(CoinsManager::Instance().piggyBankCount, c.stored);
    }
}

TEST_F(PiggyAnimTest, AFullBankSaysSoInThePlayersLanguageAndSevenCoinsFlyPast) {
    for (const char* language : {"English", "Japanese"}) {
        SCOPED_TRACE(language);
        heard.clear();
        settings.SetString(kLanguageKey, language);
        int ran = 0;
        // Set in each round, because the popup clears the action once it has run.
        Piggy_Anim::OnCloseAction = [&] { ++ran; };
        Piggy_Anim& piggy = Open(600);
        // The text is searched for the word rather than compared, as it may hold more than that. A
        // missing translation becomes "?", so it does not pass as an empty match.
        const std::string full = engine::Localization::Shared().Translate("Full").value_or("?");
        EXPECT_NE(piggy.coinsText->text.find(full), std::string::npos) << piggy.coinsText->text;
        // Six waiting and one already flying make the seven.
        EXPECT_EQ(piggy.coinsQueue.size(), 6u);
        EXPECT_EQ(CoinsManager::Instance().piggyBankCount, 600);
        // The curve past the pig goes through the pig's slot, where the other
        // ends, and on beyond it.
        const engine::Vec3 slot = piggy.waypoints[3]->Position();
        ASSERT_EQ(piggy.defeatPath.pathPoints.size(), 51u);
        EXPECT_EQ(piggy.defeatPath.pathPoints[26], slot);
        EXPECT_GT(piggy.defeatPath.pathPoints.back().x, slot.x + 100);
        Seconds(0.65);
        EXPECT_GT(piggy.pigIcon->LocalScale().x, 1.0f);  // it twitches as the first passes
        Seconds(2.0);
        EXPECT_NE(piggy.coinsText->text.find(full), std::string::npos);  // no counting
        ASSERT_EQ(heard.size(), 7u);
        EXPECT_EQ(heard.front().first, "collectPiggyBankFull");
        EXPECT_NEAR(heard.front().second, 0.62, 0.02);
        Seconds(0.9);  // 3.55 s
        EXPECT_EQ(ran, 0);
        EXPECT_TRUE(OpenPopup("Piggy_Anim"));
        Seconds(0.1);  // 3.65 s: the action has run, the popup fades
        EXPECT_EQ(ran, 1);
        EXPECT_FALSE(Piggy_Anim::OnCloseAction);
        Seconds(0.3);
        EXPECT_FALSE(OpenPopup("Piggy_Anim"));
        // The action ran before the fade; the end of the fade must not run it a second time.
        EXPECT_EQ(ran, 1);
    }
}

TEST_F(PiggyAnimTest, TheCoinsEndTheirFlightOnTheCurvesLastSample) {
    Piggy_Anim& piggy = Open(100);
    std::vector<engine::Vec3> into = piggy.succeedPath.pathPoints;
    ASSERT_EQ(into.size(), 51u);  // the first four waypoints
    EXPECT_EQ(into[0], into[1]);
    // This reference turns empty when the coin is destroyed, which is how the loop notices the end
    // of the flight.
    engine::Ref<engine::SceneObject> first = piggy.coinsHolder->Child(0)->GetObject();
    for (int frame = 0; frame < 60 && first; ++frame) {
        // Read before the step, because after it the coin may be gone. The last value is therefore
        // up to a frame short of the end, hence the tolerance of 12.
        const engine::Vec3 at = first->GetTransform().Position();
        Frames(1);
        if (!first) {
            EXPECT_NEAR(at.x, into.back().x, 12);
            EXPECT_NEAR(at.y, into.back().y, 12);
        }
    }
    // Fails if the coin is still there after 60 frames, in which case the checks inside the loop
    // never ran.
    EXPECT_FALSE(first);
}

// A level won by taps opens the animation, and the level-passed popup follows it.
TEST_F(PiggyAnimTest, AWonLevelFillsTheBankThenShowsThePassedPopup) {
    Launch(3);
    StartLevel();
    Settle();
    ClearAllButLastPair();
    ClearWithStars(Play().levelData.amount - 1, 1);
    for (int frame = 0; frame < 600 && !OpenPopup("Piggy_Anim"); ++frame) Frames(1);
    ASSERT_TRUE(OpenPopup("Piggy_Anim"));
    // No bank was stored, so 0 + 50, already there as the popup opens.
    EXPECT_EQ(CoinsManager::Instance().piggyBankCount, 50);
    EXPECT_FALSE(OpenPopup("LevelSuccess"));
    Seconds(3.2);
    EXPECT_FALSE(OpenPopup("Piggy_Anim"));
    EXPECT_TRUE(OpenPopup("LevelSuccess"));
}

}  // namespace
}  // namespace game::testing

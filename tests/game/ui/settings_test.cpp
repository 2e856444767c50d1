// The settings popup and the rating prompt, pressed the way a player does.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/haptics/haptics.h"
#include "engine/i18n/localization.h"
#include "engine/platform/url_opener.h"
#include "game/services/audio_manager.h"
#include "game/ui/setting_popup.h"
#include "game/ui/take_score.h"
#include "game/util/deployment_settings.h"
#include "game/util/text_language.h"
#include "tests/game/scene/tracked_events.h"
#include "tests/game/services/played_effects_fixture.h"

namespace game::testing {
namespace {

// Opens the two popups over level 7 and records the links the game asks to open, so no browser or
// mail program starts. The link handler, the deployment settings, the close action and the
// language are shared by the whole process. TearDown therefore puts them back, or one test's
// values would reach the next.
class SettingsTest : public PlayedEffectsFixture {
protected:
    void SetUp() override {
        PlayedEffectsFixture::SetUp();
        // The handler holds this fixture's address, so TearDown has to remove it before the
        // fixture is destroyed. Returning true reports the link as opened.
        engine::SetUrlHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        engine::Haptics::ClearRequests();
        DeploymentSettings::Set("support_mail", "help@example.org");
        DeploymentSettings::Set("store_details_url", "https://store.example.org/apps/details?id=");
        DeploymentSettings::Set("app_bundle_id", "org.example.pairs");
    }
    void TearDown() override {
        engine::SetUrlHandler({});
        DeploymentSettings::Clear();
        // The tests' close actions refer to a local counter that no longer exists here, so the
        // action is dropped before the base class tears down.
        TakeScore::OnCloseAction = nullptr;
        PlayedEffectsFixture::TearDown();
        // The language test ends in Portuguese, and the shared localization object would carry
        // that into later tests.
        engine::Localization::Shared().SetLanguage("English");
    }
    SettingPopup& OpenSettings() {
        Launch(7);
        TapWidget(Manager().homeUI->settingButton->GetObject());
        Seconds(0.4);
        engine::SceneObject* popup = OpenPopup("Settings");
        EXPECT_TRUE(popup);
        return *popup->GetComponent<SettingPopup>();
    }
    TakeScore& OpenRating() {
        Launch(7);
        Popups().OpenTakeScore(false);
        Seconds(0.6);
        engine::SceneObject* popup = OpenPopup("TakeScore");
        EXPECT_TRUE(popup);
        return *popup->GetComponent<TakeScore>();
    }
    int Clicks() { return static_cast<int>(std::count(played.begin(), played.end(), "clickSound")); }
    // True only when exactly the right picture is enabled: with isOn true, on is enabled and off
    // is not. Both enabled or both disabled fails either way.
    static bool Shows(engine::Image& on, engine::Image& off, bool isOn) { return on.Enabled() == isOn && off.Enabled() != isOn; }
    // Compares whole lines, parameters included, so an event sent with a star count is found only
    // by naming that count.
    int Events(const std::string& line) {
        const std::vector<std::string> sent = TrackedEvents();
        return static_cast<int>(std::count(sent.begin(), sent.end(), line));
    }

    std::vector<std::string> opened;
};

TEST_F(SettingsTest, EachSwitchFlipsItsSettingAndItsPictureAndClicksOnlyWhenSoundIsOn) {
    SettingPopup& popup = OpenSettings();
    AudioManager& audio = AudioManager::Instance();
    EXPECT_TRUE(Shows(*popup.soundOpenImage, *popup.soundCloseImage, true));
    EXPECT_TRUE(Shows(*popup.musicOpenImage, *popup.musicCloseImage, true));
    EXPECT_TRUE(Shows(*popup.shakeOpenImage, *popup.shakeCloseImage, true));

    // The tap that opened the popup may have played a click of its own, so counting starts from
    // here.
    played.clear();
    TapWidget(popup.muteButton->GetObject());  // off: the click itself is silent
    EXPECT_FALSE(audio.isSoundEnabled);
    // The default of -1 tells a stored 0 from a setting that was never written.
    EXPECT_EQ(settings.GetInt("isSoundEnabled", -1), 0);
    EXPECT_TRUE(Shows(*popup.soundOpenImage, *popup.soundCloseImage, false));
    // The setting flips before the click is played: switching off is silent, and switching on is
    // heard, which makes the count 1 below.
    EXPECT_EQ(Clicks(), 0);
    TapWidget(popup.muteButton->GetObject());  // on again: heard
    EXPECT_TRUE(Shows(*popup.soundOpenImage, *popup.soundCloseImage, true));
    EXPECT_EQ(Clicks(), 1);

    TapWidget(popup.musicButton->GetObject());
    EXPECT_FALSE(audio.isMusicEnabled);
    EXPECT_EQ(settings.GetInt("isMusicEnabled", -1), 0);
    EXPECT_TRUE(Shows(*popup.musicOpenImage, *popup.musicCloseImage, false));

    // Requests left by earlier taps would spoil the counts of the vibration switch.
    engine::Haptics::ClearRequests();
    TapWidget(popup.shakeButton->GetObject());  // off: no vibration
    EXPECT_FALSE(audio.isVibrationEnabled);
    EXPECT_TRUE(engine::Haptics::Requests().empty());
    TapWidget(popup.shakeButton->GetObject());  // on: the tray's light tap, once
    ASSERT_EQ(engine::Haptics::Requests().size(), 1u);
    EXPECT_EQ(engine::Haptics::Requests()[0].kind, engine::HapticKind::ImpactLight);
    EXPECT_TRUE(Shows(*popup.shakeOpenImage, *popup.shakeCloseImage, true));

    // A switch flipped elsewhere shows; once the popup has gone nothing listens.
    audio.ToggleSoundStatus();
    // The change came through AudioManager and not through a tap, so the popup has to follow the
    // event to show it.
    EXPECT_TRUE(Shows(*popup.soundOpenImage, *popup.soundCloseImage, false));
    TapWidget(popup.closeButton->GetObject());
    Seconds(0.5);
    EXPECT_FALSE(OpenPopup("Settings"));
    // The event is static and outlives the popup. A subscription left behind would make the toggle
    // below call into a popup that is gone.
    EXPECT_FALSE(AudioManager::OnSoundStatusChangedEvent.HasSubscribers());
    audio.ToggleSoundStatus();
}

TEST_F(SettingsTest, TheLanguageArrowsGoRoundTheTableAndTheChoiceStays) {
    SettingPopup& popup = OpenSettings();
    // The language name is a sibling of the arrow buttons, so it is looked up from their parent.
    engine::Text& name = *popup.nextLanguageButton->GetTransform().Parent()->Find("Name")->GetObject().GetComponent<engine::Text>();
    EXPECT_EQ(name.text, "English");
    std::vector<std::string> seen;
    for (int i = 0; i < 6; ++i) {
        TapWidget(popup.nextLanguageButton->GetObject());
        seen.push_back(engine::Localization::Shared().CurrentLanguage());
    }
    // Six taps pass through six different languages and end on English, where they began, so the
    // table is gone round exactly once.
    EXPECT_EQ(seen, (std::vector<std::string>{"Japanese", "Spanish", "French", "German", "Portuguese", "English"}));
    // One step back from English gives the language that came just before it on the way round.
    TapWidget(popup.previousLanguageButton->GetObject());
    EXPECT_EQ(engine::Localization::Shared().CurrentLanguage(), "Portuguese");
    // The popup writes the language in its own spelling, while the stored setting and the
    // localization use the English name.
    EXPECT_EQ(name.text, "Português");
    EXPECT_EQ(settings.GetString(kLanguageKey), "Portuguese");
    // The stored settings outlive the world, so the next launch can read the choice back.
    world.reset();
    Launch(7);  // a new run of the game speaks it too
    EXPECT_EQ(engine::Localization::Shared().CurrentLanguage(), "Portuguese");
    EXPECT_EQ(Manager().homeUI->levelText->text, "Nível 7");
}

TEST_F(SettingsTest, TheFeedbackMailGoesToSupportWithSpacesEscapedAndTheFactsBelow) {
    SettingPopup& popup = OpenSettings();
    TapWidget(popup.emailUsButton->GetObject());
    ASSERT_EQ(opened.size(), 1u);
    const std::string& url = opened[0];
    // %5B and %5D are the square brackets and %20 is a space, all escaped because they stand
    // inside a link.
    const std::string start = "mailto:help@example.org?subject=%5BPair%20Match%203D%5D%20Feedback&body=";
    ASSERT_EQ(url.substr(0, start.size()), start);
    // Form encoding would turn spaces into plus signs, which a mail program shows as they are.
    // Neither a plus nor a bare space may appear in the link.
    EXPECT_EQ(url.find('+'), std::string::npos);
    EXPECT_EQ(url.find(' '), std::string::npos);
    const std::string body = url.substr(start.size());
    // Four empty lines for the player's words, 21 dashes, then the facts.
    EXPECT_EQ(body.rfind("%0A%0A%0A%0A---------------------%0ALevel%3A%207%0ASystem%3A%20", 0), 0u) << body;
    // The values differ from machine to machine, so only the labels are looked for.
    EXPECT_NE(body.find("%0ADeviceId%3A%20"), std::string::npos);
    EXPECT_NE(body.find("%0AVersion%3A%20"), std::string::npos);
    // The plus becomes %2B, so it cannot be taken for a space, and the é is escaped byte by byte:
    // its UTF-8 form is C3 A9.
    EXPECT_EQ(SettingPopup::MyEscapeURL("a b+c&d/é"), "a%20b%2Bc%26d%2F%C3%A9");
}

TEST_F(SettingsTest, TheRatingIsSubmittedOnlyOnceChosenAndFiveStarsOpenTheStorePage) {
    struct Case {
        int star;  // pressed, 1 to 5
        bool storePage;
    };
    // Four is the highest rating that stays in the game, five opens the store page, and one is the
    // lowest star.
    for (const Case& c : {Case{4, false}, Case{5, true}, Case{1, false}}) {
        SCOPED_TRACE(c.star);
        // Each round opens the prompt again in a new launch, so events and links of the round
        // before must not be counted.
        ForgetTracked();
        opened.clear();
        int closed = 0;
        TakeScore& prompt = OpenRating();
        TakeScore::OnCloseAction = [&] { ++closed; };
        EXPECT_EQ(Events("rate_show_pop"), 1);
        // Until a star is chosen the submit button is disabled and dimmed to 0.7, and a tap on it
        // sends no event.
        EXPECT_FALSE(prompt.submitButton->interactable);
        EXPECT_FLOAT_EQ(prompt.submitButton->GetComponent<engine::CanvasGroup>()->alpha, 0.7f);
        TapWidget(prompt.submitButton->GetObject());
        EXPECT_EQ(Events("rate_click_submit"), 0);

        // Stars count from 1 and the buttons from 0, so star 4 is button 3.
        TapWidget(prompt.starButtons[static_cast<std::size_t>(c.star - 1)]->GetObject());
        for (int i = 0; i < TakeScore::kStars; ++i) {
            // With star 4, indexes 0 to 3 are filled and index 4 stays empty.
            const bool filled = i < c.star;
            EXPECT_EQ(prompt.starImages[static_cast<std::size_t>(i)]->GetObject().ActiveSelf(), filled) << i;
            // The button's own picture is the empty star: it turns fully transparent where the
            // filled one shows, and is opaque elsewhere.
            EXPECT_EQ(prompt.starButtons[static_cast<std::size_t>(i)]->GetComponent<engine::Image>()->color.a,
                      filled ? 0.0f : 1.0f);
        }
        EXPECT_TRUE(prompt.submitButton->interactable);
        EXPECT_FLOAT_EQ(prompt.submitButton->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
        EXPECT_EQ(Events("rate_click_rate star=" + std::to_string(c.star)), 1);
        TapWidget(prompt.submitButton->GetObject());
        EXPECT_EQ(Events("rate_click_submit star=" + std::to_string(c.star)), 1);
        // The link is the store address followed by the bundle id, both set in SetUp.
        EXPECT_EQ(opened, c.storePage
                              ? std::vector<std::string>{"https://store.example.org/apps/details?id=org.example.pairs"}
                              : std::vector<std::string>{});
        Seconds(0.4);
        EXPECT_FALSE(OpenPopup("TakeScore"));
        // Submitting closes the prompt by itself, and the close action runs exactly once.
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(OpenPopup("Piggy_Anim"));  // opened without the piggy bank
    }
}

TEST_F(SettingsTest, ClosingTheRatingWithoutAChoiceSaysSoAndStillRunsTheCloseAction) {
    TakeScore& prompt = OpenRating();
    int closed = 0;
    TakeScore::OnCloseAction = [&] { ++closed; };
    // The event sent when the prompt opened is dropped, so just those of the closing are counted.
    ForgetTracked();
    TapWidget(prompt.closeButton->GetObject());
    Seconds(0.4);
    // The common start of the rating events finds a single one, and the next check tells which. No
    // submit event was sent along with the close.
    EXPECT_EQ(Tracked("rate_"), 1);
    EXPECT_EQ(Events("rate_click_close"), 1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace game::testing

// The shop, the settings, the rating prompt and the piggy bank mid-flight,
// in English and in Japanese, drawn by the real renderer.
#include "game/data/coins_manager.h"
#include "game/services/audio_manager.h"
#include "game/ui/take_score.h"
#include "game/util/text_language.h"
#include "tests/game/ui/game_drawing.h"
#include "tests/game/ui/home_fixture.h"

namespace game::testing {
namespace {

struct Language {
    const char* name;
    const char* suffix;  // of the goldens
};
void PrintTo(const Language& language, std::ostream* os) { *os << language.name; }

class PopupsGolden : public Drawn<HomeFixture>, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        Drawn<HomeFixture>::SetUp();
        settings.SetString(kLanguageKey, GetParam().name);
        settings.SetInt(CoinsManager::LOCALKEY_COINS, 1250);
    }
    // Drawn from the popup as it stands: the first drawn frame lays the
    // texts out into the glyph atlas, the picture is of the next.
    ::testing::AssertionResult Shows(const std::string& golden) {
        Frames(1);
        return LooksLike(golden + GetParam().suffix);
    }
};

// The first opening: the gift due, ten videos.
TEST_P(PopupsGolden, Shop) {
    ASSERT_TRUE(DrawnFrom([this] {
        Launch(3);  // no chest ready: the home screen behind is still
        TapWidget(Home().shopButton->GetObject());
        Seconds(0.8);
    }));
    EXPECT_TRUE(Shows("shop_popup"));
}

// Music off, sound and vibration on.
TEST_P(PopupsGolden, Settings) {
    settings.SetInt("isMusicEnabled", 0);
    ASSERT_TRUE(DrawnFrom([this] {
        Launch(3);
        TapWidget(Home().settingButton->GetObject());
        Seconds(0.5);
    }));
    EXPECT_TRUE(Shows("settings_popup"));
}

// Four stars chosen, the submit button lit.
TEST_P(PopupsGolden, Rating) {
    ASSERT_TRUE(DrawnFrom([this] {
        Launch(3);
        Popups().OpenTakeScore(false);
        Seconds(0.6);
        TapWidget(OpenPopup("TakeScore")->GetComponent<TakeScore>()->starButtons[3]->GetObject());
        Seconds(0.2);
    }));
    EXPECT_TRUE(Shows("rating_popup"));
}

// A bank of 300: coins on their way in, the counter partway up.
TEST_P(PopupsGolden, PiggyBankMidFlight) {
    settings.SetInt(CoinsManager::LOCALKEY_PIGGYBANK_COINS, 300);
    ASSERT_TRUE(DrawnFrom([this] {
        Launch(3);
        Popups().OpenPiggy_Anim(50);
        Seconds(1.3);
    }));
    EXPECT_TRUE(Shows("piggy_popup_mid_flight"));
}

INSTANTIATE_TEST_SUITE_P(Languages, PopupsGolden,
                         ::testing::Values(Language{"English", ""}, Language{"Japanese", "_ja"}),
                         [](const ::testing::TestParamInfo<Language>& shown) { return std::string(shown.param.name); });

}  // namespace
}  // namespace game::testing

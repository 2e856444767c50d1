/*
 * Runs label components in a live scene against the process-wide terms table and checks the text
 * and font they leave on the Text beside them. Label builds an object with both components and
 * sets the term; TextOf reads the result back through the same object. The table outlives a test,
 * so the fixture puts it back after each one. No frame is run here: the checks look straight after
 * the call that should have changed the label.
 */
#include "engine/i18n/localize.h"

#include <gtest/gtest.h>

#include "engine/i18n/localization.h"
#include "engine/log/log_capture.h"
#include "engine/loop/engine.h"
#include "engine/time/clock.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Labels of a running scene on the shared terms table, which is put back
// in English afterwards.
class LocalizeTest : public ::testing::Test {
protected:
    // The fonts go back too, since the first test gives Japanese a font of its own that later
    // tests would otherwise inherit.
    void TearDown() override {
        Localization::Shared().SetLanguage("English");
        for (const Language& language : Localization::Shared().Table().Languages())
            Localization::Shared().SetLanguageFont(language.name, std::string(Fonts::kDefaultName));
    }
    Localize& Label(const char* name, const char* term, Transform* parent = nullptr) {
        SceneObject& object = engine_.GetScene().CreateObject(name, parent);
        object.AddComponent<Text>();
        auto& localize = object.AddComponent<Localize>();
        localize.SetTerm(term);
        return localize;
    }
    Text& TextOf(Localize& l) { return *l.GetComponent<Text>(); }

    ManualClock clock_;
    Engine engine_{&clock_};
};

TEST_F(LocalizeTest, EveryLabelFollowsALanguageSwitchAtOnceHiddenOnesToo) {
    Localization& l = Localization::Shared();
    l.SetLanguage("English");
    l.SetLanguageFont("Japanese", "JapaneseGothic");
    Localize& home = Label("Home", "Home");
    SceneObject& hiddenParent = engine_.GetScene().CreateObject("Hidden");
    Localize& next = Label("Next", "Next", &hiddenParent.GetTransform());
    // The second SetTerm adds a prefix and a suffix around the translation, so the term Next shows
    // as <b>Next > in English.
    next.SetTerm("Next", "<b>", " >");
    EXPECT_EQ(TextOf(home).text, "Home");
    EXPECT_EQ(TextOf(next).text, "<b>Next >");
    hiddenParent.SetActive(false);

    int heard = 0;
    home.AddLocalizeListener([&] { ++heard; });
    ASSERT_TRUE(l.SetLanguage("Japanese"));
    EXPECT_EQ(TextOf(home).text, *l.Translate("Home"));
    EXPECT_EQ(TextOf(home).font, "JapaneseGothic");
    EXPECT_EQ(TextOf(next).text, "<b>" + *l.Translate("Next") + " >");
    EXPECT_EQ(heard, 1);
    l.SetLanguage("Japanese");  // no change: nobody is told
    EXPECT_EQ(heard, 1);

    // A label made while the language was another is laid out as it shows.
    home.GetObject().SetActive(false);
    l.SetLanguage("German");
    Localize& later = Label("Later", "Settings");
    EXPECT_EQ(TextOf(later).text, *l.Translate("Settings"));
    // German must have a word of its own here, or the check above would also pass for a label left
    // untranslated.
    EXPECT_NE(TextOf(later).text, "Settings");
}

TEST_F(LocalizeTest, ACopyListensOnItsOwnAndADestroyedLabelIsLetGo) {
    Localization& l = Localization::Shared();
    SceneObject& original = engine_.GetScene().CreateTemplate("Button");
    original.AddComponent<Text>();
    // The term is written straight into the field, without SetTerm, so the copy's text can only
    // come from the copy starting up in the scene.
    original.AddComponent<Localize>().term = "Buy";
    SceneObject& copy = engine_.GetScene().Instantiate(original);
    EXPECT_EQ(copy.GetComponent<Text>()->text, "Buy");
    int heard = 0;
    copy.GetComponent<Localize>()->AddLocalizeListener([&] { ++heard; });
    engine_.GetScene().DestroyImmediate(copy);
    l.SetLanguage("French");  // the gone label is not touched
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(original.GetComponent<Text>()->text, "");  // a template never runs
}

TEST_F(LocalizeTest, AMissingTranslationShowsTheTermAndSaysSo) {
    // The capture has to exist before the label does, because it holds only lines logged during
    // its life.
    LogCapture log;
    Localize& label = Label("Odd", "No such term");
    EXPECT_EQ(TextOf(label).text, "No such term");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No such term"));
}

}  // namespace
}  // namespace engine

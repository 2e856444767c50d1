/*
 * Switches the shared localization to a language, runs the text helpers on labels in a scene and
 * checks the resulting text and font. A label's own content serves as the lookup term unless a
 * term is passed in. When no translation is found, the label keeps its text and an error naming
 * the term is logged.
 */
#include <gtest/gtest.h>

#include "engine/i18n/localization.h"
#include "engine/log/log_capture.h"
#include "engine/loop/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/util/extension_method.h"
#include "game/util/text_language.h"

using namespace engine;

namespace game {
namespace {

class TranslatedTexts : public testing::Test {
protected:
    TranslatedTexts() { LanguageFonts::english = "DejaVuSans", LanguageFonts::japanese = "JapaneseGothic"; }
    // The localization object is shared beyond one test, so English is restored for whichever test
    // runs next.
    ~TranslatedTexts() override { Localization::Shared().SetLanguage("English"); }

    Text& MakeText(const std::string& content, int size = 40) {
        Text& text = engine.GetScene().CreateObjectOf<RectTransform>("Label").AddComponent<Text>();
        text.text = content;
        text.fontSize = size;
        return text;
    }

    ManualClock clock;
    Engine engine{&clock};
};

TEST_F(TranslatedTexts, ATermBecomesItsTranslationInTheLanguagesFont) {
    ASSERT_TRUE(Localization::Shared().SetLanguage("Japanese"));
    Text& title = MakeText("Level", 45);
    ExtensionMethod::Text_ChangeLanguage(title);
    // The Japanese font's texts are drawn at 0.9 of their size, once.
    EXPECT_EQ(title.text, "<size=40.5>レベル</size>");
    EXPECT_EQ(title.font, "JapaneseGothic");
    // 45 * 0.9 is 40.5. The second call works on a text that is already wrapped, and it must not
    // nest another size tag or shrink the text again.
    ExtensionMethod::ChangeText(title);
    EXPECT_EQ(title.text, "<size=40.5>レベル</size>");
}

TEST_F(TranslatedTexts, TheFramedFormWrapsTheTranslation) {
    ASSERT_TRUE(Localization::Shared().SetLanguage("Spanish"));
    Text& title = MakeText("");
    // The label is empty, so the term comes from the argument. The result is prefix, translation
    // and suffix joined without added spaces.
    ExtensionMethod::Text_ChangeLanguage(title, "Level", "   ", " 12");
    EXPECT_EQ(title.text, "   Nivel 12");
    EXPECT_EQ(title.font, "DejaVuSans");
}

TEST_F(TranslatedTexts, AMissingTranslationKeepsTheTextAndAsksForOne) {
    LogCapture log;
    Text& plain = MakeText("No such term");
    ExtensionMethod::Text_ChangeLanguage(plain);
    EXPECT_EQ(plain.text, "No such term");
    Text& framed = MakeText("before");
    ExtensionMethod::Text_ChangeLanguage(framed, "Nothing here", "<b>", "</b>");
    // The prefix and suffix are not written either when the term has no translation.
    EXPECT_EQ(framed.text, "before");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "请添加 No such term 对应的翻译！"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "请添加 Nothing here 对应的翻译！"));
}

TEST_F(TranslatedTexts, TimeTextsAndSiblingPlaces) {
    Text& clock_ = MakeText("5:3:12");
    ExtensionMethod::ChangeTimeText(clock_);
    EXPECT_EQ(clock_.text, "05:03:12");
    SceneObject& parent = engine.GetScene().CreateObject("Parent");
    engine.GetScene().CreateObject("A", &parent.GetTransform());
    SceneObject& b = engine.GetScene().CreateObject("B", &parent.GetTransform());
    EXPECT_EQ(ExtensionMethod::IndexOfParent(b.GetTransform()), 1);
    // An object without a parent has no place among siblings and gives -1, while B is the second
    // child and gives 1.
    EXPECT_EQ(ExtensionMethod::IndexOfParent(parent.GetTransform()), -1);
}

}  // namespace
}  // namespace game

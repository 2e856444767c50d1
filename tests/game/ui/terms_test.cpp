// Every text a player can read is a term of the terms table, laid out in
// the player's language: the canvases, every popup template, the templates
// loaded by name. Numbers (counts, prices, times, "x3", "7/10") are no terms.
#include <cctype>
#include <string>
#include <vector>

#include "engine/i18n/localization.h"
#include "engine/i18n/localize.h"
#include "engine/ui/text.h"
#include "game/util/prefab_resources.h"
#include "game/util/text_language.h"
#include "tests/game/ui/home_fixture.h"

namespace game::testing {
namespace {

// The text without its rich-text tags.
std::string Plain(const std::string& text) {
    std::string out;
    bool inTag = false;
    for (char c : text) {
        if (c == '<') inTag = true;
        if (!inTag) out += c;
        if (c == '>') inTag = false;
    }
    return out;
}

// Digits with signs, separators and the "x" of a count; nothing else.
bool IsNumber(const std::string& plain) {
    bool digit = false;
    for (unsigned char c : plain) {
        if (std::isdigit(c)) digit = true;
        else if (!std::isspace(c) && std::string_view("+-:/%,.x").find(static_cast<char>(c)) == std::string_view::npos)
            return false;
    }
    return digit;
}

bool IsBlank(const std::string& plain) {
    for (unsigned char c : plain)
        if (!std::isspace(c)) return false;
    return true;
}

class TermsTest : public HomeFixture {
protected:
    void TearDown() override {
        HomeFixture::TearDown();
        engine::Localization::Shared().SetLanguage("English");
    }
    std::vector<engine::SceneObject*> PopupTemplates() {
        PopUpManager& p = Popups();
        return {p.settings,     p.gamePause,   p.levelSuccess, p.levelFailed,  p.levelTimeOut,        p.buyProp,
                p.treasureRewrad, p.shop,     p.UnLockMedal,  p.MedalModels,  p.ShowSlider,          p.NextLevel,
                p.NextLevel_new, p.piggy_Anim, p.takeScore,   p.collectCoinLevelTips, p.loadingAd, p.autoOpenTreasure};
    }
    std::vector<engine::SceneObject*> Canvases() {
        std::vector<engine::SceneObject*> out;
        for (const char* name : {"HomeCanvas", "GameCanvas", "PopCanvas"}) {
            engine::SceneObject* canvas = world->engine.GetScene().Find(name);
            EXPECT_TRUE(canvas) << name;
            if (canvas) out.push_back(canvas);
        }
        return out;
    }
    // What is wrong with the texts under root: a text with words that is no
    // term of the table, or (when `shown`) one not laid out in the language.
    std::vector<std::string> Faults(engine::SceneObject& root, bool shown) {
        const engine::Localization& l = engine::Localization::Shared();
        std::vector<std::string> faults;
        for (engine::Text* text : root.GetComponentsInChildren<engine::Text>(!shown)) {
            const std::string plain = Plain(text->text);
            if (IsBlank(plain) || IsNumber(plain)) continue;
            const std::string where = root.Name() + "/" + text->GetObject().Name() + " \"" + plain + "\"";
            auto* term = text->GetComponent<engine::Localize>();
            if (!term || term->term.empty()) {
                faults.push_back(where + " is no term");
                continue;
            }
            for (const engine::Language& language : l.Table().Languages())
                if (!l.Table().Find(term->term, language.name))
                    faults.push_back(where + ": the term \"" + term->term + "\" has no " + language.name + " text");
            if (shown && Plain(text->text) != Plain(term->before + l.Translate(term->term).value_or("") + term->after))
                faults.push_back(where + " is not laid out in " + l.CurrentLanguage());
        }
        return faults;
    }
    static std::string List(const std::vector<std::string>& faults) {
        std::string out;
        for (const std::string& fault : faults) out += "\n  " + fault;
        return out;
    }
};

TEST_F(TermsTest, EveryTextOfEveryScreenAndTemplateIsATerm) {
    Launch(5);
    std::vector<engine::SceneObject*> roots = Canvases();
    for (engine::SceneObject* popup : PopupTemplates()) {
        ASSERT_TRUE(popup);
        roots.push_back(popup);
    }
    roots.push_back(Popups().toastManager->toastTemplate);
    for (const char* prefab : {"CoinTemplate", "StarTemplate", "LevelPassTemplate", "TipTemplate", "FreezeTemplate",
                               "MedalText"})
        roots.push_back(PrefabResources::Load(prefab));
    for (engine::SceneObject* root : roots) {
        ASSERT_TRUE(root);
        std::vector<std::string> faults = Faults(*root, false);
        EXPECT_TRUE(faults.empty()) << List(faults);
    }
}

// Each popup opened over the home screen, in each language of the table.
TEST_F(TermsTest, WhatIsOnTheScreenIsInThePlayersLanguage) {
    for (const engine::Language& language : engine::Localization::Shared().Table().Languages()) {
        SCOPED_TRACE(language.name);
        settings.SetString(kLanguageKey, language.name);
        Relaunch(5);
        ASSERT_EQ(engine::Localization::Shared().CurrentLanguage(), language.name);
        for (engine::SceneObject* canvas : Canvases()) {
            std::vector<std::string> faults = Faults(*canvas, true);
            EXPECT_TRUE(faults.empty()) << List(faults);
        }
        int checked = 0;
        for (engine::SceneObject* popup : PopupTemplates()) {
            engine::Ref<engine::SceneObject> open = Popups().ShowFade(popup);
            Seconds(0.6);
            ASSERT_TRUE(open);
            std::vector<std::string> faults = Faults(*open, true);
            EXPECT_TRUE(faults.empty()) << List(faults);
            checked += static_cast<int>(open->GetComponentsInChildren<engine::Text>().size());
            Popups().CloseFade(popup);
            Seconds(0.3);
        }
        EXPECT_GT(checked, 50);  // the popups' texts were there to be read
    }
}

// A switch re-lays what is open at once, hidden labels too.
TEST_F(TermsTest, ALanguageSwitchLaysOutEveryOpenLabelAtOnce) {
    Launch(5);
    Popups().ShowSettings();
    Seconds(0.5);
    ASSERT_TRUE(ChooseLanguage("German"));
    EXPECT_EQ(settings.GetString(kLanguageKey), "German");
    for (engine::SceneObject* canvas : Canvases()) {
        std::vector<std::string> faults = Faults(*canvas, true);
        EXPECT_TRUE(faults.empty()) << List(faults);
    }
    EXPECT_EQ(Home().levelText->text, "Level 5");  // the German for "Level" is "Level"
    Home().piggyFull->SetActive(true);  // a label first shown after the switch shows it too
    EXPECT_EQ(Plain(Home().piggyFull->GetComponentInChildren<engine::Text>()->text), "Voll");
    ASSERT_TRUE(ChooseLanguage("Japanese"));
    EXPECT_EQ(Home().levelText->text, "<size=81>レベル 5</size>");
    EXPECT_EQ(Home().levelText->font, LanguageFonts::japanese);
    // Back to one with no size rule: the size goes with it.
    ASSERT_TRUE(ChooseLanguage("French"));
    EXPECT_EQ(Home().levelText->text, "Niveau 5");
    EXPECT_FALSE(ChooseLanguage("Klingon"));
    EXPECT_EQ(settings.GetString(kLanguageKey), "French");
}

}  // namespace
}  // namespace game::testing

/*
 * Checks text lookup, the choice of language and the loading of the term file. Lookup tests run on
 * a small table parsed from a literal, while loading tests write a file into a scratch assets
 * folder and let LoadFromAssets find it. Locale variables and the assets root belong to the whole
 * process, so two fixtures save them before a test and put them back after it.
 */
#include "engine/i18n/localization.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/log/log_capture.h"
#include "engine/store/resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The gaps are deliberate: Full has an empty Japanese text and GET has no Japanese entry. If
// parsing fails, the expectation records the reason and the empty table lets the calling test run
// on without reading an empty optional.
TermTable SmallTable() {
    std::string error;
    auto table = TermTable::Parse(R"({
        "languages": [{"name": "English", "codes": ["en"]}, {"name": "Japanese", "codes": ["ja"]}],
        "terms": {"Level": {"English": "Level", "Japanese": "レベル"},
                  "Full": {"English": "Full", "Japanese": ""},
                  "GET": {"English": "GET"}}})",
                                  error);
    EXPECT_TRUE(table) << error;
    return table.value_or(TermTable());
}

TEST(Localization, TranslatesInTheChosenLanguageAndReportsWhatIsMissing) {
    Localization l(SmallTable());
    EXPECT_EQ(l.CurrentLanguage(), "English");
    EXPECT_EQ(l.Translate("Level"), "Level");
    ASSERT_TRUE(l.SetLanguage("Japanese"));
    EXPECT_EQ(l.Translate("Level"), "レベル");
    EXPECT_FALSE(l.Translate("Full")) << "an empty text counts as missing";
    EXPECT_FALSE(l.Translate("GET")) << "no Japanese text";
    EXPECT_FALSE(l.Translate("Unknown term"));
}

TEST(Localization, AnUnknownLanguageIsRefusedWithOneError) {
    Localization l(SmallTable());
    // Moves away from the default English first, so the later check can tell an unchanged language
    // from one reset to the default.
    l.SetLanguage("Japanese");
    LogCapture log;
    EXPECT_FALSE(l.SetLanguage("Klingon"));
    EXPECT_EQ(l.CurrentLanguage(), "Japanese");
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Klingon"));
}

// Locale variables as a user's session sets them, put back afterwards.
class LocaleEnvironment : public ::testing::Test {
protected:
    // Entry i here belongs to saved[i]: SetUp fills the list in this order and TearDown walks it
    // by index.
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved;

    void SetUp() override {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // An unset variable is kept as nullopt, so that TearDown removes it again and does not
            // leave it set but empty. The text is copied because a later setenv may invalidate the
            // pointer from getenv.
            saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < saved.size(); ++i) {
            if (saved[i])
                setenv(kNames[i], saved[i]->c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
    }
    void SetLocale(const char* locale) {
        // All four are set, so a value from the user's session cannot win whichever variable is
        // looked at first.
        for (const char* name : kNames) setenv(name, locale, 1);
    }
};

TEST_F(LocaleEnvironment, TheSystemLocaleChoosesTheLanguage) {
    Localization l(SmallTable());
    SetLocale("ja_JP.UTF-8");
    l.UseSystemLanguage();
    EXPECT_EQ(l.CurrentLanguage(), "Japanese");
    // Japanese is still chosen here, so the English expected below must come from the fallback.
    SetLocale("zh_CN.UTF-8");
    l.UseSystemLanguage();
    EXPECT_EQ(l.CurrentLanguage(), "English") << "a language we lack gives English";
}

// The assets folder pointed at a scratch copy for one test.
class TermsFile : public ::testing::Test {
protected:
    // Read while the fixture is constructed, before SetUp changes the root.
    fs::path original = Resources::Root();
    fs::path dir = fs::temp_directory_path() / ("terms_test_" + std::to_string(::getpid()));

    void SetUp() override {
        fs::create_directories(dir / "i18n");
        Resources::SetRoot(dir);
    }
    void TearDown() override {
        Resources::SetRoot(original);
        fs::remove_all(dir);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // loader reads it.
    void Write(const std::string& text) { std::ofstream(dir / "i18n" / "terms.json") << text; }
};

TEST_F(TermsFile, ABrokenOrMissingFileFallsBackToTheBuiltInTableWithOneError) {
    for (const char* content : {"{\"languages\": [", ""}) {
        if (*content) Write(content);
        LogCapture log;
        Localization l = Localization::LoadFromAssets();
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << log.Dump();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "terms.json"));
        // The German text for Settings below shows that the whole built-in table is in use, not
        // just a lookup that hands back its key.
        ASSERT_TRUE(l.SetLanguage("German"));
        EXPECT_EQ(l.Translate("Level"), "Level");
        EXPECT_EQ(l.Translate("Settings"), "Einstellungen");
        // Removes what this pass wrote, so a pass that skips Write finds no file.
        fs::remove(dir / "i18n" / "terms.json");
    }
}

TEST_F(TermsFile, AGoodFileIsUsedAsItStands) {
    // Stage differs from the key, while the built-in table gives Level as its own English text, so
    // the result tells which table was loaded.
    Write(R"({"languages": [{"name": "English", "codes": ["en"]}], "terms": {"Level": {"English": "Stage"}}})");
    LogCapture log;
    Localization l = Localization::LoadFromAssets();
    EXPECT_EQ(l.Translate("Level"), "Stage");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace engine

/*
 * Checks the shipped translations and the rules of the table that holds them. The shipped tests
 * read the JSON through Resources and parse it, so they need the assets root to lead to the real
 * folder. They cover completeness, the terms the screens ask for and equality with the embedded
 * copy. The remaining tests cover refusal of malformed input and the matching of locale names to
 * languages.
 */
#include "engine/i18n/term_table.h"

#include <gtest/gtest.h>

#include "engine/i18n/built_in_terms.h"
#include "engine/store/resources.h"

namespace engine {
namespace {

// A failed read or parse is recorded here and then yields an empty table. That matters because
// loops over an empty table would check nothing and pass quietly.
TermTable Shipped() {
    std::optional<std::string> text = Resources::ReadText("i18n/terms.json");
    EXPECT_TRUE(text);
    std::string error;
    std::optional<TermTable> table = TermTable::Parse(text.value_or(""), error);
    EXPECT_TRUE(table) << error;
    return table.value_or(TermTable());
}

TEST(ShippedTerms, EveryTermIsInEveryLanguageAndKeyedByItsEnglish) {
    const TermTable table = Shipped();
    std::vector<std::string> names;
    for (const Language& l : table.Languages()) names.push_back(l.name);
    // Compares whole lists, so the order counts too: adding or moving a language in the JSON means
    // changing this line.
    EXPECT_EQ(names, (std::vector<std::string>{"English", "Japanese", "Spanish", "French", "German", "Portuguese"}));
    for (const std::string& term : table.Terms()) {
        EXPECT_EQ(table.Find(term, "English"), term) << "the game passes the English text as the term";
        for (const std::string& language : names) EXPECT_TRUE(table.Find(term, language)) << term << " in " << language;
    }
}

TEST(ShippedTerms, HoldsEveryTermTheScreensTranslate) {
    const TermTable table = Shipped();
    // One language is enough here, because the test above already requires each term in the table
    // to exist in every language. This list catches a term that is absent altogether.
    for (const char* term : {"Level", "Clear", "HARD LEVEL", "Claim", "You exceed", "of players!", "GET", "Full",
                             "Loading ads...", "Hint", "Automatic elimination", "Freeze Time", "Freeze for 10 seconds",
                             "Recall", "Recall objects in the boxes"})
        EXPECT_TRUE(table.Find(term, "Japanese")) << term;
}

TEST(ShippedTerms, TheBuiltInCopyIsTheFile) {
    // The comparison is of the full text, so even a changed space in the JSON fails until the
    // build is configured again.
    EXPECT_EQ(BuiltInTermsJson(), Resources::ReadText("i18n/terms.json").value_or(""))
        << "rebuild: the program embeds the table at configure time";
}

TEST(TermTable, ABrokenTableIsRefusedWholeWithTheReason) {
    const std::string languages = R"("languages": [{"name": "English", "codes": ["en"]}])";
    const struct {
        std::string json;
        // A fragment the message must contain, so the rest of the wording is free to change.
        const char* error;
    } cases[] = {
        {"{\"languages\": [", "not valid JSON"},
        {"[]", "needs"},
        {"{" + languages + "}", "needs"},
        {R"({"languages": [], "terms": {}})", "non-empty"},
        {R"({"languages": [{"codes": ["en"]}], "terms": {}})", "name"},
        {"{" + languages + R"(, "terms": {"Hint": "Hint"}})", "Hint"},
        {"{" + languages + R"(, "terms": {"Hint": {"English": 3}}})", "not a text"},
        {"{" + languages + R"(, "terms": {"Hint": {"Klingon": "x"}}})", "Klingon"},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a message from an earlier case cannot satisfy a later one.
        std::string error;
        EXPECT_FALSE(TermTable::Parse(c.json, error)) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.json << " -> " << error;
    }
}

TEST(TermTable, ChoosesALanguageByTheLocalesLanguageCode) {
    const TermTable table = Shipped();
    // The cases fix the matching rules: EN_us shows that letter case is ignored, pt-BR that a
    // hyphen separates as well as an underscore, and fr_CA@euro that what follows the language
    // code has no effect.
    const struct {
        const char* locale;
        const char* language;  // null: none of ours
    } cases[] = {
        {"ja_JP.UTF-8", "Japanese"}, {"pt-BR", "Portuguese"}, {"de", "German"}, {"EN_us", "English"},
        {"fr_CA@euro", "French"},    {"es_419", "Spanish"},   {"zh_CN", nullptr}, {"C", nullptr},
        {"POSIX", nullptr},          {"", nullptr},
    };
    for (const auto& c : cases) {
        const Language* found = table.LanguageForLocale(c.locale);
        // No match comes back as a null pointer, so the fallback language is left to the caller.
        if (c.language)
            EXPECT_TRUE(found && found->name == c.language) << c.locale;
        else
            EXPECT_FALSE(found) << c.locale;
    }
}

}  // namespace
}  // namespace engine

/*
 * Checks the choice of language, the table of localized texts, the filling of placeholders and the
 * string helpers that count in characters. Localizator keeps the main language in static state, so
 * the tests that read a text set the language first.
 */
#include "framework/localization/Localizator.hpp"

#include "framework/localization/StringTable.hpp"
#include "hosts/headless/HeadlessHost.hpp"
#include "support/HeadlessTest.hpp"
#include "support/ThrownText.hpp"

#include <set>

namespace rampiro {
namespace {

TEST(Language, IsItalianWhenTheFirstPreferredOneIs) {
    // Only the first entry counts, without regard to case or region: "IT-ch" gives it, but an "it"
    // in second place does not.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"IT-ch"}, "it"}, {{"en-GB", "it"}, "en"}, {{"fr"}, "en"}, {{""}, "en"}, {{}, "en"}};
    for (const auto& [preferred, code] : cases) {
        const headless::HeadlessHost host({.facts = {.languages = preferred}});
        Localizator::setMainLanguage("");
        EXPECT_EQ(Localizator::mainLanguage(), code);
    }
}

TEST(StringTable, HasEveryKeyOnceAndInBothLanguages) {
    std::set<std::string_view> keys;
    for (const LocalizedText& row : stringLocalized()) {
        EXPECT_TRUE(keys.insert(row.key).second) << row.key;
        EXPECT_STRNE(row.italian, "") << row.key;
        // Works both ways: this key must lack an English text, and no other key may.
        EXPECT_EQ(row.english == nullptr, row.key == "singlePlayer_ghost") << row.key;
    }
    // Has to be changed along with the table when a key is added or removed.
    EXPECT_EQ(keys.size(), 129U);
}

TEST(StringTable, TellsAMissingTextFromAnEmptyOneAndFillsInVariables) {
    Localizator::setMainLanguage("en-US");
    EXPECT_EQ(Localizator::get("singlePlayer_ghost"), std::nullopt);
    EXPECT_EQ(Localizator::get("playerOptions_return"), "");
    Localizator::setMainLanguage("it");
    EXPECT_EQ(Localizator::text("genericInfo"), "Lingua impostata sul sistema: italiano");
    Localizator::setMainLanguage("de");
    // The key exists in both languages, but "de" is neither of them.
    EXPECT_EQ(Localizator::get("exit"), std::nullopt);
    EXPECT_EQ(thrownBy([] { Localizator::addRuntimeVar("", "x"); }),
              "[Localizator] fake id passed for a new runtime var");
}

TEST(Placeholders, AreReplacedOnceFromLeftToRight) {
    const Substitutes table{{"a", "{b}"}, {"b", [] { return std::string("called"); }}};
    // In the first row the "{b}" that replaces "{a}" is not looked at again, blanks around a name
    // are ignored, and the unknown "{c}" becomes nothing. In "{{b}}" the name runs from the first
    // opening brace to the first closing one, so "{b" is unknown and the last brace remains.
    const std::pair<std::string, std::string> cases[] = {
        {"{a}-{ b\t}-{c}.", "{b}-called-."}, {"}{a", "}{a"}, {"{{b}}", "}"}, {"", ""}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(StringUtil::substituteSpecialString(text, &table), expected);
    }
    EXPECT_EQ(StringUtil::substituteSpecialString("{a}", nullptr), "{a}");

    std::string many;
    // One call makes at most 401 replacements, which leaves 2 of the 403.
    for (int i = 0; i < 403; ++i) {
        many += "{}";
    }
    EXPECT_EQ(StringUtil::substituteSpecialString(many, &table), "{}{}");
}

TEST(StringUtil, CountsAndReversesCharactersNotBytes) {
    EXPECT_EQ(StringUtil::reverse("Sì!"), "!ìS");
    EXPECT_EQ(StringUtil::charCounter("più giù", "ù"), 2);
    // The second argument must be a single character.
    EXPECT_THROW(StringUtil::charCounter("aa", "aa"), std::invalid_argument);
}

} // namespace
} // namespace rampiro

/*
 * Checks the text helpers at their edges: damaged UTF-8, letters beyond ASCII, the shortest form
 * of numbers and input that only looks like a number. The tests are tables of input and expected
 * result and share no state.
 */
#include "platform/core/Strings.hpp"

#include <gmock/gmock.h>

#include <cmath>

namespace rampiro {
namespace {

TEST(Strings, BrokenUtf8BecomesReplacementCharactersAndTheRestSurvives) {
    // A broken sequence gives one replacement, not one for each byte, and decoding goes on at the
    // next good character, so the z is kept.
    const std::pair<std::string, std::u32string> cases[] = {
        {"aé€😀", U"aé€😀"},           {"a\xC3", U"a\uFFFD"},       {"\xE2\x82z", U"\uFFFDz"},
        {"\xE0\x80\xAF", U"\uFFFD"}, {"\xED\xA0\x80", U"\uFFFD"}, {"\xFFz", U"\uFFFDz"},
    };
    for (const auto& [bytes, characters] : cases) {
        EXPECT_EQ(decodeUtf8(bytes), characters) << bytes;
    }
    EXPECT_EQ(encodeUtf8(U"aé€😀"), "aé€😀");
    // Characters are counted, not bytes: these three take 1 + 2 + 3 = 6 bytes.
    EXPECT_EQ(firstCharacters("aé€😀", 3), "aé€");
}

TEST(Strings, CaseChangesKnowAccentedLetters) {
    // The signs ÷ and × stand among the accented letters at the distance of a small and a capital
    // letter, so a plain offset would turn one into the other.
    EXPECT_EQ(toUpperCase("sì, modalità ÷ łódź ÿ"), "SÌ, MODALITÀ ÷ ŁÓDŹ Ÿ");
    EXPECT_EQ(toLowerCase("SÌ, MODALITÀ × ŁÓDŹ Ÿ"), "sì, modalità × łódź ÿ");
}

TEST(Strings, NumbersAreWrittenInTheirShortestForm) {
    const std::pair<double, std::string> cases[] = {
        {512, "512"},
        {-64.5, "-64.5"},
        {-0.0, "0"},
        {36.9, "36.9"},
        {0.1 + 0.2, "0.30000000000000004"},
        {0x1p53, "9007199254740992"},
        {NAN, "NaN"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(numberToString(number), text);
    }
}

TEST(Strings, OnlyAWholeFiniteNumberIsRead) {
    EXPECT_EQ(parseNumber(" -1.5e2\n"), -150);
    EXPECT_EQ(parseInteger(" 42 "), 42);
    for (const char* text : {"", "12px", "nan", "inf", "1e999", "0x10", "1 2"}) {
        EXPECT_FALSE(parseNumber(text)) << text;
        EXPECT_FALSE(parseInteger(text)) << text;
    }
    // Digits only, but too large for 32 bits.
    EXPECT_FALSE(parseInteger("99999999999"));
}

} // namespace
} // namespace rampiro

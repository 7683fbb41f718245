/*
 * Converts text between UTF-8 and code points, changes its case, cuts it up, and turns numbers
 * into text and back. Decoding rests on takeCharacter, which shortens the view it is given by one
 * character per call. changeCase and firstCharacters build on it, so malformed bytes count the
 * same way in both. The parsers go through trimmed first and return nothing rather than a partial
 * result. No state is kept between calls.
 */
#include "platform/core/Strings.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rampiro {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t LAST_CHARACTER = 0x10FFFF;

// The range D800 to DFFF is reserved for UTF-16 surrogates, which UTF-8 may not carry.
bool isEncodable(char32_t character) {
    return character <= LAST_CHARACTER && (character < 0xD800 || character > 0xDFFF);
}

/// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    // 80 to BF can only continue a character, C0 and C1 could only begin overlong forms, and leads
    // above F4 would pass the last character.
    if (lead < 0xC2 || lead > 0xF4) {
        return REPLACEMENT;
    }
    // The smallest character that needs each number of following bytes; anything below it was
    // written overlong, as E0 80 80 is for zero.
    constexpr std::array<char32_t, 4> SMALLEST = {0, 0x80, 0x800, 0x10000};
    const unsigned following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the payload bits of the lead: five, four or three for one, two or three
    // following bytes. For C3 A9 the lead gives 3, and 3 << 6 | 29 hex makes E9, which is é.
    char32_t character = lead & (0x3FU >> following);
    for (unsigned index = 0; index < following; ++index) {
        if (text.empty() || (static_cast<unsigned char>(text.front()) & 0xC0U) != 0x80) {
            // The offending byte stays in the text, so it can begin the next character instead of
            // being lost with the broken one.
            return REPLACEMENT;
        }
        character = character << 6U | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    return character >= SMALLEST[following] && isEncodable(character) ? character : REPLACEMENT;
}

/// Capitals from `first` to `last`, `step` apart, whose small letters lie `distance` further on.
struct CaseRange {
    char32_t first;
    char32_t last;
    char32_t step;
    int distance;

    bool holds(char32_t capital) const {
        return capital >= first && capital <= last && (capital - first) % step == 0;
    }
};

// A step of 2 fits the stretches where capitals and small letters alternate. The gaps are
// deliberate exclusions: × lies between Ö and Ø, and Ÿ stands alone because its small letter comes
// 121 places before it.
constexpr CaseRange CASE_RANGES[] = {
    {U'A', U'Z', 1, 32}, {U'À', U'Ö', 1, 32}, {U'Ø', U'Þ', 1, 32},   {U'Ā', U'Į', 2, 1}, {U'Ĳ', U'Ķ', 2, 1},
    {U'Ĺ', U'Ň', 2, 1},  {U'Ŋ', U'Ŷ', 2, 1},  {U'Ÿ', U'Ÿ', 1, -121}, {U'Ź', U'Ž', 2, 1},
};

std::string changeCase(std::string_view text, bool toCapitals) {
    std::u32string characters = decodeUtf8(text);
    for (char32_t& character : characters) {
        for (const CaseRange& range : CASE_RANGES) {
            const char32_t other =
                character + static_cast<char32_t>(toCapitals ? -range.distance : range.distance);
            // The ranges describe capitals only, so raising a letter tests the candidate instead:
            // a (97) gives 65, which A to Z holds. ß gives BF hex, which no range holds, and stays
            // as it is.
            if (range.holds(toCapitals ? other : character)) {
                character = other;
                break;
            }
        }
    }
    return encodeUtf8(characters);
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += takeCharacter(text);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr std::array<char32_t, 4> LEAD = {0, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t given : text) {
        const char32_t character = isEncodable(given) ? given : REPLACEMENT;
        // Counts the bytes after the lead, which also selects the lead's marker bits. The euro
        // sign, 20AC hex, has two, and comes out as E2 82 AC.
        unsigned following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        bytes += static_cast<char>(LEAD[following] | character >> (6 * following));
        while (following-- > 0) {
            bytes += static_cast<char>(0x80U | (character >> (6 * following) & 0x3FU));
        }
    }
    return bytes;
}

std::string toUpperCase(std::string_view text) {
    return changeCase(text, true);
}

std::string toLowerCase(std::string_view text) {
    return changeCase(text, false);
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) {
        takeCharacter(rest);
    }
    // The result is a view into the given text, valid only as long as that is. Its length is what
    // decoding consumed: two characters of "né!" are three bytes.
    return text.substr(0, text.size() - rest.size());
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\r\n";
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The remainder is always added, so there is one piece more than there are separators: "a,,b"
    // gives "a", "" and "b", and an empty text gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string numberToString(double number) {
    if (std::isnan(number)) {
        return "NaN";
    }
    if (std::isinf(number)) {
        return number > 0 ? "Infinity" : "-Infinity";
    }
    // Kept below 2^63, about 9.22e18, so that the cast to long long cannot overflow.
    constexpr double LARGEST_WHOLE = 1e18;
    if (std::abs(number) < LARGEST_WHOLE && number == std::trunc(number)) {
        return std::to_string(static_cast<long long>(number));
    }
    std::array<char, 32> digits{};
    // Seventeen significant digits identify every double, but fewer read better: 0.1 already
    // survives at 15, while 0.1 + 0.2 needs all 17.
    for (const int precision : {15, 16, 17}) {
        std::snprintf(digits.data(), digits.size(), "%.*g", precision, number);
        if (std::strtod(digits.data(), nullptr) == number) {
            break;
        }
    }
    return digits.data();
}

std::optional<double> parseNumber(std::string_view text) {
    const std::string digits(trimmed(text));
    // strtod would also accept hexadecimal, "inf" and "nan"; limiting the characters keeps those
    // out.
    if (digits.empty() || digits.find_first_not_of("0123456789+-.eE") != std::string::npos) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double number = std::strtod(digits.c_str(), &end);
    // The end check refuses leftovers, as in "1-2", and the finite check refuses overflow, as in
    // "1e999".
    return *end == '\0' && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<int> parseInteger(std::string_view text) {
    const std::string_view digits = trimmed(text);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars reports an error for empty or overflowing digits and stops at the point in
    // "12.5", so all of these give none. It takes no leading plus sign either.
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(number)
                                                                        : std::nullopt;
}

// Apostrophes pass unchanged, so an attribute value must stand in double quotes, as Xml::toString
// writes it.
std::string escapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        switch (character) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += character;
        }
    }
    return escaped;
}

} // namespace rampiro

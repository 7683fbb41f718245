/*
 * Makes awkward texts and damages good ones. garbled() gives a JSON document one odd value, or
 * text that starts like XML one odd element; other text, and one text in four of whatever kind, is
 * damaged without regard to its form. oddText() provides material for all three ways.
 */
#include "randomplay/Oddities.hpp"

#include "platform/core/Strings.hpp"
#include "platform/data/Json.hpp"

namespace rampiro::randomplay {

namespace {

using namespace std::string_view_literals;

// clang-format off
constexpr std::string_view TEXTS[] = {
    "", " ", "Ada", "Robot", "Player 1", "Giocatore", "player", "WWWWWWWWWWWWWWWW", "iiii iiii iiii",
    "Niccolò", "ÀÉÎÕÜß", "İıſ", "赛车手", "سباق", "🏎️🏁", "e\u0301\u0301\u0301", "\u202Eabc", "\uFEFF", "\u00A0",
    "\xFF\xFE", "\xC3", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC0\xAF", "a\0b"sv, "\n", "\r\n\t", "\x1B[2J",
    "<b>", "</font>", "<font size='900' color='#F0F'>X", "<font size='-1'>x", "<a href='file:///etc/passwd'>x</a>",
    "<a href='event:x'>y</a>", "<br><br><p>", "<", "&", "&amp;", "&#0;", "&#x110000;", "]]>", "<!--",
    "\"", "'; DROP TABLE races; --", "%s%n", "%zz&a=b", "{server}", "|--|", "../../x", "javascript:x",
    "0", "-1", "2", "5", "19", "25", "99999999", "2147483647", "-2147483648", "1e308", "NaN", "0.5", "true",
    "(1x99999999999)", "(1x-4)", "(1x120000)", "(0x3)(", "OK", "ok",
};

// Each entry must be valid JSON, since withOddValue() dereferences the result of parsing it.
constexpr std::string_view JSON_VALUES[] = {
    "null", "true", "0", "-1", "3", "25", "0.5", "2147483647", "-2147483649", "18446744073709551615", "1e308",
    "[]", "[null]", "[[]]", "{}", "{\"list\":0}",
};
// clang-format on

void gather(Json& value, std::vector<Json*>& values) {
    // The value itself goes in before its children, so the whole document can be chosen too:
    // {"a":[1]} gives three candidates. The pointers lead into the document, which must not change
    // until one is picked.
    values.push_back(&value);
    if (value.is_structured()) {
        for (Json& each : value) {
            gather(each, values);
        }
    }
}

std::string withOddValue(Json document, Dice& dice) {
    std::vector<Json*> values;
    gather(document, values);
    Json& victim = *dice.among(values);
    victim = dice.oneIn(2) ? Json(oddText(dice)) : *parseJson(dice.among(JSON_VALUES));
    return writeJson(document);
}

std::string withOddElement(std::string xml, Dice& dice) {
    // In <a><b>5</b></a> a search that meets </b> replaces the 5. One that meets </a> finds an
    // empty span after </b> and inserts there. Past the last closing tag there is nothing to find,
    // and the text stays as it is.
    const std::size_t end = xml.find("</", dice.below(xml.size()));
    if (end == std::string::npos) {
        return xml;
    }
    const std::size_t begin = xml.rfind('>', end) + 1;
    return xml.replace(begin, end - begin, escapeMarkup(oddText(dice)));
}

std::string withOddBytes(std::string text, Dice& dice) {
    // The place may be the very end, which erase, insert and replace all accept. An empty text
    // therefore works too, and case 3 then adds a byte.
    const std::size_t place = dice.below(text.size() + 1);
    switch (dice.between(1, 4)) {
    case 1: return text.erase(place);
    case 2: return text.insert(place, oddText(dice));
    case 3: return text.replace(place, 1, 1, static_cast<char>(dice.between(0, 255)));
    default: return dice.oneIn(2) ? "<html><body>Please log in to the hotel's network</body></html>" : "";
    }
}

} // namespace

std::string oddText(Dice& dice) {
    std::string text(dice.among(TEXTS));
    while (dice.oneIn(4)) {
        text += dice.among(TEXTS);
    }
    // One text in twenty is doubled up to seven times, so that 3 bytes can grow to 3 x 128 = 384.
    for (int doublings = dice.oneIn(20) ? dice.between(1, 7) : 0; doublings > 0; --doublings) {
        text += text;
    }
    return text;
}

std::string garbled(std::string text, Dice& dice) {
    if (!dice.oneIn(4)) {
        if (std::optional<Json> document = parseJson(text)) {
            return withOddValue(std::move(*document), dice);
        }
        if (text.starts_with('<')) {
            return withOddElement(std::move(text), dice);
        }
    }
    return withOddBytes(std::move(text), dice);
}

} // namespace rampiro::randomplay

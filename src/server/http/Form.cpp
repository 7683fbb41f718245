/*
 * Turns a form-encoded body into named fields and hands them out only after a check. The
 * constructor splits and unescapes the body once. A reader then fetches its text through field(),
 * which refuses an absent name, and tests it, where needed with a parser from the unnamed
 * namespace. Those parsers report bad input as an empty optional, and require() turns that into a
 * Refusal. Texts are returned by reference into the form, so they last no longer than it does.
 */
#include "server/http/Form.hpp"

#include "server/Refusal.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <optional>

namespace rampiro::server {
namespace {

constexpr std::int64_t TICKS_PER_SECOND = 35;
// 3,600,000 ms make 3600 * 35 = 126,000 ticks; one more is let through.
constexpr std::int64_t MOST_TICKS = Form::LONGEST_RACE_MS / 1000 * TICKS_PER_SECOND + 1;

// Succeeds only when the number fills the whole text: an empty text, a space, a leading plus,
// trailing characters or a value too large for Integer all give nothing.
template <class Integer>
std::optional<Integer> parse(std::string_view text, int base = 10) {
    Integer value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// Removes and returns what comes before the separator, or everything when there is none.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    // When no separator was found, taken.size() + 1 is more than is left, hence the min.
    text.remove_prefix(std::min(text.size(), taken.size() + 1));
    return taken;
}

std::string unescape(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // An incomplete or non-hexadecimal escape is kept as it stands: "%4" and "%zz" come out
        // unchanged.
        const bool escape = text[at] == '%' && at + 2 < text.size();
        if (const auto byte = escape ? parse<unsigned char>(text.substr(at + 1, 2), 16) : std::nullopt) {
            plain += static_cast<char>(*byte);
            at += 2;
        } else {
            plain += text[at] == '+' ? ' ' : text[at];
        }
    }
    return plain;
}

/// Removes the first character of a UTF-8 text; nothing when it is malformed.
std::optional<char32_t> takeCharacter(std::string_view& text) {
    // Indexed by the size in bytes. A character below its entry was written longer than it needs,
    // as C0 80 is for 0, and is rejected at the end.
    constexpr char32_t LOWEST_BY_SIZE[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    const auto ones = static_cast<std::size_t>(std::countl_one(lead));
    // A lead byte with a single leading one is a continuation byte out of place; five or more ones
    // begin no character. The last test keeps the loop below from accepting a character that is
    // cut short.
    if (ones == 1 || ones >= std::size(LOWEST_BY_SIZE) || ones > text.size()) {
        return std::nullopt;
    }
    const std::size_t size = std::max<std::size_t>(ones, 1);
    // Keeps the payload bits of the lead byte. For C3 A9 that is 3, and the loop makes it 3 * 64 +
    // 0x29 = 0xE9.
    char32_t character = lead & (0x7FU >> ones);
    for (const unsigned char byte : text.substr(1, size - 1)) {
        if (std::countl_one(byte) != 1) {
            return std::nullopt;
        }
        character = character << 6U | (byte & 0x3FU);
    }
    text.remove_prefix(size);
    return character >= LOWEST_BY_SIZE[size] ? std::optional(character) : std::nullopt;
}

/// What XML can carry, less the controls: one name outside this would spoil a whole reply for everybody.
bool isPrintable(char32_t character) {
    // The gaps leave out 0x7F to 0x9F, the surrogates, which takeCharacter() lets pass, and 0xFFFE
    // and 0xFFFF. Tabs and line breaks lie below the first range.
    constexpr std::pair<char32_t, char32_t> RANGES[] = {
        {0x20, 0x7E}, {0xA0, 0xD7FF}, {0xE000, 0xFFFD}, {0x10000, 0x10FFFF}};
    return std::ranges::any_of(
        RANGES, [=](const auto& range) { return character >= range.first && character <= range.second; });
}

std::optional<std::size_t> printableLength(std::string_view text) {
    std::size_t length = 0;
    for (; !text.empty(); ++length) {
        const std::optional<char32_t> character = takeCharacter(text);
        if (!character || !isPrintable(*character)) {
            return std::nullopt;
        }
    }
    return length;
}

/// The length of a replay such as "011(0x5)"; nothing when it is malformed.
std::optional<std::int64_t> ticksOf(std::string_view replay) {
    std::int64_t ticks = 0;
    while (!replay.empty()) {
        if (replay.starts_with('0') || replay.starts_with('1')) {
            replay.remove_prefix(1);
            ++ticks;
            continue;
        }
        // The closing bracket must be there, since takeUntil() would otherwise swallow the rest of
        // the replay as the count.
        const bool group = (replay.starts_with("(0x") || replay.starts_with("(1x")) &&
                           replay.find(')') != std::string_view::npos;
        // The count is decimal in spite of the "0x", whose 0 is the repeated digit: "011(0x5)" has
        // 3 + 5 = 8 ticks, and "(1x10)" has ten.
        const auto count = group ? parse<std::uint32_t>(takeUntil(replay, ')').substr(3)) : std::nullopt;
        if (count.value_or(0) == 0) {
            return std::nullopt;
        }
        ticks += *count;
    }
    return ticks;
}

void require(bool sound, const std::string& name) {
    if (!sound) {
        throw Refusal(name + " is missing or out of range");
    }
}

} // namespace

Form::Form(std::string_view body) {
    while (!body.empty()) {
        std::string_view pair = takeUntil(body, '&');
        const std::string_view name = takeUntil(pair, '=');
        // Names and values are unescaped only after the split, so an escaped & or = stays part of
        // its value. Of two fields with one name the first is kept, and a field without = has an
        // empty value.
        _fields.emplace(unescape(name), unescape(pair));
    }
}

int Form::integerAmong(const std::string& name, std::initializer_list<int> choices) const {
    // The choices must not be empty. The range check alone is not enough: of {1, 3} it would let 2
    // pass.
    const int value = integer(name, std::min(choices), std::max(choices));
    require(std::ranges::find(choices, value) != choices.end(), name);
    return value;
}

const std::string& Form::textAmong(const std::string& name,
                                   std::initializer_list<std::string_view> choices) const {
    require(std::ranges::find(choices, field(name)) != choices.end(), name);
    return field(name);
}

bool Form::boolean(const std::string& name) const {
    return textAmong(name, {"true", "false"}) == "true";
}

const std::string& Form::text(const std::string& name, std::size_t shortest, std::size_t longest) const {
    const std::optional<std::size_t> length = printableLength(field(name));
    require(length && *length >= shortest && *length <= longest, name);
    return field(name);
}

const std::string& Form::replay(const std::string& name) const {
    // A malformed replay counts as zero ticks, so it is refused along with an empty one.
    const std::int64_t ticks = ticksOf(field(name)).value_or(0);
    require(ticks > 0 && ticks <= MOST_TICKS, name);
    return field(name);
}

const std::string& Form::field(const std::string& name) const {
    require(has(name), name);
    return _fields.at(name);
}

std::int64_t Form::wholeNumber(const std::string& name, std::int64_t lowest, std::int64_t highest) const {
    const std::optional<std::int64_t> value = parse<std::int64_t>(field(name));
    // Bounds that came from an int also ensure that the cast back in integer() loses nothing.
    require(value && *value >= lowest && *value <= highest, name);
    return *value;
}

} // namespace rampiro::server

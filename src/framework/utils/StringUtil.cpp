/*
 * Fills placeholders in a text, and reverses or counts its characters. Substitution works on the
 * bytes and passes each name to valueOf(), which looks it up and gives its text or calls its
 * function. Reversing and counting decode to code points first, so that a character of several
 * bytes counts as one.
 */
#include "framework/utils/StringUtil.hpp"

#include "platform/core/Strings.hpp"

#include <algorithm>
#include <stdexcept>

namespace rampiro {

namespace {

std::string withoutWhiteSpace(std::string_view text) {
    std::string kept(text);
    std::erase_if(kept, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    return kept;
}

std::string valueOf(const Substitutes& table, std::string_view placeholder) {
    // White space goes from within the name as well, so "{ user name }" looks up "username"; a key
    // that contains any is never found.
    const auto entry = table.find(withoutWhiteSpace(placeholder));
    if (entry == table.end()) {
        return {};
    }
    const auto* text = std::get_if<std::string>(&entry->second);
    // The function runs anew for each placeholder that names it.
    return text ? *text : std::get<std::function<std::string()>>(entry->second)();
}

} // namespace

std::string StringUtil::substituteSpecialString(std::string_view text, const Substitutes* table,
                                                std::string_view openTag, std::string_view closeTag) {
    if (openTag != "{" || closeTag != "}") {
        throw std::invalid_argument(
            "[StringUtil] attention, tags different from rightbrace and leftbrace are not supported yet");
    }
    std::string result;
    for (int replaced = 0; table != nullptr && replaced < MAX_PLACEHOLDERS; ++replaced) {
        const std::size_t open = text.find(openTag);
        // Without an opening tag this search starts at npos and finds nothing, so the one check
        // below covers both tags.
        const std::size_t close = text.find(closeTag, open);
        if (close == std::string_view::npos) {
            break;
        }
        result += text.substr(0, open);
        result += valueOf(*table, text.substr(open + 1, close - open - 1));
        // Only the rest of the source is searched again, so braces in an inserted value stay as
        // they are. After MAX_PLACEHOLDERS the rest is appended unchanged.
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

std::string StringUtil::reverse(std::string_view text) {
    std::u32string characters = decodeUtf8(text);
    std::reverse(characters.begin(), characters.end());
    return encodeUtf8(characters);
}

int StringUtil::charCounter(std::string_view text, std::string_view character) {
    const std::u32string wanted = decodeUtf8(character);
    if (wanted.size() > 1) {
        throw std::invalid_argument("[StringUtil] only one-character String are accepted");
    }
    const std::u32string characters = decodeUtf8(text);
    return wanted.empty() ? 0 : static_cast<int>(std::count(characters.begin(), characters.end(), wanted[0]));
}

} // namespace rampiro

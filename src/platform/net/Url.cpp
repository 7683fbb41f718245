/*
 * Tells addresses apart by their scheme, encodes form variables and has the host open addresses.
 * openUrl tests the scheme before the host sees the address, and tells a refusal from a failed
 * opening by the type of the exception.
 */
#include "platform/net/Url.hpp"

#include "platform/core/Runtime.hpp"
#include "platform/core/Strings.hpp"

namespace rampiro {

namespace {

std::string encodeFormText(std::string_view text) {
    constexpr std::string_view PLAIN = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~";
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : text) {
        if (PLAIN.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            // A signed char from 0x80 up would give a negative index. A space becomes %20, and the
            // two UTF-8 bytes of é become %C3%A9.
            const auto byte = static_cast<unsigned char>(character);
            encoded += {'%', DIGITS[byte >> 4U], DIGITS[byte & 0xFU]};
        }
    }
    return encoded;
}

} // namespace

std::string schemeOf(std::string_view url) {
    // A colon counts only before any slash, question mark or hash, so maps/a:b has no scheme and
    // is a relative address.
    const std::size_t end = url.find_first_of(":/?#");
    return end != std::string_view::npos && url[end] == ':' ? toLowerCase(url.substr(0, end)) : std::string();
}

bool isWebUrl(std::string_view url) {
    const std::string scheme = schemeOf(url);
    // The scheme alone is not enough: https:game lacks the slashes and is no web address.
    return (scheme == "http" || scheme == "https") && url.substr(scheme.size()).starts_with("://");
}

std::string encodeForm(const FormVariables& variables) {
    std::string form;
    for (const auto& [name, value] : variables) {
        form += (form.empty() ? "" : "&") + encodeFormText(name) + "=" + encodeFormText(value);
    }
    return form;
}

void openUrl(const std::string& url, const std::string& window) {
    if (!isWebUrl(url) && schemeOf(url) != "mailto") {
        throw SecurityError("only http, https and mailto addresses can be opened");
    }
    if (!Runtime::current().host().system.open(url, window)) {
        throw std::runtime_error("nothing could open " + url);
    }
}

} // namespace rampiro

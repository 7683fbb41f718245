/*
 * Reads the user's languages and data folder from environment variables, where one that is set but
 * empty counts as unset.
 */
#include "hosts/desktop/Environment.hpp"

#include "platform/core/Strings.hpp"

#include <algorithm>
#include <cstdlib>

namespace rampiro::desktop {

namespace {

std::string firstOf(std::initializer_list<const char*> variables) {
    for (const char* variable : variables) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

} // namespace

std::vector<std::string> preferredLanguages() {
    // LANGUAGE goes first as it may list several. With "it:en" there and LANG at "it_IT.UTF-8" the
    // result is it, en, it-IT; repeats are kept.
    const std::string locales = firstOf({"LANGUAGE"}) + ":" + firstOf({"LC_ALL", "LC_MESSAGES", "LANG"});
    std::vector<std::string> languages;
    for (const std::string& locale : split(locales, ':')) {
        // Cuts off the encoding and modifier: "it_IT.UTF-8" becomes "it_IT", then "it-IT".
        std::string language = locale.substr(0, locale.find_first_of(".@"));
        std::ranges::replace(language, '_', '-');
        if (!language.empty() && language != "C" && language != "POSIX") {
            languages.push_back(language);
        }
    }
    return languages.empty() ? std::vector<std::string>{"en"} : languages;
}

std::filesystem::path defaultDataFolder() {
    // An unset variable gives an empty path, which is not absolute, so it falls through to HOME
    // just as a relative one does.
    if (const std::filesystem::path data = firstOf({"XDG_DATA_HOME"}); data.is_absolute()) {
        return data / "rampiro";
    }
    if (const std::filesystem::path home = firstOf({"HOME"}); home.is_absolute()) {
        return home / ".local/share/rampiro";
    }
    throw std::runtime_error("there is no home folder to keep the records in; name one with --data-dir");
}

} // namespace rampiro::desktop

/*
 * Finds the text for a key in the current language and fills in its run-time variables. The
 * language code and the registered variables are static state shared by all callers. The code is
 * settled from the system's preferences when first needed, and setMainLanguage() can replace it at
 * any time; the next lookup then uses the new one.
 */
#include "framework/localization/Localizator.hpp"

#include "framework/localization/StringTable.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Strings.hpp"

#include <stdexcept>

namespace rampiro {

namespace {

std::string currentLanguage;

// Built on the first call, so a variable can be registered even while other static objects are
// still being initialised.
Substitutes& runtimeVarsRegistered() {
    static Substitutes registered{{"longLanguageName", Localizator::longLanguageNameRuntimeVarGetter}};
    return registered;
}

} // namespace

std::optional<std::string> Localizator::get(std::string_view key) {
    const std::string code = mainLanguage();
    // Only the part before a hyphen selects the column: "en-GB" gives "en". Without a hyphen,
    // find() returns npos and substr() keeps the whole code.
    const std::string language = code.substr(0, code.find('-'));
    for (const LocalizedText& row : stringLocalized()) {
        if (row.key == key) {
            // A language other than these two, or a null cell, gives no text, and the search then
            // runs on to the end and returns none.
            const char* text = language == EN ? row.english : language == IT ? row.italian : nullptr;
            if (text != nullptr) {
                return StringUtil::substituteSpecialString(text, &runtimeVarsRegistered(), openRunTimeVar,
                                                           closeRunTimeVar);
            }
        }
    }
    return std::nullopt;
}

std::string Localizator::mainLanguage() {
    detectLanguage();
    return currentLanguage;
}

void Localizator::setMainLanguage(std::string_view code) {
    currentLanguage = code;
}

void Localizator::detectLanguage() {
    // Empty stands for "not chosen yet", so a code set earlier is never overwritten by detection.
    if (!currentLanguage.empty()) {
        return;
    }
    const std::vector<std::string>& preferred = Runtime::current().host().system.facts().languages;
    const bool italian = !preferred.empty() && toLowerCase(preferred.front()).find(IT) != std::string::npos;
    currentLanguage = italian ? IT : EN;
}

void Localizator::addRuntimeVar(const std::string& name, Substitute value) {
    if (name.empty()) {
        throw std::invalid_argument("[Localizator] fake id passed for a new runtime var");
    }
    // Registering a name again replaces its value, the built-in longLanguageName included.
    runtimeVarsRegistered()[name] = std::move(value);
}

std::string Localizator::longLanguageNameRuntimeVarGetter() {
    const std::string code = mainLanguage();
    return code == EN ? "english" : code == IT ? "italiano" : "";
}

} // namespace rampiro

#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rampiro {

/// An address that the platform refuses to touch.
class SecurityError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using FormVariables = std::map<std::string, std::string>;

/// A GET, or with variables a form-encoded POST.
struct UrlRequest {
    std::string url;
    std::optional<FormVariables> post;
};

/// In lower case and without the colon; empty for a relative address.
std::string schemeOf(std::string_view url);

/// Whether the address is an absolute http or https one.
bool isWebUrl(std::string_view url);

std::string encodeForm(const FormVariables& variables);

/// Opens an http, https or mailto address outside the game, in the named browser window where there are
/// windows. Throws SecurityError for any other address and std::runtime_error when nothing opens it.
void openUrl(const std::string& url, const std::string& window = {});

} // namespace rampiro

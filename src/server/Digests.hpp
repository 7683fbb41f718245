#pragma once

#include <string>
#include <string_view>

namespace rampiro::server {

/// 128 unguessable bits. Like the digests, it is written in lower-case hexadecimal.
std::string randomToken();

/// What the game makes of a race's token before it sends it back.
std::string md5(std::string_view bytes);

/// Stands in for bytes that are too long or too secret to store.
std::string fingerprint(std::string_view bytes);

/// Salted and slow on purpose: some tens of milliseconds. Do not hold a transaction meanwhile.
std::string hashPassword(std::string_view password);
bool passwordMatches(std::string_view password, const std::string& hash);

} // namespace rampiro::server

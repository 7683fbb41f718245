/*
 * Makes random tokens, digests and password hashes with libsodium, and MD5 with a separate
 * library. Each function that needs libsodium starts it first, which may be repeated. Fingerprints
 * have no salt, so equal bytes can be found again by them, while a password's hash differs each
 * time and has to be checked by passwordMatches().
 */
#include "server/Digests.hpp"

#include <md5.h>
#include <sodium.h>

#include <array>
#include <mutex>
#include <span>
#include <stdexcept>

namespace rampiro::server {
namespace {

constexpr std::size_t TOKEN_BYTES = 16;

/// One password hash takes 64 MB, so a burst of logins goes through in single file.
std::mutex hashing;

void startSodium() {
    if (sodium_init() < 0) {
        throw std::runtime_error("libsodium cannot start");
    }
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string hexadecimal(std::span<const unsigned char> bytes) {
    std::string text(2 * bytes.size(), '0');
    // The terminating zero goes where the string keeps its own, hence one more than its size: 16
    // bytes need 33 characters.
    sodium_bin2hex(text.data(), text.size() + 1, bytes.data(), bytes.size());
    return text;
}

} // namespace

std::string randomToken() {
    startSodium();
    std::array<unsigned char, TOKEN_BYTES> token{};
    randombytes_buf(token.data(), token.size());
    return hexadecimal(token);
}

std::string md5(std::string_view bytes) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> text{};
    return MD5Data(bytesOf(bytes), bytes.size(), text.data());
}

std::string fingerprint(std::string_view bytes) {
    startSodium();
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), bytesOf(bytes), bytes.size(), nullptr, 0);
    return hexadecimal(digest);
}

std::string hashPassword(std::string_view password) {
    startSodium();
    const std::lock_guard lock(hashing);
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("no memory to hash a password");
    }
    // The text ends at a zero and carries its salt and cost settings, so a later check needs
    // nothing else.
    return hash.data();
}

bool passwordMatches(std::string_view password, const std::string& hash) {
    startSodium();
    // Checking takes as much memory as the hashing did, so it waits in the same line.
    const std::lock_guard lock(hashing);
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace rampiro::server

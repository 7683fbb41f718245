/*
 * Hashes bytes with MD5Data(), whose hexadecimal digits are copied from a local buffer into the
 * returned string.
 */
#include "hosts/native/Md5Digest.hpp"

#include <md5.h>

#include <array>

namespace rampiro::native {

std::string Md5Digest::md5(std::string_view bytes) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits.data());
}

} // namespace rampiro::native

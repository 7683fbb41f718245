#include "server/Names.hpp"

namespace rampiro::server {

std::string lowerCase(std::string_view text) {
    // In UTF-8, À to Þ follow this byte, and lie as far below their small letters as A to Z do.
    constexpr unsigned char ACCENTED = 0xC3;
    constexpr unsigned char FIRST_CAPITAL = 0x80;
    constexpr unsigned char LAST_CAPITAL = 0x9E;
    constexpr unsigned char TIMES_SIGN = 0x97;

    std::string lowered;
    unsigned char previous = 0;
    for (const unsigned char byte : text) {
        const bool capital = (byte >= 'A' && byte <= 'Z') || (previous == ACCENTED && byte >= FIRST_CAPITAL &&
                                                              byte <= LAST_CAPITAL && byte != TIMES_SIGN);
        lowered += static_cast<char>(capital ? byte + ('a' - 'A') : byte);
        previous = byte;
    }
    return lowered;
}

std::string nameKey(std::string_view name) {
    const std::size_t first = name.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return lowerCase(name.substr(first, name.find_last_not_of(' ') + 1 - first));
}

} // namespace rampiro::server

/*
 * Checks which addresses may be opened or loaded and how form fields are escaped.
 */
#include "platform/net/UrlLoader.hpp"
#include "support/HeadlessTest.hpp"

#include <gmock/gmock.h>

namespace rampiro {
namespace {

using Urls = HeadlessTest;

TEST_F(Urls, OnlyWebAndMailAddressesLeaveTheGame) {
    for (const char* url :
         {"file:///etc/passwd", "javascript:alert(1)", "-rf", "/bin/sh", " http://a", "http:a"}) {
        EXPECT_THROW(openUrl(url), SecurityError) << url;
    }
    EXPECT_NO_THROW(openUrl("HTTPS://rampiro.example/?t=a%20b"));
    EXPECT_NO_THROW(openUrl("mailto:a@rampiro.example"));
    EXPECT_THROW(UrlLoader().load({"ftp://rampiro.example/a"}), SecurityError);
}

TEST_F(Urls, AFormEscapesAllButPlainCharacters) {
    // Fields come out ordered by name, an empty value keeps its equals sign, and ë becomes its two
    // UTF-8 bytes. A space is written %20, not as a plus.
    EXPECT_EQ(encodeForm({{"nick", "Zoë &=+"}, {"a", ""}}), "a=&nick=Zo%C3%AB%20%26%3D%2B");
}

} // namespace
} // namespace rampiro

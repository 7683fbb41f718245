/*
 * Tests how request addresses are built, how the surroundings choose the values and cache busting,
 * and how query strings are taken apart. Transfers run against scripted replies of the headless
 * host, and events are handed over when its clock is advanced, even by zero. Base addresses and
 * the detected domain are kept by classes rather than by single requests, so they must be set
 * before the request that relies on them is built.
 */
#include "framework/net/DomainAnalyzer.hpp"
#include "framework/net/ExternalRequest.hpp"
#include "framework/net/QueryStringUtil.hpp"
#include "framework/net/getURL.hpp"
#include "support/HeadlessTest.hpp"
#include "support/ThrownText.hpp"

namespace rampiro {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using Request = HeadlessTest;

TEST_F(Request, BuildsItsAddressFromBaseUrlsAndUnescapedPairs) {
    EXPECT_EQ(ExternalRequest({"{cdn}a.php?x=1", {{"y", "b c"}}}).getUrl(), "{cdn}a.php?x=1&y=b c");
    ExternalRequest::addBaseUrl("base", "../../");
    // Once a base is added and this switch is on, "{cdn}" disappears from the address and the base
    // stands before "a.php". The request above came earlier and kept its mark.
    ExternalRequest::autoAddBaseUrl = true;
    EXPECT_EQ(ExternalRequest({"{cdn}a.php"}).getUrl(), "../../a.php");

    EXPECT_EQ(thrownBy([] { ExternalRequest({.url = ""}); }), "[ExternalRequest] url not specified");
    // The query "x" has no equals sign, so joining another pair to it is refused.
    EXPECT_EQ(thrownBy([] { ExternalRequest({"a.php?x", {{"y", "1"}}}); }), "[URLUtil] bad url");
    EXPECT_EQ(ExternalRequest::getExtension("http://a.b/c.d/e"), "");
    // The extension runs from the last dot to the end, query included. A dot in a folder name, as
    // in "c.d/e" above, does not count.
    EXPECT_EQ(ExternalRequest::getExtension("http://a.b/c.tar.gz?x=1"), "gz?x=1");
}

TEST(Environment, DecidesCacheBustingAndDomainValues) {
    struct Case {
        const char* playerType;
        const char* domain;
        const char* moduleUrl;
        // A regular expression, because the number that defeats the cache differs from run to run.
        const char* address;
        const char* value;
    };
    const Case cases[] = {
        {"StandAlone", "localhost", "file:///m", "a\\?x=1", "player"},
        {"PlugIn", "localhost", "file:///m", "a\\?x=1", "default"},
        {"PlugIn", "localhost", "http://localhost/m", "a\\?x=1&preventCaching=[0-9]{1,5}", "default"},
        {"PlugIn", "game.example", "https://game.example/m", "a\\?x=1&preventCaching=[0-9]{1,5}", "web"},
    };
    // Must stay ahead of the loop: detect() has not run yet in this test, and there is no value to
    // choose.
    EXPECT_EQ(DomainAnalyzer::getBasedOnDomain(1, 2), std::nullopt);
    for (const auto& [playerType, domain, moduleUrl, address, value] : cases) {
        // The facts are fixed when a host is made, so each case needs its own. That is also why
        // this test does without the fixture, which brings a host along.
        const headless::HeadlessHost host({.facts = {.playerType = playerType, .domain = domain}});
        DomainAnalyzer::detect({moduleUrl});
        EXPECT_THAT(ExternalRequest({.url = "a?x=1", .preventCaching = true}).urlRequest().url,
                    MatchesRegex(address));
        EXPECT_EQ(DomainAnalyzer::getBasedOnDomain<std::string>("player", "default", "web"), value);
    }
}

TEST_F(Request, ItsHandlerHearsOneTransferAndARefusedStartIsAnError) {
    std::vector<std::string> heard;
    const Listener note = [&](const Event& event) { heard.push_back(event.type()); };
    host.http().reply("a.php", "fine");
    ExternalRequest request({.url = "http://host/a.php", .eventHandler = note, .send = true});
    host.advance(0);
    // Sending again after the transfer has ended adds no event: only one INIT, PROGRESS and
    // COMPLETE are heard.
    request.send();
    host.advance(0);
    // The clock is not advanced after this, so the ERROR has to arrive while the request is being
    // constructed.
    const ExternalRequest refused({.url = "file:///etc/passwd", .eventHandler = note, .send = true});

    EXPECT_EQ(request.reply(), "fine");
    EXPECT_THAT(heard, ElementsAre(ExternalRequest::INIT, ExternalRequest::PROGRESS,
                                   ExternalRequest::COMPLETE, ExternalRequest::ERROR));
}

TEST_F(Request, AnAddressThatCannotBeOpenedIsOnlyTraced) {
    getURL("javascript:alert(1)", "_blank");
    EXPECT_THAT(host.system().traces, ElementsAre(testing::StartsWith("[getURL] ")));
    EXPECT_TRUE(host.system().opened.empty());
}

TEST(QueryStrings, AreReadAndTrimmed) {
    using Table = std::map<std::string, std::string>;
    // Reading starts after the last question mark, so "p?q" is dropped. "b" has no equals sign and
    // "c=1=2" has two; both end up with an empty value.
    EXPECT_EQ(QueryStringUtil::parseQueryString("p?q?a=1&b&c=1=2"),
              (Table{{"a", "1"}, {"b", ""}, {"c", ""}}));
    // Without a question mark there is no query at all, which differs from an empty table.
    EXPECT_EQ(QueryStringUtil::parseQueryString("a=1"), std::nullopt);
    EXPECT_EQ(QueryStringUtil::removeQueryStringVar("a=1&b=2&c=3", "b", "2"), "a=1&c=3");
    // The first pair takes the ampersand after it along, the middle one above leaves just one
    // between its neighbours.
    EXPECT_EQ(QueryStringUtil::removeQueryStringVar("a=1&b=2", "a", "1"), "b=2");
}

} // namespace
} // namespace rampiro

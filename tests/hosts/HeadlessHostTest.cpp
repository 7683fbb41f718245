/*
 * Tests the headless host that other tests build on: its clock, its scripted network, its access
 * to files, and the XML parser. Time moves only when the test advances it, and replies reach the
 * loader during such a step. A test therefore has to advance the clock, if only by zero, between
 * starting a request and reading its result.
 */
#include "platform/net/UrlLoader.hpp"
#include "support/HeadlessTest.hpp"

namespace rampiro {
namespace {

class HeadlessHostTest : public HeadlessTest {
protected:
    void load(const UrlRequest& request, HttpRequest::Purpose purpose = HttpRequest::Purpose::Service) {
        loader.load(request, purpose);
        host.advance(0);
    }

    UrlLoader loader;
};

TEST_F(HeadlessHostTest, TheClockStepsFromDeadlineToDeadline) {
    double calledAt = 0;
    host.runtime().scheduler().schedule(123, [&] { calledAt = host.runtime().now(); });
    // One millisecond short of the deadline, so this must give up with the clock at 122. The next
    // call then stops at 123 exactly, not at the following frame.
    EXPECT_FALSE(host.runUntil([&] { return calledAt > 0; }, 122));
    EXPECT_TRUE(host.runUntil([&] { return calledAt > 0; }));
    EXPECT_EQ(calledAt, 123);

    // Ends at 60,001, one millisecond past the minute, so the last frame is counted even if
    // rounding puts it slightly after 60,000.
    host.advance(60'001 - 123);
    EXPECT_EQ(host.runtime().frameCount(), 60 * Runtime::FRAME_RATE);
    host.runFrames(Runtime::FRAME_RATE);
    EXPECT_NEAR(host.runtime().now(), 61'000, 1e-6);
}

TEST_F(HeadlessHostTest, RequestsAreAnsweredHeldOrFailed) {
    host.http().reply("/now", "at once");
    host.http().hold("/later");
    // Spaces, accents and the signs that have a meaning in form encoding must arrive unchanged,
    // and so must an empty field.
    const FormVariables fields{{"nick", "Zoë & 100% +=?"}, {"empty", ""}};

    load({"http://server.example/now", fields});
    EXPECT_EQ(loader.data(), "at once");
    EXPECT_EQ(host.http().last().fields, fields);

    load({"http://server.example/later"});
    // Time alone does not answer a held request. The reply given next also waits for a step of the
    // clock, and until then the loader shows no data, not even that of the load before.
    host.advance(1000);
    host.http().last("/later").reply("at last");
    EXPECT_EQ(loader.data(), "");
    host.advance(0);
    EXPECT_EQ(loader.data(), "at last");

    load({"http://server.example/unscripted"});
    EXPECT_EQ(loader.failure(), "there is no network");
}

TEST_F(HeadlessHostTest, RelativeAddressesReachOnlyTheGamesOwnFiles) {
    // The query is no part of the file's name, so the file is found in spite of it.
    load({"assets/modules/mainLoader.rmod?preventCaching=1"}, HttpRequest::Purpose::Module);
    EXPECT_EQ(Module(loader.data()).rootName(), "MainLoader");

    // Ways out of the folder, directly, by a detour or by an absolute path; the last is a folder
    // instead of a file.
    for (const char* outside :
         {"../CMakeCache.txt", "assets/../../CMakeCache.txt", "/etc/hostname", "assets"}) {
        load({outside}, HttpRequest::Purpose::Picture);
        EXPECT_NE(loader.failure(), "") << outside;
    }
}

TEST_F(HeadlessHostTest, XmlIsOneRootThatIsNotTooDeep) {
    // The declaration, the comment and the blanks between elements vanish, and the CDATA section
    // turns into ordinary escaped text.
    EXPECT_EQ(
        Xml::parse("<?xml version='1.0'?>\n<a b='&lt;'> <!-- c --> <d>e &amp; <![CDATA[<f>]]></d></a>\n")
            .toString(),
        "<a b=\"&lt;\"><d>e &amp; &lt;f&gt;</d></a>");

    std::string deep;
    // Runs MAX_DEPTH + 1 times, so the nesting is just one level too deep.
    for (int depth = 0; depth <= Xml::MAX_DEPTH; ++depth) {
        deep = "<a>" + deep + "</a>";
    }
    for (const std::string& broken : {deep, {}, {"text"}, {"<a>"}, {"<a/><a/>"}, {"<a/>b"}, {"<a></b>"}}) {
        EXPECT_THROW(Xml::parse(broken), XmlError) << broken;
    }
}

} // namespace
} // namespace rampiro

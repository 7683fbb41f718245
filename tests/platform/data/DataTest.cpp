/*
 * Checks how stored and received data are read: local stores over the host's storage, JSON and
 * XML. A store is loaded when it is made and saved, if changed, when it goes, so the tests use
 * temporaries to force a round trip. Bad input must end in an empty value or an exception, and
 * very deep nesting counts as bad.
 */
#include "platform/core/Runtime.hpp"
#include "platform/data/LocalStore.hpp"
#include "support/HeadlessTest.hpp"

#include <gmock/gmock.h>

namespace rampiro {
namespace {

using Data = HeadlessTest;

TEST_F(Data, AStoreIsWrittenOnlyWhenChangedAndKeepsLargeNumbersExactly) {
    Storage& storage = Runtime::current().host().storage;
    // Looking at the data changes nothing, so nothing may be written when the temporary ends.
    LocalStore("scores").data();
    EXPECT_FALSE(storage.read("scores"));

    // 2^53 - 1 is the top of the range in which a double holds each whole number exactly.
    constexpr std::int64_t LARGE = (std::int64_t{1} << 53) - 1;
    LocalStore("scores").data()["id"] = LARGE;
    EXPECT_EQ(asInt64(LocalStore("scores").data()["id"]), LARGE);
}

TEST_F(Data, AnUnreadableStoreStartsEmptyAndIsSetAside) {
    Storage& storage = Runtime::current().host().storage;
    // A cut text, valid JSON that is not an object, and nesting deep enough to exhaust the stack
    // of a careless recursive parser.
    for (const std::string& text :
         {std::string("{\"cut"), std::string("[1]"), "{\"a\":" + std::string(100000, '[')}) {
        storage.write("scores", text);
        EXPECT_EQ(LocalStore("scores").data(), Json::object());
        EXPECT_FALSE(storage.read("scores"));
    }
}

TEST_F(Data, JsonFromOutsideIsReadWithoutTrust) {
    const Json reply = *parseJson(R"({"a": "12.9", "b": 1e30, "c": [1], "d": 4294967296})");
    // A number inside a text is accepted, and its fraction is dropped.
    EXPECT_EQ(asInt(member(reply, "a")), 12);
    EXPECT_EQ(asText(member(reply, "d")), "4294967296");
    for (const char* name : {"b", "c", "d", "missing"}) {
        EXPECT_FALSE(asInt(member(reply, name))) << name;
    }
    // Asking an array for a named member gives null and does not throw, so lookups can be chained.
    EXPECT_TRUE(member(member(reply, "c"), "x").is_null());
    EXPECT_FALSE(parseJson(std::string(5000, '[') + std::string(5000, ']')));
}

TEST_F(Data, XmlGivesChildrenDescendantsAndTextsAndRefusesTheRest) {
    const Xml xml = Xml::parse("<a k='1'><b>x &amp; y</b><c><b>deep</b></c><b/></a>");
    EXPECT_EQ(xml.children("b").size(), 2U);
    // Descendants come in document order: the first b, then the one inside c, then the empty one.
    // Children leave out the one inside c.
    EXPECT_EQ(xml.descendants("b").at(1)->text(), "deep");
    EXPECT_EQ(xml.childText("b"), "x & y");
    EXPECT_EQ(xml.toString(), "<a k=\"1\"><b>x &amp; y</b><c><b>deep</b></c><b/></a>");

    std::string deep = "<a/>";
    // Well formed, but nested 101 levels deep, which the parser refuses.
    for (int level = 0; level < 100; ++level) {
        deep = "<a>" + deep + "</a>";
    }
    for (const std::string& broken :
         {std::string("<a><b></a>"), std::string("<a/><b/>"), std::string(), deep}) {
        EXPECT_THROW(Xml::parse(broken), XmlError) << broken;
    }
    EXPECT_EQ(Runtime::current().host().digest.md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace
} // namespace rampiro

/*
 * Connects two channels through links in memory and checks what each side hears of the other's
 * requests, updates, shared starts and departure. Messages travel only while a test advances the
 * host's clock, so delays are exact and both sides' notices can be compared on one time scale. The
 * fixture sets up the connection and spends the first 100 on it, hence times in the tests count
 * from 100. Some tests send raw text over a link, past the channel, to play a partner that breaks
 * the rules.
 */
#include "platform/channel/PeerChannel.hpp"

#include "hosts/headless/MemoryLink.hpp"
#include "support/HeadlessTest.hpp"

namespace rampiro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Channels : public HeadlessTest {
protected:
    // The channel is declared after the link it is attached to, so it is destroyed first.
    struct Client {
        headless::MemoryLink link;
        PeerChannel channel;
    };

    Channels() {
        inviter.link.invite(invited.link);
        for (Client* client : {&inviter, &invited}) {
            client->channel.attach(client->link);
            client->channel.init();
        }
        host.advance(100);
    }

    /// From now on, when each notice of that type came and what its value "v" was.
    const std::vector<std::pair<double, std::string>>& notices(Client& client, std::string_view type) {
        auto& heard = _heard.emplace_back();
        client.channel.addEventListener(type, [&](const ChannelEvent& event) {
            heard.emplace_back(host.runtime().now(), event.value("v"));
        });
        return heard;
    }

    Client inviter;
    Client invited;

private:
    // A deque, because callers and listeners hold references to its elements: adding at the end of
    // a deque leaves those valid, while a growing vector would move them.
    std::deque<std::vector<std::pair<double, std::string>>> _heard;
};

TEST_F(Channels, ARequestIsAnsweredAtOnceOrLaterAndOnlyOnce) {
    const auto& answers = notices(inviter, ChannelEvent::REQUEST_ACCOMPLISHED);
    invited.channel.addEventListener(ChannelEvent::REQUEST_RECEIVED, [](ChannelEvent& event) {
        if (event.name == "quick") {
            // Filling the data inside the listener answers the request at once. A request left
            // without data, like "slow", stays pending until answerRequest.
            event.data["v"] = "at once";
        }
    });

    inviter.channel.request("quick");
    inviter.channel.request("slow");
    host.advance(100);
    EXPECT_TRUE(invited.channel.isRequestPending("slow"));
    invited.channel.answerRequest("slow", {{"v", "later"}});
    invited.channel.answerRequest("slow", {{"v", "again"}});
    // This goes straight over the link, so it is the inviter's channel that has to ignore an
    // answer to a request no longer open.
    invited.link.send(R"({"kind": "answer", "name": "slow", "data": {"v": "unasked"}})");
    host.advance(100);

    EXPECT_THAT(answers, ElementsAre(Pair(testing::_, "at once"), Pair(testing::_, "later")));
}

TEST_F(Channels, ACountedSeriesRunsOutAndAnEndlessOneIsInvalidated) {
    const auto& updates = notices(invited, ChannelEvent::UPDATE_RECEIVED);
    const auto& stops = notices(inviter, ChannelEvent::UPDATES_STOPPED);
    inviter.channel.addEventListener(ChannelEvent::WILL_BE_UPDATED,
                                     [](ChannelEvent& event) { event.data["v"] = event.name; });

    // The first update comes after one interval: "counted" sends at 150 and 200 and then stops. A
    // count of 0 means no end, so "endless" sends at 500 and 900 and is invalidated at 1100,
    // before its next turn at 1300.
    inviter.channel.startUpdates("counted", 50, 2);
    inviter.channel.startUpdates("endless", 400, 0);
    host.advance(1000);
    inviter.channel.invalidateUpdates("endless");
    host.advance(1000);

    EXPECT_THAT(updates, ElementsAre(Pair(testing::_, "counted"), Pair(testing::_, "counted"),
                                     Pair(testing::_, "endless"), Pair(testing::_, "endless")));
    // Only the counted series reports a stop, at 100 + 2 * 50 = 200. Invalidating the other one
    // gives no such notice.
    EXPECT_THAT(stops, ElementsAre(Pair(200, "")));
}

TEST_F(Channels, ASynchronizedEventStartsTogetherHoweverSlowAndUnevenTheLine) {
    const auto& here = notices(inviter, ChannelEvent::SYNCHRONIZED_EVENT_STARTED);
    const auto& there = notices(invited, ChannelEvent::SYNCHRONIZED_EVENT_STARTED);

    // Every message but those of the third round trip is held up on its way out.
    int trips = 0;
    inviter.link.latency = 400;
    invited.link.latency = 120;
    // With 400 out and 120 back, half of the round trip is 260, which misses the true way out by
    // 140. After the second acknowledgement the way out takes 120 too, so only the third trip
    // gives a correct half, and the result below needs that one.
    inviter.channel.addEventListener(ChannelEvent::ACKNOWLEDGED,
                                     [&] { inviter.link.latency = ++trips == 2 ? 120 : 400; });
    inviter.channel.startSynchronizedEvent("go", 5000);
    host.advance(6000);

    ASSERT_THAT(here, ElementsAre(Pair(5100, "")));
    ASSERT_EQ(there.size(), 1U);
    // Both lists use the same host clock, so this is the real distance between the two starts.
    EXPECT_NEAR(there.front().first, 5100, 4);
}

TEST_F(Channels, WhatIsNotAMessageIsIgnored) {
    const auto& data = notices(invited, ChannelEvent::DATA_RECEIVED);
    const auto& starts = notices(invited, ChannelEvent::SYNCHRONIZED_EVENT_STARTED);
    // Only the last text is a valid message. Its number 7 is heard as the text "7", and the nested
    // object beside it does no harm.
    for (const char* text : {"", "[]", "{", R"({"kind": "data"})", R"({"kind": 3, "data": {}})",
                             R"({"kind": "data", "data": [1]})", R"({"kind": "pong", "data": {}})",
                             R"({"kind": "start", "data": {"moment": "NaN"}})",
                             R"({"kind": "start", "data": {"moment": 1e300}})",
                             R"({"kind": "data", "data": {"v": 7, "w": {}}})"}) {
        inviter.link.send(text);
    }
    // Long enough for a start with a senseless moment to show itself, if one had been accepted.
    host.advance(100'000);
    EXPECT_THAT(data, ElementsAre(Pair(testing::_, "7")));
    EXPECT_THAT(starts, IsEmpty());
}

TEST_F(Channels, OnceTheOtherHasLeftNothingIsPendingAndNothingIsSent) {
    const auto& closings = notices(invited, ChannelEvent::REMOTE_APP_CLOSED);
    const auto& unsent = notices(invited, ChannelEvent::DATA_NOT_SENT);
    // The request is still on its way when the link is hung up, so it must not be left pending on
    // the other side.
    inviter.channel.request("race");
    inviter.link.hangUp();
    host.advance(100);
    invited.channel.sendData({{"v", "hello"}});

    EXPECT_EQ(closings.size(), 1U);
    EXPECT_EQ(invited.channel.connectionType(), PeerChannel::ConnectionType::Disconnected);
    EXPECT_FALSE(invited.channel.isRequestPending("race"));
    // The clock is not advanced after sendData, so the notice has to come from within that call,
    // with the unsent data in it.
    EXPECT_THAT(unsent, ElementsAre(Pair(testing::_, "hello")));
}

} // namespace
} // namespace rampiro

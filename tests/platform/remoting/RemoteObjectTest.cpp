/*
 * Checks calls on remote objects from the caller down to the HTTP requests, with the test playing
 * the server. The first call makes the channel send a ping, and calls wait until its answer brings
 * the client id, so request 0 is the ping and calls follow from 1. The helper request waits for a
 * request by index and decodes it, answer replies to it, and each result or fault ends up as a
 * text in outcomes. Leaving a ping unanswered holds its calls back.
 */
#include "platform/remoting/RemoteObject.h"
#include "platform/records/Record.h"
#include "platform/remoting/RemotingChannel.h"
#include "support/Fixture.h"
#include "support/FloodServer.h"
#include "support/HttpPeer.h"
#include "support/ResidentGrowth.h"
#include "support/UntrustedServer.h"

namespace vz::test {
namespace {

using remoting::Answer;
using remoting::Request;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class RemoteObjectTest : public Fixture {
protected:
    void call(RemoteObject& object, const QString& operation, std::vector<Value> arguments = {})
    {
        object.call(operation, std::move(arguments),
                    {&receiver, [this](const Value& result) { outcomes << result.to<QString>(); }},
                    {&receiver, [this](const Fault& fault) { outcomes << "fault: "_L1 + fault.text; }});
    }

    Request request(size_t index)
    {
        EXPECT_TRUE(peer.waitForRequests(index + 1));
        return remoting::decodeRequest(peer.requests.at(index).body, {}).value();
    }

    /// Answers a ping with an id, and a call with the name of its operation.
    void answer(size_t index, std::optional<Fault> fault = {})
    {
        Answer reply = Answer::to(request(index));
        reply.dsId = u"client"_s;
        // Echoing the operation lets outcomes tell which call was answered, as long as the test
        // gives its calls different names.
        reply.result = request(index).operation;
        reply.fault = std::move(fault);
        peer.requests[index].answer(remoting::encodeAnswer(reply, {})->join());
    }

    bool waitForOutcomes(int count)
    {
        // Extra outcomes also satisfy this, so tests compare the whole list afterwards.
        return waitFor([&] { return outcomes.size() >= count; });
    }

    HttpPeer peer;
    // Needs peer's address, so it must be declared after peer. A RemoteObject names no channel; a
    // channel that a test makes later takes over its calls.
    RemotingChannel channel{peer.url(u"base/"_s), {}};
    RemoteObject service{u"svc"_s};
    QStringList outcomes;
};

TEST_F(RemoteObjectTest, CallsShareOnePingAndCarryItsIdAndTheArgumentsAsTheyWere)
{
    const auto post = Object::create({{u"subject"_s, u"Leak"_s}});
    RemoteObject other(u"svc"_s);
    call(service, u"save"_s, {post});
    call(other, u"save"_s, {post});
    // The ping is still unanswered, so neither call has been sent. The request must nevertheless
    // carry Leak, the subject at the time of the call.
    post->set(u"subject"_s, u"changed"_s);

    EXPECT_EQ(request(0).kind, Request::Ping);
    EXPECT_EQ(peer.requests[0].target, "/base/messagebroker/amf");
    EXPECT_EQ(peer.requests[0].headers["content-type"], "application/x-amf");
    // The ping comes first, since the calls wait for it; the two calls are then answered in
    // reverse order.
    for (const size_t index : {0, 2, 1})
        answer(index);
    ASSERT_TRUE(waitForOutcomes(2));
    call(service, u"load"_s);

    EXPECT_THAT(outcomes, ElementsAre(u"save"_s, u"save"_s));
    EXPECT_EQ(request(1).destination, u"svc"_s);
    EXPECT_EQ(request(1).arguments.at(0)[u"subject"], Value(u"Leak"_s));
    EXPECT_EQ(request(3).operation, u"load"_s);
    EXPECT_EQ(request(3).dsId, u"client"_s);
}

TEST_F(RemoteObjectTest, EachFailureIsOneFaultWithItsTextAndTheCallIsNotRepeated)
{
    // An answer without end stops far past the largest answer, so that a client without a bound cannot take all memory.
    const QByteArray megabyte(1 << 20, 'x');
    constexpr qint64 endlessness = 8 * HttpClient::largestAnswer;
    // Each entry makes the request at the given index fail and names the text that the caller's
    // fault must carry.
    const std::pair<std::function<void(size_t)>, QString> cases[] = {
        {[&](size_t index) { answer(index, Fault{.text = u"User Not Found"_s}); }, u"User Not Found"_s},
        {[&](size_t index) { peer.requests[index].hangUp(); }, u"send failed"_s},
        {[&](size_t index) { peer.requests[index].answer("<html>"); }, u"error"_s},
        {[&](size_t index) { peer.requests[index].answer({}, 307, "Location: /elsewhere\r\n"); }, u"error"_s},
        {[&](size_t) { clock.advance(2 * RemotingChannel::callTimeout); }, u"request timed out"_s},
        {[&](size_t index) {
             peer.requests[index].stream("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
                                         "100000\r\n" + megabyte + "\r\n", endlessness);
         },
         u"error"_s},
        {[&](size_t index) {
             peer.requests[index].stream("HTTP/1.1 200 OK\r\nContent-Length: 1000000000000\r\n\r\n", megabyte,
                                         endlessness);
         },
         u"error"_s},
    };
    size_t sent = 0;
    for (const auto& [fail, text] : cases) {
        outcomes.clear();
        call(service, u"save"_s);
        // A new ping is expected after each of these failures, so every round takes two requests.
        // Seven rounds make 14, and a repeated call would raise that number.
        ASSERT_EQ(request(sent).kind, Request::Ping);
        answer(sent++);
        ASSERT_EQ(request(sent).operation, u"save"_s);
        fail(sent++);

        ASSERT_TRUE(waitForOutcomes(1));
        EXPECT_THAT(outcomes, ElementsAre(QString("fault: "_L1 + text)));
    }
    EXPECT_EQ(peer.requests.size(), sent);
}

TEST_F(RemoteObjectTest, AServerWhoseCertificateFailsIsNamedAsSuch)
{
    const UntrustedServer untrusted;
    // Made after the fixture's channel, so the call of service goes here and not to the peer.
    const RemotingChannel untrustedChannel(untrusted.url(), {});

    call(service, u"save"_s);

    ASSERT_TRUE(waitForOutcomes(1));
    EXPECT_THAT(outcomes, ElementsAre(u"fault: certificate not verified"_s));
}

TEST_F(RemoteObjectTest, AFailedPingFailsTheWaitingCallsButNotOneThatTheirHandlerMakes)
{
    // Both calls wait for request 0, and its failure ends them. The retry is made while they are
    // being failed and must not be failed along with them: it gets a ping of its own, request 1,
    // and goes out as request 2.
    service.call(u"first"_s, {}, {}, {&receiver, [&](const Fault&) { call(service, u"retry"_s); }});
    call(service, u"second"_s);
    ASSERT_TRUE(peer.waitForRequests(1));
    peer.requests[0].hangUp();
    answer(1);
    answer(2);

    ASSERT_TRUE(waitForOutcomes(2));
    // The first call's handler records nothing itself, so the single fault here is that of the
    // second.
    EXPECT_THAT(outcomes, ElementsAre(u"fault: send failed"_s, u"retry"_s));
}

TEST_F(RemoteObjectTest, CancellingEndsOnlyThatObjectsCallsOfThatName)
{
    RemoteObject other(u"svc"_s);
    auto leaving = std::make_unique<RemoteObject>(u"svc"_s);
    call(service, u"unsent"_s);
    call(service, u"load"_s);
    call(service, u"save"_s);
    call(other, u"load"_s);
    call(*leaving, u"left"_s);
    // Cancelled while still waiting for the ping, so it is not sent at all: the ping and the four
    // other calls make five requests.
    service.cancel(u"unsent");
    answer(0);
    ASSERT_TRUE(peer.waitForRequests(5));

    service.cancel(u"load");
    leaving.reset();
    // The cancelled calls and those of the destroyed object are answered too, and these late
    // answers must reach nobody.
    for (const size_t index : {1, 2, 3, 4})
        answer(index);

    ASSERT_TRUE(waitForOutcomes(2));
    // A time-out left behind by an ended call would now add a fault to the outcomes.
    clock.advance(2 * RemotingChannel::callTimeout);
    EXPECT_THAT(outcomes, UnorderedElementsAre(u"save"_s, u"load"_s));
    EXPECT_EQ(peer.requests.size(), 5);
}

TEST_F(RemoteObjectTest, TheEndOfASessionDropsItsCallsAndItsId)
{
    call(service, u"old"_s);
    answer(0);
    ASSERT_TRUE(peer.waitForRequests(2));

    channel.endSession();
    // This answer comes after the session has ended, so its result must not appear.
    answer(1);
    call(service, u"new"_s);
    EXPECT_EQ(request(2).kind, Request::Ping);
    // The new ping must not carry the id that the old session was given.
    EXPECT_TRUE(request(2).dsId.isNull());
    answer(2);
    answer(3);

    ASSERT_TRUE(waitForOutcomes(1));
    EXPECT_THAT(outcomes, ElementsAre(u"new"_s));
}

/// Answers a ping as the server does, and floods every call.
QByteArray answerToPing(const QByteArray& body)
{
    const auto request = remoting::decodeRequest(body, {});
    // An empty result makes the server flood the connection, so a request that cannot be decoded
    // is flooded as well.
    if (!request || request->kind != Request::Ping)
        return {};
    Answer reply = Answer::to(*request);
    reply.dsId = u"client"_s;
    const QByteArray content = remoting::encodeAnswer(reply, {})->join();
    return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(content.size()) + "\r\n\r\n" + content;
}

// As HttpClientTest.AnEndlessAnswerNeverTakesMoreThanItsBoundHoweverItsRequestEnds, through every way that a call ends.
TEST_F(RemoteObjectTest, AnEndlessAnswerToACallNeverTakesMoreThanItsBoundHoweverTheCallEnds)
{
    constexpr qint64 bound = 16 << 20;
    constexpr qint64 margin = 16 << 20;
    http.holdAnswersTo(bound);
    const FloodServer flood(16 * bound, &answerToPing);
    RemotingChannel flooded(flood.url(), {});
    auto caller = std::make_unique<RemoteObject>(u"svc"_s);
    // Each way of ending comes with the outcomes expected. Only the bound itself gives a fault; a
    // call that was cancelled, or whose caller or session has gone, stays silent. The third entry
    // leaves a fresh caller for the following rounds.
    const std::tuple<const char*, std::function<void()>, QStringList> endings[] = {
        {"at the bound", [] {}, {u"fault: error"_s}},
        {"cancelled", [&] { caller->cancel(u"save"); }, {}},
        {"with its caller", [&] { caller = std::make_unique<RemoteObject>(u"svc"_s); }, {}},
        {"with the session", [&] { flooded.endSession(); }, {}},
    };
    for (const auto& [name, end, heard] : endings) {
        for (int round = 0; round < 20; ++round) {
            SCOPED_TRACE(testing::Message() << name << ", round " << round);
            outcomes.clear();
            const ResidentGrowth memory;
            const qint64 sentBefore = flood.bytesSent();
            call(*caller, u"save"_s);
            ASSERT_TRUE(waitFor([&] { return flood.bytesSent() - sentBefore > bound / 2; }))
                << "the bound is not reached";
            end();
            // No handle is at hand here, so the client's own count shows that the call has ended.
            ASSERT_TRUE(waitFor([&] { return http.runningCount() == 0 && flood.openCount() == 0; }));

            EXPECT_LE(memory.peak(), bound + margin);
            EXPECT_EQ(outcomes, heard);
        }
    }
}

} // namespace
} // namespace vz::test

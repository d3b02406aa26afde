/*
 * Arranges failures on the dev server and checks what the caller notices and whether the server
 * still acted. Password resets serve as the probe, because each one that runs adds an entry to the
 * world that can be counted. Delays and holds need calls that do not block the test, so these are
 * started in the background and their answers counted. The last test writes raw bytes to a socket
 * to see how broken requests are turned down.
 */
#include "ServerTest.h"

#include <QTcpSocket>

namespace vz::test {
namespace {

using dev::Mishap;
using testing::ElementsAre;

const QString operation = u"forgotPassword"_s;

class Mishaps : public ServerTest {
protected:
    Outcome resetPassword() { return call(destinations::login, operation, {demo::field.userName}); }
    qsizetype timesActed() { return server.world().passwordResets.size(); }

    // Returns without waiting for the answer, so a test can have several calls open at once and
    // release them or move the clock meanwhile.
    void startReset()
    {
        service.call(operation, {demo::field.userName}, {&receiver, [this](const Value&) { ++answerCount; }});
    }

    RemoteObject service{destinations::login};
    int answerCount = 0;
};

TEST_F(Mishaps, AFailureStrikesBeforeOrAfterTheServerActs)
{
    const std::pair<Mishap::Kind, QString> faults[]{{Mishap::Drop, Fault::sendFailed},
                                                    {Mishap::Fault, u"Out of order"_s},
                                                    {Mishap::HttpError, Fault::badAnswer},
                                                    {Mishap::Garble, Fault::badAnswer}};
    for (const auto& [kind, fault] : faults) {
        // The caller gets the same fault either way and cannot tell whether the reset took place;
        // the server's own count shows the difference.
        for (const bool afterActing : {false, true}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", after acting: " << afterActing);
            // Each round counts from zero, or resets from earlier rounds would add up.
            server.world().passwordResets.clear();
            server.arrange(operation, {.kind = kind, .afterActing = afterActing, .faultText = u"Out of order"_s});
            EXPECT_EQ(resetPassword().fault, fault);
            EXPECT_EQ(timesActed(), afterActing ? 1 : 0);
        }
    }
}

TEST_F(Mishaps, StrikeOnlyTheChosenRequests)
{
    server.arrange(u"loginUser"_s, {.kind = Mishap::Drop, .times = Mishap::always});
    // One request passes, the next two get the substitute and the fourth is normal again. The drop
    // arranged for loginUser must not touch any of them.
    server.arrange(operation, {.kind = Mishap::Substitute, .skip = 1, .times = 2, .result = u"other"_s});
    QStringList results;
    for (int count = 0; count < 4; ++count)
        results.append(resetPassword().result.to<QString>());
    EXPECT_THAT(results, ElementsAre("success", "other", "other", "success"));
    EXPECT_THAT(server.requests(operation).last().arguments, ElementsAre(demo::field.userName));
}

TEST_F(Mishaps, AHeldCallGoesOnWhenReleased)
{
    server.arrange(operation, {.kind = Mishap::Hold});
    // Each arrangement catches one of the two requests. One is held before the reset and one after
    // it, so a single reset has run while both calls wait, and the second runs on release.
    server.arrange(operation, {.kind = Mishap::Hold, .afterActing = true});
    startReset();
    startReset();
    ASSERT_TRUE(server.waitForHeld(2));
    EXPECT_EQ(timesActed(), 1);
    EXPECT_EQ(answerCount, 0);
    EXPECT_EQ(server.unansweredCount(), 2);

    server.release();
    ASSERT_TRUE(waitFor([&] { return answerCount == 2; }));
    EXPECT_EQ(timesActed(), 2);
    EXPECT_EQ(server.unansweredCount(), 0);
}

TEST_F(Mishaps, ADelayFollowsTheClock)
{
    server.arrange({}, {.kind = Mishap::Delay, .delay = 50ms});
    startReset();
    // The request must have arrived before the clock moves, or its delay would start from a later
    // time and 50 ms would not be enough.
    ASSERT_TRUE(server.waitForRequests(operation));
    clock.advance(49ms);
    EXPECT_EQ(timesActed(), 0);
    clock.advance(1ms);
    EXPECT_TRUE(waitFor([&] { return answerCount == 1; }));
}

TEST_F(Mishaps, AStoppedServerComesBackOnItsPortWithItsState)
{
    resetPassword();
    server.stop();
    EXPECT_EQ(resetPassword().fault, Fault::sendFailed);
    ASSERT_TRUE(server.start());
    EXPECT_EQ(resetPassword().result, u"success"_s);
    // The reset before the stop still counts, the one sent to the stopped server does not, and the
    // one after the restart makes two.
    EXPECT_EQ(timesActed(), 2);
}

TEST_F(Mishaps, WhatIsNoProperRequestIsRefused)
{
    // From the top: no request line, a negative length, a length beyond what is accepted, an
    // unknown path, a body that is not AMF, and a multipart body that ends after its opening
    // boundary.
    const std::pair<QByteArray, QByteArray> cases[]{
        {"hello\r\n\r\n", "400"},
        {"POST /push/poll HTTP/1.1\r\nContent-Length: -1\r\n\r\n", "411"},
        {"POST /push/poll HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", "413"},
        {"GET /elsewhere HTTP/1.1\r\n\r\n", "404"},
        {"POST /messagebroker/amf HTTP/1.1\r\nContent-Type: application/x-amf\r\nContent-Length: 2\r\n\r\nno", "400"},
        {"POST /push/poll HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=b\r\nContent-Length: "
         "5\r\n\r\n--b\r\n",
         "400"},
    };
    for (const auto& [request, status] : cases) {
        QTcpSocket socket;
        socket.connectToHost(server.url().host(), quint16(server.url().port()));
        socket.write(request);
        // Waits for a complete first line, whose second word is the status code, as in "HTTP/1.1
        // 404".
        ASSERT_TRUE(waitFor([&] { return socket.canReadLine(); }));
        EXPECT_EQ(socket.readLine().split(' ').value(1), status) << request.constData();
    }
    // Six requests are refused, but only three of them are recorded as rejections.
    EXPECT_EQ(server.takeRejections().size(), 3);
}

} // namespace
} // namespace vz::test

/*
 * Drives the HTTP client against servers on this machine and checks what its callers hear. A test
 * first scripts the peer through peer.onRequest or answerWith, then sends; the callback appends to
 * responses, and post waits for the call to end and takes the answer out of that list. Tests that
 * need a call still under way use start and hold its handle. Time-outs and the age of connections
 * follow the fixture's clock, which tests advance by hand, while bytes travel in real time, so a
 * test must let them arrive before it moves the clock.
 */
#include "platform/http/HttpClient.h"

#include "platform/http/Form.h"
#include "support/Fixture.h"
#include "support/FloodServer.h"
#include "support/HttpPeer.h"
#include "support/ResidentGrowth.h"
#include "support/UntrustedServer.h"

#include <QEventLoop>
#include <QTcpServer>
#include <QTimer>

namespace vz::test {
namespace {

using Request = HttpPeer::Request;

class HttpClientTest : public Fixture {
protected:
    HttpRequest order() const
    {
        return {.url = peer.url(), .contentType = "text/plain", .body = {"new ", "", "order"}};
    }

    HttpCall start(const HttpRequest& request)
    {
        // The caller must keep the returned handle: a call whose handle is destroyed or
        // overwritten is aborted and reports nothing.
        return http.post(request, {&receiver, [this](const HttpResponse& response) { responses.append(response); }});
    }

    HttpResponse post(const HttpRequest& request)
    {
        // Waiting for the call rather than for a response lets a call that ends silently fail the
        // count below. value(0) then gives a default response, so the test does not read past the
        // end of the list.
        const HttpCall call = start(request);
        EXPECT_TRUE(responses.isEmpty()) << "called back at once";
        EXPECT_TRUE(waitFor([&] { return !call.isRunning(); }));
        EXPECT_EQ(responses.size(), 1);
        return std::exchange(responses, {}).value(0);
    }

    void answerWith(const QByteArray& body, int status = 200, const QByteArray& headers = {})
    {
        // Captures by copy, since the handler outlives the arguments and answers each request
        // until another handler is set.
        peer.onRequest = [=](const Request& request) { request.answer(body, status, headers); };
    }

    /// Long enough for a few bytes to cross the loopback and reach the client's thread and then this one.
    static void letTheNetworkCatchUp()
    {
        QEventLoop loop;
        QTimer::singleShot(20ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

    /// A peer that sends without end stops this far past the largest answer, so that a client that does not stop
    /// cannot take all of the machine's memory.
    static constexpr qint64 endlessness = 8 * HttpClient::largestAnswer;

    HttpPeer peer;
    QList<HttpResponse> responses;
};

TEST_F(HttpClientTest, SendsTheChunksInOrder)
{
    // With the two marks the body is 3,000,003 bytes long, and the empty chunk near its end must
    // not cut it short.
    const QByteArray large(3'000'001, 'x');
    answerWith("done");

    EXPECT_EQ(post({.url = peer.url(), .contentType = "text/plain", .body = {"<", large, "", ">"}}).body, "done");
    EXPECT_TRUE(peer.requests.at(0).body == '<' + large + '>');
}

TEST_F(HttpClientTest, NeverRepeatsAPostWhoseConnectionCloses)
{
    answerWith("done");
    ASSERT_TRUE(post(order()).succeeded());
    peer.onRequest = &Request::hangUp;

    EXPECT_EQ(post(order()).error, HttpError::Transport) << "on a kept connection";
    EXPECT_EQ(post(order()).error, HttpError::Transport) << "on a new one";
    // One post answered and two dropped; a silent repeat would be a fourth request. The server may
    // already have acted on a post when its connection closes.
    EXPECT_EQ(peer.requests.size(), 3u);
}

// When a connection dies under a post, Qt may fail the reply twice (and complain of it to itself, which the test run
// lets pass). The caller still hears once: of a post whose connection is reset, and of a batch whose first failure
// makes it give up the rest, some of which have failed already with the news still on its way.
TEST_F(HttpClientTest, AnswersOnceWhenConnectionsFailUnderPosts)
{
    peer.onRequest = [](const Request& request) { request.socket->abort(); };
    // The first round starts without a connection. The successful post that ends it leaves one
    // open, so the second round's reset hits a kept connection.
    for (const char* connection : {"new", "kept"}) {
        SCOPED_TRACE(connection);
        const HttpCall call = start(order());
        ASSERT_TRUE(waitFor([&] { return !call.isRunning(); }));
        // A second callback could still be queued when the call has ended, so pending events run
        // before the count.
        processEvents();
        ASSERT_EQ(responses.size(), 1);
        EXPECT_EQ(std::exchange(responses, {}).first().error, HttpError::Transport);
        answerWith("done");
        ASSERT_TRUE(post(order()).succeeded());
        peer.onRequest = [](const Request& request) { request.socket->abort(); };
    }
    EXPECT_EQ(peer.requests.size(), 4u);

    QTcpServer gone;
    ASSERT_TRUE(gone.listen(QHostAddress::LocalHost));
    // The port must be read while the server still listens. Once it is closed, connections to that
    // port are refused.
    const HttpRequest refused{
        .url = QUrl(u"http://127.0.0.1:%1/"_s.arg(gone.serverPort())), .contentType = "text/plain", .body = {"order"}};
    gone.close();
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        std::vector<HttpCall> batch(8);
        // Each handler refers to the vector, which has its full size before the first call starts.
        // The first failure aborts all eight handles, including that of the call being reported.
        for (HttpCall& call : batch)
            call = http.post(refused, {&receiver, [&](const HttpResponse& response) {
                                           responses.append(response);
                                           for (HttpCall& each : batch)
                                               each.abort();
                                       }});
        ASSERT_TRUE(waitFor([&] { return !responses.isEmpty(); }));
        processEvents();
        ASSERT_EQ(responses.size(), 1);
        EXPECT_EQ(std::exchange(responses, {}).first().error, HttpError::Transport);
    }
}

TEST_F(HttpClientTest, ReusesAConnectionOnlyWhileItIsFreshAndOpen)
{
    answerWith("done");
    post(order());
    post(order());
    EXPECT_EQ(peer.connectionCount, 1);

    // Three seconds of idling are enough to retire the kept connection, so the next post opens the
    // second one.
    clock.advance(3s);
    answerWith("done", 200, "Connection: close\r\n");
    EXPECT_TRUE(post(order()).succeeded());
    EXPECT_EQ(peer.connectionCount, 2);

    // No time has passed since the last answer; its Connection header alone forces the third
    // connection.
    EXPECT_TRUE(post(order()).succeeded());
    EXPECT_EQ(peer.connectionCount, 3);
}

TEST_F(HttpClientTest, FailsOnRedirectsErrorsAndCutAnswers)
{
    for (const int status : {302, 307, 401, 500}) {
        answerWith("", status, "Location: /elsewhere\r\n");
        const HttpResponse response = post(order());
        EXPECT_EQ(response.error, HttpError::Status);
        EXPECT_EQ(response.status, status);
    }
    // One request for each status: following a Location would have added more.
    EXPECT_EQ(peer.requests.size(), 4u);

    peer.onRequest = [](const Request& request) {
        request.sendRaw("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf");
        request.hangUp();
    };
    EXPECT_EQ(post(order()).error, HttpError::Transport);
    EXPECT_EQ(post({.contentType = "text/plain"}).error, HttpError::Transport) << "without an address";
}

TEST_F(HttpClientTest, ReadsEachWayThatAnAnswerCanBeFramed)
{
    // Each entry gives a name, the raw answer, and the error and body expected. The peer hangs up
    // after each one: that completes the body without a length, but breaks off the cut chunk,
    // whose hexadecimal size 10 promises 16 bytes while 4 come. A failed answer hands on no
    // partial body.
    const std::tuple<const char*, QByteArray, HttpError, QByteArray> answers[] = {
        {"chunks with extensions and a trailer",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4;x=y\r\ndone\r\n1\r\n!\r\n0\r\nT: 1\r\n\r\n",
         HttpError::None, "done!"},
        {"bare line feeds", "HTTP/1.1 200 OK\nContent-Length: 4\n\ndone", HttpError::None, "done"},
        {"an interim answer first", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok",
         HttpError::None, "ok"},
        {"no length, until it closes", "HTTP/1.0 200 OK\r\n\r\nall of it", HttpError::None, "all of it"},
        {"no HTTP", "SSH-2.0-OpenSSH_9.2\r\n\r\n", HttpError::Malformed, ""},
        {"a length that is no number", "HTTP/1.1 200 OK\r\nContent-Length: 4x\r\n\r\ndone", HttpError::Malformed, ""},
        {"a chunk size that is no number", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n",
         HttpError::Malformed, ""},
        {"an endless head", "HTTP/1.1 200 OK\r\nX: " + QByteArray(100'000, 'x'), HttpError::Malformed, ""},
        {"a cut chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10\r\nhalf", HttpError::Transport, ""},
    };
    for (const auto& [name, answer, error, body] : answers) {
        SCOPED_TRACE(name);
        peer.onRequest = [&](const Request& request) {
            request.sendRaw(answer);
            request.hangUp();
        };

        const HttpResponse response = post(order());

        EXPECT_EQ(response.error, error) << response.errorText.toStdString();
        EXPECT_EQ(response.body, body);
    }
}

TEST_F(HttpClientTest, RefusesACertificateThatNobodyVouchesFor)
{
    const UntrustedServer server;

    const HttpResponse response = post({.url = server.url(), .contentType = "text/plain", .body = {"secret"}});

    EXPECT_EQ(response.error, HttpError::Certificate);
    EXPECT_THAT(response.errorText.toStdString(), testing::HasSubstr("self-signed"));
}

TEST_F(HttpClientTest, GivesUpOnAnAnswerWithoutEndAsMalformed)
{
    // Without the bound, each would end only when the peer hangs up, as a transport failure.
    const QByteArray megabyte(1 << 20, 'x');
    const std::pair<const char*, std::function<void(const Request&)>> peers[] = {
        {"chunked",
         [&](const Request& request) {
             // 100000 is hexadecimal for 1,048,576, the size of megabyte, so each piece is a valid
             // chunk and nothing but the total is wrong.
             request.stream("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", "100000\r\n" + megabyte + "\r\n",
                            endlessness);
         }},
        {"announced",
         [&](const Request& request) {
             request.stream("HTTP/1.1 200 OK\r\nContent-Length: 1000000000000\r\n\r\n", megabyte, endlessness);
         }},
    };
    for (const auto& [name, onRequest] : peers) {
        SCOPED_TRACE(name);
        peer.onRequest = onRequest;

        const HttpResponse response = post(order());

        EXPECT_EQ(response.error, HttpError::Malformed);
        EXPECT_TRUE(response.body.isEmpty());
    }
}

// A flood on loopback from a thread of its own outruns any reader. However its request ends, the process never holds
// much more than the bound, and the connection closes at once. The margin is what the sockets and the server hold,
// and what the allocator and the sanitizer keep of freed memory; without the bound the first round alone passes it.
TEST_F(HttpClientTest, AnEndlessAnswerNeverTakesMoreThanItsBoundHoweverItsRequestEnds)
{
    constexpr qint64 bound = 16 << 20;
    constexpr qint64 margin = 16 << 20;
    // The bound is 16 MiB and the flood is given 256 MiB, while bound and margin together allow
    // the process to grow by 32 MiB.
    http.holdAnswersTo(bound);
    const FloodServer flood(16 * bound);
    // Each way of ending comes with the error that the caller hears. The last two have none,
    // because a caller who ends the call is told nothing.
    const std::tuple<const char*, std::function<void(HttpCall&)>, std::optional<HttpError>> endings[] = {
        {"at the bound", [](HttpCall&) {}, HttpError::Malformed},
        {"in time", [&](HttpCall&) { clock.advance(HttpClient::longestAnswer); }, HttpError::TimedOut},
        {"by the caller", &HttpCall::abort, {}},
        {"with its handle", [](HttpCall& call) { call = {}; }, {}},
    };
    for (const auto& [name, end, error] : endings) {
        for (int round = 0; round < 20; ++round) {
            SCOPED_TRACE(testing::Message() << name << ", round " << round);
            const ResidentGrowth memory;
            const qint64 sentBefore = flood.bytesSent();
            HttpCall call = start({.url = flood.url(), .contentType = "text/plain", .body = {"order"}});
            // Past 8 MiB the answer is in full flow, so the ending below meets data that is still
            // arriving.
            ASSERT_TRUE(waitFor([&] { return flood.bytesSent() - sentBefore > bound / 2; }))
                << "the bound is not reached";
            end(call);
            // The open count shows that the connection was closed, not kept while the rest of the
            // flood comes.
            ASSERT_TRUE(waitFor([&] { return !call.isRunning() && flood.openCount() == 0; }));

            EXPECT_LE(memory.peak(), bound + margin);
            ASSERT_EQ(responses.size(), error ? 1 : 0);
            if (error)
                EXPECT_EQ(std::exchange(responses, {}).first().error, *error);
        }
    }
}

TEST_F(HttpClientTest, AnAnswerThatTricklesEndsWhenItHasTakenTooLong)
{
    peer.onRequest = [](const Request& request) {
        request.sendRaw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
    };
    const HttpCall call = start(order());
    ASSERT_TRUE(peer.waitForRequests(1));

    std::chrono::milliseconds waited{};
    // A client that does not give up leaves the loop one step past longestAnswer, and the equality
    // below then fails. That equality also needs longestAnswer to be a multiple of ten seconds.
    for (; call.isRunning() && waited <= HttpClient::longestAnswer; waited += 10s) {
        peer.requests[0].sendRaw("1\r\nx\r\n");
        // The byte must reach the client before the clock moves, or it would not count as activity
        // in that step.
        letTheNetworkCatchUp();
        clock.advance(10s);
    }

    EXPECT_EQ(waited, HttpClient::longestAnswer) << "each byte kept the idle time-out away";
    ASSERT_EQ(responses.size(), 1);
    EXPECT_EQ(responses[0].error, HttpError::TimedOut);
}

TEST_F(HttpClientTest, TimesOutOnceAfterSilence)
{
    const HttpCall call = start({.url = peer.url(), .contentType = "text/plain", .body = {QByteArray(500'000, 'x')}});
    // These 50 seconds pass before the test waits for the body to go out. Sending it restarts the
    // idle time, so after the next 50 the silence is 50 long, not 100. The last 200 bring it to
    // 250 and end the call.
    clock.advance(50s);
    ASSERT_TRUE(peer.waitForRequests(1));

    clock.advance(50s);
    EXPECT_TRUE(call.isRunning()) << "sending the body was activity";
    clock.advance(200s);
    ASSERT_TRUE(waitFor([&] { return !peer.requests[0].socket; }));
    ASSERT_EQ(responses.size(), 1);
    EXPECT_EQ(responses[0].error, HttpError::TimedOut);
}

TEST_F(HttpClientTest, RunsManyAtOnceAndAbortsThoseThatLoseTheirHandle)
{
    std::vector<HttpCall> calls;
    for (std::size_t count = 1; count <= 8; ++count) {
        calls.push_back(start(order()));
        // Waiting after each start makes requests[i] belong to calls[i], and shows that a new
        // request does not queue behind unanswered ones.
        ASSERT_TRUE(peer.waitForRequests(count));
    }

    EXPECT_EQ(http.runningCount(), 8);
    // A call ends by abort, by overwriting its handle or by destroying it, and each lowers the
    // count at once, here from 8 to 5.
    calls[0].abort();
    calls[1] = {};
    calls.pop_back();
    EXPECT_EQ(http.runningCount(), 5);
    ASSERT_TRUE(
        waitFor([&] { return !peer.requests[0].socket && !peer.requests[1].socket && !peer.requests[7].socket; }));
    for (const Request& request : peer.requests)
        request.answer("done");
    ASSERT_TRUE(waitFor([&] { return std::ranges::none_of(calls, &HttpCall::isRunning); }));
    EXPECT_EQ(http.runningCount(), 0);
    clock.advance(1h);
    EXPECT_EQ(responses.size(), 5);
}

TEST_F(HttpClientTest, KeepsCookiesButNotForUploads)
{
    answerWith("", 200, "Set-Cookie: id=1\r\n");
    post(order());
    // The upload's answer offers id=2, which must not replace id=1. This handler stays in place,
    // so the third answer offers id=2 again and clearCookies has a cookie to remove.
    answerWith("", 200, "Set-Cookie: id=2\r\n");
    post(uploadRequest(peer.url(), {}, {}));
    // A kept connection does not last a minute, so the cookie must outlive the connection that
    // brought it.
    clock.advance(1min);
    post(order());
    http.clearCookies();
    post(order());

    EXPECT_FALSE(peer.requests.at(1).headers.contains("cookie"));
    EXPECT_EQ(peer.requests.at(2).headers.value("cookie"), "id=1");
    EXPECT_FALSE(peer.requests.at(3).headers.contains("cookie"));
}

TEST_F(HttpClientTest, PostsAFormAndReadsItsXmlAnswer)
{
    const auto postForm = [&](const QByteArray& answer) {
        answerWith(answer);
        XmlResponse result;
        // A null value leaves its field out; an empty one is sent as a name with nothing after the
        // equals sign.
        const FormFields fields{{u"a b"_s, u"1+1=2 & é%41"_s}, {u"absent"_s, {}}, {u"empty"_s, u""_s}};
        const HttpCall call =
            postForXml(formRequest(peer.url(), fields), {&receiver, [&](const XmlResponse& xml) { result = xml; }});
        EXPECT_TRUE(waitFor([&] { return !call.isRunning(); }));
        return result;
    };

    // The line break before the XML declaration is tolerated. The text of id joins 4 and the CDATA
    // 2 and loses the blanks around them, giving 42.
    const XmlElement root = postForm("\r\n<?xml version='1.0'?><ok><x/><id> 4<![CDATA[2]]>\n</id></ok>").root;
    // The percent sign is escaped too, so %41 goes out as %2541 and cannot be read as A. The é
    // becomes its two UTF-8 bytes.
    EXPECT_EQ(peer.requests.at(0).body, "a%20b=1%2B1%3D2%20%26%20%C3%A9%2541&empty=");
    EXPECT_EQ(root.name, u"ok"_s);
    EXPECT_EQ(root.child(u"id").text, u"42"_s);
    EXPECT_TRUE(root.child(u"other").text.isEmpty());

    const QByteArray endless = QByteArray("<a>").repeated(100'000) + QByteArray("</a>").repeated(100'000);
    for (const QByteArray& answer : QByteArrayList{"", "Sign in first", "<ok><id>4", "<ok/><ok/>", endless})
        EXPECT_EQ(postForm(answer).error, HttpError::Malformed) << answer.left(20).constData();
}

TEST_F(HttpClientTest, UploadsAFileAfterItsFields)
{
    answerWith("");
    post(uploadRequest(peer.url(), {{u"id"_s, u"7"_s}, {u"absent"_s, {}}}, {u"data"_s, u"a\"\r\n.jpg"_s, "JPEG"}));

    Request& request = peer.requests.at(0);
    // The boundary is not known beforehand, so it is taken from the content type and replaced by
    // B. The quote and the line break in the file name must be escaped, or they would end the name
    // and its header line early.
    EXPECT_EQ(request.body.replace(request.headers["content-type"].split('=').last(), "B"),
              "--B\r\nContent-Disposition: form-data; name=\"id\"\r\n\r\n7\r\n"
              "--B\r\nContent-Disposition: form-data; name=\"data\"; filename=\"a%22%0D%0A.jpg\"\r\n"
              "Content-Type: application/octet-stream\r\n\r\nJPEG\r\n--B--\r\n");
}

} // namespace
} // namespace vz::test

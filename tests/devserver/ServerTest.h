/*
 * Runs a server inside the test and turns asynchronous requests to it into blocking calls.
 * Remoting goes through call() and forms through send(): both start a request, wait until a
 * callback has stored the answer, and return it by value. If no answer comes, the test is marked
 * as failed but goes on with an empty one.
 */
#pragma once

#include "model/ServerContract.h"
#include "platform/Digest.h"
#include "platform/http/Form.h"
#include "platform/remoting/RemoteObject.h"
#include "platform/remoting/RemotingChannel.h"
#include "support/Fixture.h"
#include "support/server/RunningServer.h"

#include <optional>

namespace vz::test {

namespace demo = dev::demo;

/// Talks to the server as the application does.
class ServerTest : public Fixture {
protected:
    // At most one of the two is filled: a fault leaves result at its default, and a success leaves
    // fault empty.
    struct Outcome {
        Value result;
        QString fault;
    };

    Outcome call(const QString& destination, const QString& operation, std::vector<Value> arguments)
    {
        std::optional<Outcome> outcome;
        RemoteObject service(destination);
        service.call(operation, std::move(arguments),
                     {&receiver, [&](const Value& result) { outcome = {.result = result}; }},
                     {&receiver, [&](const Fault& fault) { outcome = {.fault = fault.text}; }});
        EXPECT_TRUE(waitFor([&] { return outcome.has_value(); }));
        return outcome.value_or(Outcome());
    }

    // Takes the plain password and sends its MD5 in hex, so a test can pass a wrong one in
    // readable form.
    Outcome signIn(const QString& userName, const QString& password = demo::password)
    {
        return call(destinations::login, u"loginUser"_s, {userName, md5Hex(password), nullptr, u"1"_s});
    }

    HttpResponse send(const HttpRequest& request)
    {
        std::optional<HttpResponse> response;
        const HttpCall running = http.post(request, {&receiver, [&](const HttpResponse& given) { response = given; }});
        EXPECT_TRUE(waitFor([&] { return response.has_value(); }));
        return response.value_or(HttpResponse());
    }

    HttpResponse post(const QString& path, const FormFields& fields) { return send(formRequest(urlOf(path), fields)); }
    QUrl urlOf(const QString& path) const { return server.url().resolved(QUrl(path)); }

    // Has to stay ahead of channel, whose initialiser asks the server for its address.
    RunningServer server;
    HttpClient http;
    RemotingChannel channel{server.url(), classAliases()};
};

} // namespace vz::test

/*
 * Checks push messages over the server's form endpoints: registering gives a token, a tag ties the
 * token to a person, and a poll waits for notifications numbered above its "after" value. A poll
 * is started without blocking and its answer is collected later, so a test can send, unregister or
 * move the clock while the request is open. The last test leaves polling aside and checks the
 * configuration saved for a person through remoting.
 */
#include "ServerTest.h"
#include "devserver/Paths.h"

#include <QJsonDocument>

namespace vz::test {
namespace {

namespace paths = dev::paths;

const QByteArray nothing = R"({"notifications":[]})";

class Push : public ServerTest {
protected:
    QString registerDevice(const QString& knownToken = {})
    {
        return QJsonDocument::fromJson(post(paths::pushRegister, {{"token", knownToken}}).body)[u"token"].toString();
    }

    void tag(const QString& personID)
    {
        post(paths::pushTag, {{"token", token}, {"name", "personid"}, {"value", personID}});
    }

    void startPoll(int after)
    {
        // Earlier requests are forgotten so that the wait below ends on the arrival of this poll
        // and not on a former one.
        server.forgetRequests();
        polled.reset();
        poll = http.post(formRequest(urlOf(paths::pushPoll), {{"token", token}, {"after", QString::number(after)}}),
                         {&receiver, [this](const HttpResponse& response) { polled = response.body.trimmed(); }});
        ASSERT_TRUE(server.waitForRequests(paths::pushPoll));
    }

    QByteArray endOfPoll()
    {
        // An empty array stands for no answer in time. It differs from `nothing`, so a poll that
        // never ends cannot pass for one that ended with an empty list.
        return waitFor([this] { return polled.has_value(); }) ? *polled : QByteArray();
    }

    // Made by a real request, which works here because the server and the client are members of
    // the base and exist already.
    QString token = registerDevice();
    HttpCall poll;
    std::optional<QByteArray> polled;
};

TEST_F(Push, ANotificationEndsThePollAndIsKeptUntilItIsAcknowledged)
{
    const QByteArray offered =
        R"({"notifications":[{"number":1,"parameters":{"l":"derurederar://7","title":"A leak"}}]})";
    tag(demo::dispatch.personID);
    startPoll(0);
    // The device is tagged for the dispatcher alone, so this one does not reach it and "A leak"
    // gets number 1.
    post(paths::pushSend, {{"user", demo::manager.userName}, {"workOrder", "6"}, {"title", "For another"}});
    post(paths::pushSend, {{"user", demo::dispatch.userName}, {"workOrder", "7"}, {"title", "A leak"}});
    EXPECT_EQ(endOfPoll(), offered);

    // Being delivered does not use a notification up: asking after 0 again offers the same one.
    startPoll(0);
    EXPECT_EQ(endOfPoll(), offered);

    // Asking after 1 acknowledges number 1. Nothing is left to offer, so it is the advance of the
    // clock that ends this poll.
    startPoll(1);
    clock.advance(25s);
    EXPECT_EQ(endOfPoll(), nothing);
}

TEST_F(Push, ADeviceThatHasLeftIsUnknownAndGetsANewToken)
{
    tag(demo::dispatch.personID);
    // A token the server still knows is handed back as it is; after the unregistering below the
    // same call gives a different one.
    EXPECT_EQ(registerDevice(token), token);
    startPoll(0);
    post(paths::pushUnregister, {{"token", token}});
    EXPECT_EQ(endOfPoll(), nothing);

    EXPECT_EQ(server.world().push.sendWorkOrder(demo::dispatch.personID, u"7"_s, u"A leak"_s), 0);
    EXPECT_EQ(post(paths::pushPoll, {{"token", token}, {"after", "0"}}).status, 404);
    EXPECT_NE(registerDevice(token), token);
}

TEST_F(Push, KeepsEachPersonsConfiguration)
{
    const auto configurationOf = [this](const demo::User& user) {
        return call(destinations::message, u"getPushNotificationConfigurationByPersonID"_s, {user.personID}).result;
    };
    const auto configuration = make<PushNotificationConfiguration>();
    configuration->setPersonID(demo::dispatch.personID);
    configuration->setInternalDelayHours(u"2"_s);
    call(destinations::message, u"savePushNotificationConfiguration"_s, {configuration});

    EXPECT_EQ(configurationOf(demo::dispatch)[u"internalDelayHours"], u"2"_s);
    // Nothing was saved for the manager, so null shows that the dispatcher's values are not
    // shared.
    EXPECT_TRUE(configurationOf(demo::manager).isNull());
}

} // namespace
} // namespace vz::test

/*
 * Registers devices under a token, lets them tag themselves and long-poll for notifications, and
 * keeps one notification configuration per person. A poll leaves its reply in the device's
 * onNotified callback. Running that callback, from a newer poll, an unregistration or the clock,
 * sends what is pending at that moment. Devices, tags and configurations live in the World, so the
 * service itself holds only the scope that its callbacks are bound to. A token has to be
 * registered before it can be used for tags or polls.
 */
#include "devserver/Paths.h"
#include "devserver/Router.h"
#include "devserver/services/Services.h"
#include "devserver/world/World.h"
#include "model/ServerContract.h"
#include "platform/device/Clock.h"
#include "platform/records/DeepCopy.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace vz::dev {

namespace {

// A poll that finds nothing pending is answered after this time at the latest, even if the list is
// still empty.
constexpr auto longestPoll = 25s;

RawResponse jsonResponse(const QJsonObject& json = {})
{
    return {200, "application/json", QJsonDocument(json).toJson(QJsonDocument::Compact) + '\n'};
}

QJsonArray jsonOf(const QList<Notification>& notifications)
{
    QJsonArray json;
    for (const Notification& notification : notifications) {
        QJsonObject parameters;
        for (const auto& [name, value] : notification.parameters.asKeyValueRange())
            parameters.insert(name, value);
        json.append(QJsonObject{{u"number"_s, notification.number}, {u"parameters"_s, parameters}});
    }
    return json;
}

/// The push address, and each person's choice of what to be notified of.
class PushService {
public:
    explicit PushService(World& world) : m_world(world) {}

    Value configurationOf(const QString& personID) { return m_world.pushConfigurations.value(personID); }

    // The person check comes first because the subscript below creates an entry for a missing key,
    // which would leave an empty configuration for an unknown person.
    Value saveConfiguration(const Ref<PushNotificationConfiguration>& sent)
    {
        if (!m_world.people.contains(sent->personID()))
            throw BadRequest{u"the configuration names no known person"_s};
        auto& kept = m_world.pushConfigurations[sent->personID()];
        // The ID has to be read before the entry is overwritten. A second save keeps the ID of the
        // first, and whatever ID the sender put in is replaced.
        const QString id = kept ? kept->id() : m_world.newID();
        kept = deepCopy(sent);
        kept->setId(id);
        return {};
    }

    // A token that is still known is handed back with its tags and pending notifications
    // untouched. A missing or unknown one is replaced by a fresh UUID, so the caller must go on
    // with the token in the reply.
    void registerDevice(const Form& form, const Reply& reply)
    {
        QString token = form.fields.value(u"token"_s);
        if (!m_world.push.devices.contains(token)) {
            token = QUuid::createUuid().toString(QUuid::WithoutBraces);
            m_world.push.devices.insert(token, {});
        }
        reply(jsonResponse({{u"token"_s, token}}));
    }

    void unregisterDevice(const Form& form, const Reply& reply)
    {
        // The device leaves the map before its callback runs, so a poll still waiting looks up a
        // token that is gone and is answered with an empty list.
        m_world.push.devices.take(requiredField(form, u"token"_s)).onNotified();
        reply(jsonResponse());
    }

    void setTag(const Form& form, const Reply& reply)
    {
        deviceOf(form).tags.insert(requiredField(form, u"name"_s), requiredNumber(form, u"value"_s));
        reply(jsonResponse());
    }

    // Notifications are dropped only when a later poll confirms them, so an answer that got lost
    // is sent again. With 4, 5 and 6 pending and after = 5, only 6 stays and the poll is answered
    // at once.
    void poll(const Form& form, const Reply& reply)
    {
        PushDevice& device = deviceOf(form);
        const int received = requiredNumber(form, u"after"_s);
        device.onNotified(); // Ends an earlier poll, which the device has given up.
        device.pending.removeIf([&](const Notification& notification) { return notification.number <= received; });

        device.onNotified = answerOnce(form.fields.value(u"token"_s), reply);
        // The clock and the device hold copies of the same callback. Whichever runs first answers,
        // and the other then does nothing.
        if (device.pending.isEmpty())
            Clock::current().callAfter(longestPoll, device.onNotified);
        else
            device.onNotified();
    }

    void send(const Form& form, const Reply& reply)
    {
        const Account* account = m_world.account(requiredField(form, u"user"_s));
        if (!account)
            throw Refusal{u"There is no such user."_s, 404};
        const int count = m_world.push.sendWorkOrder(account->personID, requiredField(form, u"workOrder"_s),
                                                     requiredField(form, u"title"_s));
        reply(jsonResponse({{u"devices"_s, count}}));
    }

private:
    // The reference points into the map, so it must not be kept across a change to the set of
    // devices.
    PushDevice& deviceOf(const Form& form)
    {
        const auto device = m_world.push.devices.find(requiredField(form, u"token"_s));
        if (device == m_world.push.devices.end())
            throw Refusal{u"This device is not registered."_s, 404};
        return *device;
    }

    /// Answers a poll with what is pending by then. Only the first call does.
    Callback<> answerOnce(const QString& token, const Reply& reply)
    {
        // The reply sits behind a shared pointer so that all copies of the callback see it emptied
        // after the first call. The token is captured rather than the device, which may have been
        // unregistered by the time this runs.
        return m_lifetime.bind<>([this, token, waiting = std::make_shared<Reply>(reply)] {
            if (const Reply answer = std::exchange(*waiting, nullptr))
                answer(jsonResponse({{u"notifications"_s, jsonOf(m_world.push.devices.value(token).pending)}}));
        });
    }

    World& m_world;
    CallbackScope m_lifetime;
};

} // namespace

void addPushService(Router& router, World& world)
{
    const auto service = std::make_shared<PushService>(world);
    router.addOperation(destinations::message, u"getPushNotificationConfigurationByPersonID"_s, service,
                        &PushService::configurationOf);
    router.addOperation(destinations::message, u"savePushNotificationConfiguration"_s, service,
                        &PushService::saveConfiguration);
    router.addEndpoint("POST", paths::pushRegister, service, &PushService::registerDevice);
    router.addEndpoint("POST", paths::pushUnregister, service, &PushService::unregisterDevice);
    router.addEndpoint("POST", paths::pushTag, service, &PushService::setTag);
    router.addEndpoint("POST", paths::pushPoll, service, &PushService::poll);
    router.addEndpoint("POST", paths::pushSend, service, &PushService::send);
}

} // namespace vz::dev

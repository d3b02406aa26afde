/*
 * Loads a person's notification settings into properties and row models, and sends them back as a
 * new configuration. load() asks for the configuration and, for users who are not clients, then
 * for the message types; show() fills the controls and endLoad() closes either outcome. save()
 * works only on loaded settings, and a failed save marks them as not loaded, so the next load()
 * fetches them again. Ticks of events live in a map by event id, while those of message types are
 * kept on the MessageType objects themselves.
 */
#include "features/workorders/inbox/NotificationSettings.h"

#include "model/Constants.h"
#include "model/people/CurrentUser.h"
#include "platform/records/OrEmpty.h"
#include "session/AppData.h"
#include "ui/kit/dialogs/Notices.h"
#include "ui/navigation/View.h"
#include "ui/theme/Texts.h"

namespace vz {
namespace {

using namespace Constants;
using EventBox = NotificationSettings::EventBox;

std::vector<EventBox> externalBoxes(bool isClient)
{
    std::vector<EventBox> boxes{{EVENT_ID_EXTERNAL_NEW_MESSAGE, "newMessageExt", "air.prompt.EventNew"},
                                {EVENT_ID_EXTERNAL_REOPEN_MESSAGE, "reOpenedExt", "air.prompt.EventReopened"},
                                {EVENT_ID_EXTERNAL_REPLY_MESSAGE, "replyExt", "air.prompt.EventReply"}};
    if (isClient)
        boxes.push_back({EVENT_ID_EXTERNAL_FORWARD_MESSAGE, "externalForwarded", "air.prompt.EventForwarded"});
    return boxes;
}

std::vector<EventBox> internalBoxes()
{
    return {{EVENT_ID_INTERNAL_NEW_MESSAGE, "newMessageInt", "air.prompt.EventNew"},
            {EVENT_ID_INTERNAL_REOPEN_MESSAGE, "reOpenedInt", "air.prompt.EventReopened"},
            {EVENT_ID_INTERNAL_REPLY_MESSAGE, "replyInt", "air.prompt.EventReply"},
            {EVENT_ID_INTERNAL_FORWARD_MESSAGE, "internalForwarded", "air.prompt.EventForwarded"}};
}

// A delay field left empty is sent as zero.
QString delayOf(const QString& typed)
{
    return typed.isEmpty() ? u"0"_s : typed;
}

} // namespace

QString NotificationSettings::EventBox::label() const
{
    return Texts::get(labelKey);
}

void NotificationSettings::load()
{
    const auto user = AppData::getInstance().currentUser();
    // Kept so that save() can tell whether the same person is still signed in.
    m_personID = user->personID();
    m_isClient = user->isClientUser();
    m_hasNoConnection = false;
    emit stateChanged();
    if (m_isLoaded)
        return;

    // Both calls of a load are bound to m_load, so save() can cancel it at either stage.
    m_loadWait = BusyWait(this);
    m_messageRO.call(
        u"getPushNotificationConfigurationByPersonID"_s, {m_personID},
        m_load.bind<Value>([this, user](const Value& answer) { takeConfiguration(answer, user->serviceProviderID()); }),
        m_load.bind<Fault>([this](const Fault&) { endLoad(false); }));
}

void NotificationSettings::save()
{
    // An answer that came in during the save would overwrite the controls. A load cut off here has
    // not set m_isLoaded, so nothing is sent in that case.
    m_load.cancel();
    m_loadWait.end();
    if (!m_isLoaded || orEmpty(AppData::getInstance().currentUser()).personID() != m_personID)
        return;

    const BusyWait wait(this);
    // Both callbacks hold the wait, and whichever runs ends it.
    const auto saved = [this, wait](const Value&) {
        wait.end();
        emit settingsSaved();
    };
    const auto failed = [this, wait](const Fault&) {
        wait.end();
        // Comes before the error is shown, so the controls already count as not loaded when the
        // user dismisses it.
        endLoad(false);
        showError(View::of(this), Texts::get(u"air.error.NotificationSettingsNotSaved"_s),
                  {this, &NotificationSettings::settingsError});
    };
    m_messageRO.call(u"savePushNotificationConfiguration"_s, {configuration()}, {this, saved}, {this, failed});
}

void NotificationSettings::tickEvent(const QString& eventID, bool isTicked)
{
    // Unticking stores false instead of removing the entry; configuration() treats both alike.
    m_tickedEvents.insert(eventID, isTicked);
    emit changed();
}

RowModel<EventBox> NotificationSettings::eventRows()
{
    return {{"eventID", &EventBox::eventID}, {"name", &EventBox::name}, {"text", &EventBox::label}};
}

void NotificationSettings::takeConfiguration(const Value& answer, const QString& serviceProviderID)
{
    const auto configuration = answer.to<Ref<PushNotificationConfiguration>>();
    // Clients get no message types, so their load ends here without the second call.
    if (m_isClient)
        return show(orEmpty(configuration), {});
    const auto showWithTypes = [this, configuration](const Value& types) {
        show(orEmpty(configuration), types.to<RefList<MessageType>>());
    };
    m_messageRO.call(u"getActiveMessageTypesByServiceProviderID"_s, {serviceProviderID, true},
                     m_load.bind<Value>(showWithTypes), m_load.bind<Fault>([this](const Fault&) { endLoad(false); }));
}

void NotificationSettings::show(const PushNotificationConfiguration& configuration,
                                const RefList<MessageType>& messageTypes)
{
    m_externalDelayHours = configuration.externalDelayHours();
    m_externalDelayMinutes = configuration.externalDelayMinutes();
    m_internalDelayHours = configuration.internalDelayHours();
    m_internalDelayMinutes = configuration.internalDelayMinutes();
    for (const QString& eventID : configuration.eventIDs())
        m_tickedEvents.insert(eventID, true);
    if (!m_isClient) {
        // Only clients have a box for this event. Without its tick, configuration() leaves the
        // event out instead of sending a choice the user cannot see.
        m_tickedEvents.remove(EVENT_ID_EXTERNAL_FORWARD_MESSAGE);
        // For clients the flag keeps its initial true, so their configuration carries no list of
        // types.
        m_forAllMessageTypes = configuration.forAllMessageTypes();
    }
    // The configuration holds only ids, so the choice is copied onto the types, where the rows and
    // configuration() read it.
    for (const auto& type : messageTypes)
        type->setSelected(configuration.messageTypeIDs().contains(type->id()));

    m_externalEvents.setRows(externalBoxes(m_isClient));
    m_internalEvents.setRows(internalBoxes());
    m_messageTypes.follow(messageTypes);
    emit changed();
    endLoad(true);
}

Ref<PushNotificationConfiguration> NotificationSettings::configuration() const
{
    auto configuration = make<PushNotificationConfiguration>();
    configuration->setPersonID(m_personID);
    configuration->setExternalDelayHours(delayOf(m_externalDelayHours));
    configuration->setExternalDelayMinutes(delayOf(m_externalDelayMinutes));
    configuration->setInternalDelayHours(delayOf(m_internalDelayHours));
    configuration->setInternalDelayMinutes(delayOf(m_internalDelayMinutes));
    for (const QString& eventID : PushNotificationConfiguration::allEventIDs()) {
        // An event missing from the map yields an invalid QVariant, which reads as false. With A
        // true, B false and C missing, both B and C are taken out.
        if (!m_tickedEvents.value(eventID).toBool())
            configuration->eventIDs().removeOne(eventID);
    }
    configuration->setForAllMessageTypes(m_forAllMessageTypes);
    // Single types matter only when not all are wanted; otherwise no ids are set and the ticks on
    // the rows are ignored.
    if (!m_forAllMessageTypes) {
        const List<QString> ids;
        for (const auto& type : m_messageTypes.rows()) {
            if (type->selected())
                ids.append(type->id());
        }
        configuration->setMessageTypeIDs(ids);
    }
    return configuration;
}

void NotificationSettings::endLoad(bool isLoaded)
{
    m_loadWait.end();
    m_isLoaded = isLoaded;
    // After a load, exactly one of the two flags is set. Both are false while the first load is
    // running, since load() clears this one.
    m_hasNoConnection = !isLoaded;
    emit stateChanged();
}

} // namespace vz

#include "features/messages/MessageRows.h"

#include "model/Constants.h"
#include "model/people/CurrentUser.h"
#include "platform/device/Clock.h"
#include "platform/records/OrEmpty.h"
#include "session/AppData.h"
#include "ui/theme/Texts.h"

namespace vz {
namespace {

using namespace Constants;

QString providerMarkerOf(const Message& message)
{
    const QString status = orEmpty(message.serviceProviderMessageStatusType()).id();
    if (status == SP_MESSAGE_STATUS_TYPE_ID_NEW)
        return u"new"_s;
    return status == SP_MESSAGE_STATUS_TYPE_ID_UPDATED ? u"updated"_s : QString();
}

QString clientMarkerOf(const Message& message)
{
    const QString status = orEmpty(message.clientMessageStatusType()).id();
    if (status == CLIENT_MESSAGE_STATUS_TYPE_ID_UPDATED)
        return u"updated"_s;
    const bool isNew = status == CLIENT_MESSAGE_STATUS_TYPE_ID_NEW;
    if (message.sentToServiceProvider())
        return isNew ? u"new"_s : QString();
    const bool isRead = status == CLIENT_MESSAGE_STATUS_TYPE_ID_OPEN || status == CLIENT_MESSAGE_STATUS_TYPE_ID_FILED;
    return isNew || isRead ? u"unsent"_s : QString();
}

QString markerForCurrentUser(const Ref<Message>& message)
{
    return markerOf(*message, orEmpty(AppData::getInstance().currentUser()).isClientUser());
}

QDateTime sortDateOf(const Message& message, int sortType)
{
    const bool byLatest = sortType == InboxSettings::SORT_LATEST && message.latestDetailDate().isValid();
    return byLatest ? message.latestDetailDate() : message.date();
}

/// Every list of work orders comes in the order of the inbox settings, which the inbox or the dashboard has loaded.
QString dateTextInCurrentOrder(const Ref<Message>& message)
{
    return dateTextOf(*message, orEmpty(AppData::getInstance().inboxSettings()).sortType());
}

} // namespace

QString titleOf(const Message& message)
{
    const bool isBlank = message.subject().trimmed().isEmpty();
    return isBlank ? u"(%1)"_s.arg(Texts::get(u"air.prompt.NoSubject"_s)) : message.subject();
}

QString dateTextOf(const Message& message, int sortType)
{
    const QDateTime wallClock = sortDateOf(message, sortType).toUTC();
    return wallClock.date() == Clock::current().now().date() ? Texts::shortTime(wallClock)
                                                             : Texts::shortDate(wallClock);
}

QString markerOf(const Message& message, bool isClient)
{
    return isClient ? clientMarkerOf(message) : providerMarkerOf(message);
}

MessageRows::MessageRows()
    : RowModel{{"messageID", &Message::id},
               {"title", [](const Ref<Message>& message) { return titleOf(*message); }},
               {"location", &Message::serviceLocationName},
               {"date", dateTextInCurrentOrder},
               {"marker", markerForCurrentUser},
               {"overDue", &Message::overDue}}
{}

} // namespace vz

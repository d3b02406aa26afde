/*
 * Keeps the client's and the provider's status of a work order on its message, and builds the list
 * of statuses each side can choose from. setStatus() takes its object from that list.
 */
#include "devserver/world/WorkOrder.h"

#include "model/Constants.h"

namespace vz::dev {

using namespace Constants;

void WorkOrder::setStatus(bool ofClient, const QString& statusID) const
{
    // An id outside that side's list finds nothing and clears the status, which statusID() then
    // gives as an empty string.
    const auto status = dialogStatuses(ofClient).find([&](const auto& each) { return each->id() == statusID; });
    if (ofClient)
        message->setClientMessageStatusType(status);
    else
        message->setServiceProviderMessageStatusType(status);
}

QString WorkOrder::statusID(bool ofClient) const
{
    const auto& status = ofClient ? message->clientMessageStatusType() : message->serviceProviderMessageStatusType();
    return status ? status->id() : QString();
}

bool WorkOrder::isFiled(bool byClient) const
{
    return statusID(byClient) == (byClient ? CLIENT_MESSAGE_STATUS_TYPE_ID_FILED : SP_MESSAGE_STATUS_TYPE_ID_FILED);
}

RefList<Type> dialogStatuses(bool ofClient)
{
    // Const covers the handle and not the elements, so append() still works below.
    const RefList<Type> statuses{
        make<Type>(SP_MESSAGE_STATUS_TYPE_ID_NEW, u"messagestatustype.New"_s),
        make<Type>(SP_MESSAGE_STATUS_TYPE_ID_OPEN, u"messagestatustype.Open"_s),
        make<Type>(SP_MESSAGE_STATUS_TYPE_ID_UPDATED, u"messagestatustype.Updated"_s),
        make<Type>(SP_MESSAGE_STATUS_TYPE_ID_FILED, u"messagestatustype.Filed"_s),
    };
    if (!ofClient)
        statuses.append(make<Type>(SP_MESSAGE_STATUS_TYPE_ID_FILED_BY_CLIENT, u"messagestatustype.FiledByClient"_s));
    return statuses;
}

} // namespace vz::dev

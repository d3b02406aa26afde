/*
 * Brings the push client in line with the signed-in user and the stored choice about
 * notifications. The choice is mirrored in m_registerForNotifications, and update() combines it
 * with the current user to register or unregister the device. Whenever the client gets a new
 * token, the device is tagged again, because the tags belong to the token.
 */
#include "session/PushRegistration.h"

#include "model/Constants.h"
#include "model/people/CurrentUser.h"
#include "model/workorders/PushNotificationConfiguration.h"
#include "platform/records/Conversions.h"
#include "session/AppData.h"
#include "session/PushClient.h"
#include "store/BaseDAO.h"

namespace vz {
namespace {

constexpr auto personTag = "personid"_L1;
constexpr int nobody = -1;

} // namespace

PushRegistration::PushRegistration()
{
    connect(&PushClient::current(), &PushClient::tokenReceived, this, &PushRegistration::tagDevice);
}

void PushRegistration::setRegisterForNotifications(bool isWanted)
{
    BaseDAO().savePersistentData(Constants::NOTIFICATIONS, flagText(isWanted));
    assign(isWanted);
    update();
}

void PushRegistration::restore()
{
    // Only takes over the flag; the push client is not told before update() runs.
    assign(BaseDAO().loadPersistentData(Constants::NOTIFICATIONS) == flagText(true));
}

void PushRegistration::update()
{
    PushClient& client = PushClient::current();
    const auto user = AppData::getInstance().currentUser();
    if (user && user->isWorkOrderUser() && m_registerForNotifications) {
        // Tagged first, so that the tag is already waiting when registration proceeds and goes out
        // before a poll opens.
        tagDevice();
        client.registerDevice();
        ensureConfiguration(user->personID());
    } else {
        client.unregisterDevice();
        // Replaces a person's tag that may still be unsent, so that a later registration cannot
        // send it.
        client.setTag(personTag, nobody);
    }
}

void PushRegistration::forget()
{
    BaseDAO().removePersistentData(Constants::NOTIFICATIONS);
    assign(false);
    update();
}

void PushRegistration::assign(bool isWanted)
{
    if (std::exchange(m_registerForNotifications, isWanted) != isWanted)
        emit registerForNotificationsChanged();
}

void PushRegistration::tagDevice() const
{
    const auto user = AppData::getInstance().currentUser();
    // An id that yields no integer is tagged like a missing user, with -1.
    PushClient::current().setTag(personTag, user ? int(leadingInteger(user->personID()).value_or(nobody)) : nobody);
}

// The server notifies nobody who has no configuration.
void PushRegistration::ensureConfiguration(const QString& personID)
{
    // Only a null answer leads to a save, so an existing configuration is never overwritten with
    // defaults.
    const auto saveDefaultsIfMissing = [this, personID](const Value& configuration) {
        if (!configuration.isNull())
            return;
        const auto defaults = make<PushNotificationConfiguration>();
        defaults->setPersonID(personID);
        m_messageRO.call(u"savePushNotificationConfiguration"_s, {defaults});
    };
    m_messageRO.call(u"getPushNotificationConfigurationByPersonID"_s, {personID}, {this, saveDefaultsIfMissing});
}

} // namespace vz

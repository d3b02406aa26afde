/*
 * Copies the current inbox settings and the push switch into members that the panel edits, and
 * writes them back in one go. initializeDrawerContent() must run first, because it notes whose
 * settings were copied.
 */
#include "features/workorders/inbox/WorkOrderSettingsGroup.h"

#include "features/messages/MessageFetcher.h"
#include "features/workorders/Panes.h"
#include "platform/records/OrEmpty.h"
#include "session/AppData.h"
#include "shell/DERurederar.h"

namespace vz {

void WorkOrderSettingsGroup::initializeDrawerContent()
{
    const auto settings = currentInboxSettings();
    m_personID = AppData::getInstance().currentUser()->personID();
    m_sortType = settings->sortType();
    m_numMessagesIdx = settings->numMessagesIdx();
    m_isPushEnabled = app().push().registerForNotifications();
    emit changed();
}

void WorkOrderSettingsGroup::applyAllSettings()
{
    // Stops too if someone else has logged in meanwhile, so one person's edits can't land in
    // another's settings.
    if (orEmpty(AppData::getInstance().currentUser()).personID() != m_personID)
        return; // A logout has closed the panel.

    const auto settings = currentInboxSettings();
    // Must be worked out before the setters below, after which both sides would be equal and the
    // inbox would never be refreshed.
    const bool inboxSettingsChanged =
        settings->sortType() != m_sortType || settings->numMessagesIdx() != m_numMessagesIdx;
    settings->setSortType(m_sortType);
    settings->setNumMessagesIdx(m_numMessagesIdx);
    MessageDAO().saveUpdateInboxSettings(*settings, m_personID);

    // A change of the push switch alone is applied without a refresh.
    if (m_isPushEnabled != app().push().registerForNotifications())
        app().push().setRegisterForNotifications(m_isPushEnabled);
    if (inboxSettingsChanged)
        dispatchEvent(this, RefreshInbox{});
}

QVariantList WorkOrderSettingsGroup::pageSizes()
{
    return {InboxSettings::possibleNumMessages.begin(), InboxSettings::possibleNumMessages.end()};
}

} // namespace vz

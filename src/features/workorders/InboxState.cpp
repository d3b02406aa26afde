/*
 * Keeps the inbox's flags as a named child of AppData, created on first use. It deletes itself
 * when the signed-in person changes, so the next caller of current() starts afresh.
 */
#include "features/workorders/InboxState.h"

#include "model/people/CurrentUser.h"
#include "platform/Literals.h"
#include "platform/records/OrEmpty.h"
#include "session/AppData.h"

namespace vz {
namespace {

const QString childName = u"inboxState"_s;

QString signedInPersonID()
{
    return orEmpty(AppData::getInstance().currentUser()).personID();
}

} // namespace

InboxState::InboxState() : QObject(&AppData::getInstance())
{
    setObjectName(childName);
    // The id is captured at creation, so a change that leaves the same person keeps the state.
    connect(&AppData::getInstance(), &AppData::currentUserChanged, this, [this, personID = signedInPersonID()] {
        if (signedInPersonID() != personID)
            delete this;
    });
}

InboxState& InboxState::current()
{
    // Found by name alone, so no other child may use it.
    QObject* state = AppData::getInstance().findChild<QObject*>(childName);
    return state ? static_cast<InboxState&>(*state) : *new InboxState;
}

void InboxState::enableAdvancedSearch()
{
    advancedSearch = true;
    hasLoadedAdvancedSearchIDs = false;
}

void InboxState::leaveAdvancedSearch()
{
    advancedSearch = false;
    hasLoadedAdvancedSearchIDs = false;
}

} // namespace vz

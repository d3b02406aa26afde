/*
 * Answers what the user may do by looking up role ids in the user's roles. Each check lists the
 * roles of which any one is enough and leaves the lookup to holdsAny(). Client roles mostly stand
 * beside the others in one list; only the check for editing work orders first asks whether the
 * user is a client.
 */
#include "model/people/CurrentUser.h"

#include "model/Constants.h"

#include <algorithm>

namespace vz {

VZ_DEFINE_RECORD(CurrentUser)

using namespace Constants;

QString CurrentUser::firstName() const
{
    // A user without a name record gives an empty text.
    return m_name ? m_name->firstName() : u""_s;
}

QString CurrentUser::lastName() const
{
    return m_name ? m_name->lastName() : u""_s;
}

bool CurrentUser::hasInspectionEditRole() const
{
    return holdsAny({ROLE_ID_INSPECTIONS_EDIT});
}

bool CurrentUser::hasAdvancedInspectionsRole() const
{
    return holdsAny({ROLE_ID_ALLOW_ADVANCEDINSPECTIONS});
}

bool CurrentUser::hasAverageInspectionScoresRole() const
{
    return holdsAny({ROLE_ID_ALLOW_AVERAGEINSPECTIONSCORES});
}

bool CurrentUser::hasTimeTrackingRole() const
{
    return holdsAny({ROLE_ID_ALLOW_TIMETRACKING});
}

bool CurrentUser::hasMessageModuleViewRole() const
{
    return holdsAny({ROLE_CLIENT_MESSAGEMODULE_VIEW});
}

bool CurrentUser::hasWorkOrderViewRole() const
{
    return holdsAny({ROLE_ID_WORKORDER_VIEW, ROLE_CLIENT_WO_INBOX_VIEW});
}

bool CurrentUser::hasClientSendMessageToSPRole() const
{
    return holdsAny({ROLE_CLIENT_SEND_MESSAGE_TO_SP});
}

bool CurrentUser::hasWorkOrderEditRole() const
{
    // For a client the role for viewing the inbox also grants editing, and ROLE_ID_WORKORDER_EDIT
    // does not count; for other users it is the only one that does.
    return holdsAny({isClientUser() ? ROLE_CLIENT_WO_INBOX_VIEW : ROLE_ID_WORKORDER_EDIT});
}

bool CurrentUser::hasFileCloseRole() const
{
    return holdsAny({ROLE_ID_WORKORDER_FILECLOSE});
}

bool CurrentUser::hasCanEditCustomWOStatusRole() const
{
    return holdsAny({ROLE_ID_WORKORDER_CAN_EDIT_CUSTOM_STATUS});
}

bool CurrentUser::hasWOGeneralRole() const
{
    // The edit role is listed too, so whoever may edit may also view, even without the view role.
    return holdsAny({ROLE_ID_WO_GENERAL_VIEW, ROLE_ID_WO_GENERAL_EDIT, ROLE_CLIENT_WO_GENERAL_VIEW});
}

bool CurrentUser::hasWOGeneralEditRole() const
{
    // No client role is listed, so ROLE_CLIENT_WO_GENERAL_VIEW alone lets a user view but not
    // edit.
    return holdsAny({ROLE_ID_WO_GENERAL_EDIT});
}

bool CurrentUser::hasWODueDateEditRole() const
{
    return holdsAny({ROLE_ID_WO_COMPLETION_DUEDATE_EDIT, ROLE_CLIENT_WO_COMPLETION_DUEDATE_EDIT});
}

bool CurrentUser::hasWODueDateViewRole() const
{
    // Contains both roles of hasWODueDateEditRole(); a role added there belongs here too, or its
    // holders could edit a date that they may not view.
    return holdsAny({ROLE_ID_WO_COMPLETION_DUEDATE_VIEW, ROLE_ID_WO_COMPLETION_DUEDATE_EDIT,
                     ROLE_CLIENT_WO_COMPLETION_DUEDATE_VIEW, ROLE_CLIENT_WO_COMPLETION_DUEDATE_EDIT});
}

bool CurrentUser::hasWOCustomViewRole() const
{
    // As with the general part, editing implies viewing, and the client role grants viewing only.
    return holdsAny({ROLE_ID_WO_CUSTOM_VIEW, ROLE_ID_WO_CUSTOM_EDIT, ROLE_CLIENT_WO_CUSTOM_VIEW});
}

bool CurrentUser::hasWOCustomEditRole() const
{
    return holdsAny({ROLE_ID_WO_CUSTOM_EDIT});
}

bool CurrentUser::holdsAny(std::initializer_list<QLatin1StringView> roleIDs) const
{
    // A role counts only if its stored value is true, so an id that is present with false is not
    // held.
    return std::ranges::any_of(roleIDs, [this](QLatin1StringView id) { return m_roles.value(id); });
}

} // namespace vz

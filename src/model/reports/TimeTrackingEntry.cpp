/*
 * Joins the badge holder's names for display, last name first.
 */
#include "model/reports/TimeTrackingEntry.h"

namespace vz {

VZ_DEFINE_RECORD(TimeTrackingEntry)

QString TimeTrackingEntry::badgeNameLastThenFirst() const
{
    return m_badgeLastName + ", "_L1 + m_badgeFirstName;
}

} // namespace vz

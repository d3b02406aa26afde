/*
 * Words a badge scan for display. The time comes from an optional date record, the direction from
 * the type ID, and the message joins person, direction and place.
 */
#include "features/reports/timetracking/EntryTexts.h"

#include "features/reports/charts/ReportLines.h"
#include "model/Constants.h"
#include "ui/theme/Texts.h"

namespace vz {

QDateTime scanTimeOf(const TimeTrackingEntry& entry)
{
    return entry.dateTimeValues() ? entry.dateTimeValues()->date() : QDateTime();
}

QString scanTimeText(const TimeTrackingEntry& entry)
{
    const QDateTime moment = scanTimeOf(entry);
    return Texts::mediumDateTime(moment);
}

QString scanTypeText(const TimeTrackingEntry& entry)
{
    if (entry.timeTrackingTypeID() == Constants::TIME_TRACKING_ENTRY_TYPE_ID_IN)
        return Texts::get(u"air.prompt.IN"_s);
    if (entry.timeTrackingTypeID() == Constants::TIME_TRACKING_ENTRY_TYPE_ID_OUT)
        return Texts::get(u"air.prompt.OUT"_s);
    // Any type ID other than in or out ends up here, so the text is never left out.
    return Texts::get(u"air.prompt.TimeTrackingNA"_s);
}

QString scanMessage(const TimeTrackingEntry& entry)
{
    if (entry.badgeFirstName().isEmpty() || entry.badgeLastName().isEmpty())
        return {};

    // Collects the parts of the place that are known. With both, they share the second line with a
    // space between; with neither, the message stays on one line and has no trailing break.
    QStringList place;
    if (!entry.subLocationName().isEmpty())
        place.append(reportLine(u"air.prompt.SubLocationAbbreviation"_s, entry.subLocationName()));
    if (!entry.sectionName().isEmpty())
        place.append(reportLine(u"air.prompt.SectionAbbreviation"_s, entry.sectionName()));
    const QString person = entry.badgeNameLastThenFirst() + u' ' + scanTypeText(entry);
    return place.isEmpty() ? person : person + u'\n' + place.join(u' ');
}

} // namespace vz

/*
 * Stores time-tracking scans and reads them back, together with the names of the people involved.
 * A save first deletes what its filter covers, then inserts the new entries and the persons they
 * mention, all through one Batch. Loading uses the same filter condition and joins the person
 * table twice, once for the badge holder and once for the scanner. Names are therefore kept once
 * per person and not in the entry rows.
 */
#include "model/Constants.h"
#include "model/people/PersonBase.h"
#include "store/ReportDAO.h"

#include <QSet>

namespace vz {
namespace {

// Shared by load and delete, so that both agree on what a filter covers. The lower bound is
// exclusive: a scan at exactly :since does not match. A null or empty sublocation or section
// places no limit, so a filter with only a location covers all of its places.
const QString filterCondition = uR"(
    scanTime > :since AND serviceLocationID = :slID
    AND (IFNULL(:subLocationID, '') = '' OR subLocationID = :subLocationID)
    AND (IFNULL(:sectionID, '') = '' OR sectionID = :sectionID))"_s;

Parameters parametersOf(const TimeTrackingFilter& filter)
{
    // These names must match the placeholders in filterCondition; one that occurs there several
    // times is bound once.
    return {{":since", filter.since},
            {":slID", filter.slID},
            {":subLocationID", filter.subLocationID},
            {":sectionID", filter.sectionID}};
}

Ref<Name> nameOf(const QString& first, const QString& middle, const QString& last, bool isLastNameFirst)
{
    auto name = make<Name>(first, last);
    name->setMiddleName(middle);
    name->setDefaultLastNameFirst(isLastNameFirst);
    return name;
}

Ref<TimeTrackingEntry> entryOf(const Row& row)
{
    auto entry = row.record<TimeTrackingEntry>();
    // The scan time sits in a nested object of the entry, so it is set by hand from its column.
    entry->dateTimeValues()->setDate(row.date("scanTime"));
    return entry;
}

} // namespace

// Entries are filed under the location of the filter, not one of their own, so the filter must be
// the one the entries were requested with.
void ReportDAO::saveTimeTrackingEntries(const RefList<TimeTrackingEntry>& entries, const TimeTrackingFilter& replaced,
                                        const QDateTime& downloadTime) const
{
    Batch batch;
    // The delete has to be queued before the inserts, or it would remove the new rows as well.
    deleteTimeTrackingEntries(batch, replaced);
    auto& rows = batch.addRepeated(uR"(
        INSERT OR REPLACE INTO timeTrackingEntry
            (timeTrackingEntryID, downloadTime, serviceLocationID, subLocationID, subLocationName, sectionID,
             sectionName, badgeID, scannerID, scanTime, timeTrackingEntryTypeID)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))"_s);
    for (const auto& entry : entries.all()) {
        const QDateTime scanTime = entry->dateTimeValues() ? entry->dateTimeValues()->date() : QDateTime();
        // No request could find an entry without a time.
        if (!scanTime.isValid())
            continue;
        rows.addRow({entry->timeTrackingEntryID(), downloadTime, replaced.slID, entry->subLocationID(),
                     entry->subLocationName(), entry->sectionID(), entry->sectionName(), entry->badgeID(),
                     entry->scannerID(), scanTime, entry->timeTrackingTypeID()});
    }
    // This covers skipped entries too. The persons must be stored along with the entries, because
    // the inner joins of the load drop an entry whose badge holder or scanner has no person row.
    saveTimeTrackingPersons(batch, entries);
    write(std::move(batch));
}

RefList<TimeTrackingEntry> ReportDAO::loadTimeTrackingEntries(const TimeTrackingFilter& filter,
                                                              bool mostRecentFirst) const
{
    // The limit applies after sorting, so the direction also decides which entries survive it: the
    // newest when mostRecentFirst is set, otherwise the oldest. The entry ID settles equal scan
    // times, in the same direction.
    const QString sql = uR"(
        SELECT timeTrackingEntryID, timeTrackingEntryTypeID AS timeTrackingTypeID, scanTime,
               subLocationID, subLocationName, sectionID, sectionName,
               badgeID, badge.firstname AS badgeFirstName, badge.middlename AS badgeMiddleName,
               badge.lastname AS badgeLastName, badge.defaultlastnamefirst AS badgeDefaultLastNameFirst,
               scannerID, scanner.firstname AS scannerFirstName, scanner.middlename AS scannerMiddleName,
               scanner.lastname AS scannerLastName, scanner.defaultlastnamefirst AS scannerDefaultLastNameFirst
        FROM timeTrackingEntry
        JOIN person AS badge ON badge.personid = badgeID
        JOIN person AS scanner ON scanner.personid = scannerID
        WHERE %1 ORDER BY scanTime %2, timeTrackingEntryID %2 LIMIT %3)"_s
                            .arg(filterCondition, mostRecentFirst ? "DESC"_L1 : "ASC"_L1)
                            .arg(Constants::TIME_TRACKING_ENTRY_AMOUNT_LIMIT);
    const SQLResult rows = read(sql, parametersOf(filter));
    return RefList<TimeTrackingEntry>::from(rows | std::views::transform(entryOf));
}

void ReportDAO::deleteTimeTrackingEntries(Batch& batch, const TimeTrackingFilter& filter) const
{
    batch.add("DELETE FROM timeTrackingEntry WHERE "_L1 + filterCondition, parametersOf(filter));
}

void ReportDAO::saveTimeTrackingPersons(Batch& batch, const RefList<TimeTrackingEntry>& entries) const
{
    // One set serves both roles, so a person who is badge holder in one entry and scanner in
    // another is saved once, under the first name met. Three entries with badge A and scanner B
    // queue two persons, not six.
    QSet<QString> savedIDs;
    const auto saveOnce = [&](const QString& id, Ref<Name> name) {
        if (!savedIDs.contains(id))
            savePerson(batch, PersonBase(id, std::move(name)));
        savedIDs.insert(id);
    };
    for (const auto& entry : entries.all()) {
        saveOnce(entry->badgeID(), nameOf(entry->badgeFirstName(), entry->badgeMiddleName(), entry->badgeLastName(),
                                          entry->badgeDefaultLastNameFirst()));
        saveOnce(entry->scannerID(), nameOf(entry->scannerFirstName(), entry->scannerMiddleName(),
                                            entry->scannerLastName(), entry->scannerDefaultLastNameFirst()));
    }
}

} // namespace vz

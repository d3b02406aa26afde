/*
 * Builds the lists of saved, queued and unconfirmed inspections that a person may see. Each loader
 * picks its status tables through rowsOf, and listOf joins those rows with the inspections and
 * locations. The records hold just the listed columns and a location with id and name, not the
 * inspection's content.
 */
#include "store/InspectionDAO.h"

#include "model/inspection/Inspection.h"
#include "store/inspections/InspectionRows.h"
#include "store/sql/Database.h"

namespace vz {
namespace {

/// `statusRows` selects `inspectionid` and `remoteId`. A person's own inspections stay listed when their location
/// leaves the person's list.
RefList<Inspection> listOf(const QString& statusRows, const QString& personID)
{
    // Only the person's id is bound; the status query is put into the text, so it must come from
    // constants. The id settles the order of equal dates.
    const SQLResult rows = Database::current().read(
        uR"(SELECT inspectionid AS id, remoteId, UID, completedDate, inspection.serviceLocationID, name
            FROM inspection JOIN (%1) USING (inspectionid) LEFT JOIN servicelocation USING (serviceLocationID)
            WHERE inspectedByID = ?1 OR inspection.serviceLocationID IN (
                SELECT servicelocationid FROM servicelocationdownloadeduser WHERE personid = ?1)
            ORDER BY completedDate DESC, id DESC)"_s.arg(statusRows),
        {personID});

    RefList<Inspection> inspections;
    for (const Row& row : rows) {
        const auto location = make<ServiceLocation>();
        location->setId(row.text("serviceLocationID"));
        location->setName(row.text("name"));
        inspections.append(row.record<Inspection>());
        inspections.last()->setServiceLocation(location);
    }
    return inspections;
}

QString rowsOf(QLatin1StringView statusTable, QLatin1StringView remoteID = "NULL"_L1)
{
    return u"SELECT DISTINCT inspectionid, %1 AS remoteId FROM %2"_s.arg(remoteID, statusTable);
}

} // namespace

RefList<Inspection> InspectionDAO::loadUnfinishedInspectionList(const QString& personID) const
{
    return listOf(rowsOf(StatusTable::unfinished), personID);
}

RefList<Inspection> InspectionDAO::loadFinishedInspectionList(const QString& personID) const
{
    // Both halves have NULL as remoteId, so UNION merges an inspection that is in both tables into
    // one row. With differing remote ids it would be listed twice.
    return listOf(rowsOf(StatusTable::finished) + " UNION "_L1 + rowsOf(StatusTable::unconfirmed), personID);
}

RefList<Inspection> InspectionDAO::loadUnconfirmedInspectionList(const QString& personID) const
{
    return listOf(rowsOf(StatusTable::unconfirmed, "remoteinspectionid"_L1), personID);
}

} // namespace vz

/*
 * Holds one badge scan: whose badge it was, who scanned it, where and when. The names are kept as
 * plain text beside the ids, so an entry can be shown without looking up either person. The time
 * lives in a DateTimeValues of its own, which defaults to a blank record and not to null; its
 * date() is invalid until the parts are set.
 */
#pragma once

#include "model/locations/ServiceLocationBase.h"
#include "model/reports/DateTimeValues.h"
#include "platform/records/Record.h"

namespace vz {

/// One scan of an employee's badge. The "badge" fields are that employee's, the "scanner" fields those of who scanned.
class TimeTrackingEntry : public Record {
    // The time is held by reference, so entries given the same DateTimeValues share later changes
    // to it; getCopyOfSelf() gives one its own.
    VZ_RECORD(TimeTrackingEntry, Record)
    VZ_FIELD(QString, timeTrackingEntryID, setTimeTrackingEntryID)
    VZ_FIELD(QString, batchID, setBatchID)
    VZ_FIELD(Ref<ServiceLocationBase>, serviceLocation, setServiceLocation)
    VZ_FIELD(Ref<DateTimeValues>, dateTimeValues, setDateTimeValues, make<DateTimeValues>())
    VZ_FIELD(QString, badgeID, setBadgeID)
    VZ_FIELD(QString, badgeFirstName, setBadgeFirstName)
    VZ_FIELD(QString, badgeMiddleName, setBadgeMiddleName)
    VZ_FIELD(QString, badgeLastName, setBadgeLastName)
    VZ_FIELD(bool, badgeDefaultLastNameFirst, setBadgeDefaultLastNameFirst)
    VZ_FIELD(QString, scannerID, setScannerID)
    VZ_FIELD(QString, scannerFirstName, setScannerFirstName)
    VZ_FIELD(QString, scannerMiddleName, setScannerMiddleName)
    VZ_FIELD(QString, scannerLastName, setScannerLastName)
    VZ_FIELD(bool, scannerDefaultLastNameFirst, setScannerDefaultLastNameFirst)
    VZ_FIELD(QString, subLocationID, setSubLocationID)
    VZ_FIELD(QString, subLocationName, setSubLocationName)
    VZ_FIELD(QString, sectionID, setSectionID)
    VZ_FIELD(QString, sectionName, setSectionName)
    VZ_FIELD(QString, inspectionID, setInspectionID)
    VZ_FIELD(QString, timeTrackingTypeID, setTimeTrackingTypeID)

public:
    // Gives "Lee, Ann" whatever badgeDefaultLastNameFirst says, and leaves out the middle name.
    QString badgeNameLastThenFirst() const;
};

} // namespace vz

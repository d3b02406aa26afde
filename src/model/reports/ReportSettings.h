#pragma once

#include "platform/records/Record.h"

namespace vz {

/// One user's settings of the report menu and the past inspections. The types are positions in inspectionTypes() and
/// partialPolicies() of Constants; one that is out of range becomes the default.
class ReportSettings : public Record {
    VZ_RECORD(ReportSettings, Record)
    VZ_FIELD(bool, makePicturesAvailableOffline, setMakePicturesAvailableOffline)
    VZ_FIELD_WITH_EFFECT(int, pastInspectionType, setPastInspectionType, checkPastInspectionType, internalAndExternal)
    VZ_FIELD_WITH_EFFECT(int, inspectionType, setInspectionType, checkInspectionType, internalAndExternal)
    VZ_FIELD_WITH_EFFECT(int, AISPartialType, setAISPartialType, checkAISPartialType, unratedAsNA)
    VZ_FIELD(int, months, setMonths, 3)
    VZ_FIELD(bool, displayMostRecentFirst, setDisplayMostRecentFirst, true)
    VZ_FIELD(bool, includePartialInspections, setIncludePartialInspections)

public:
    static constexpr int internalAndExternal = 2;
    static constexpr int unratedAsNA = 1;
};

/// One user's settings of the as-you-go report. Its partial type is a position in partialPoliciesForServices().
class AsYouGoReportSettings : public Record {
    VZ_RECORD(AsYouGoReportSettings, Record)
    VZ_FIELD(int, months, setMonths, 3)
    VZ_FIELD(bool, downloadPictures, setDownloadPictures)
    VZ_FIELD(int, inspectionType, setInspectionType, ReportSettings::internalAndExternal)
    VZ_FIELD(int, AISPartialType, setAISPartialType, ReportSettings::unratedAsNA)
};

} // namespace vz

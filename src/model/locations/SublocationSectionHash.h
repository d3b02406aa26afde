#pragma once

#include "platform/records/Record.h"

namespace vz {

/// The number of a printed code and the place that it marks: a location, a sublocation or a section.
class SublocationSectionHash : public Record {
    VZ_RECORD(SublocationSectionHash, Record)
    VZ_FIELD(int, hashID, setHashID)
    VZ_FIELD(QString, serviceLocationID, setServiceLocationID)
    VZ_FIELD(QString, sublocationID, setSublocationID)
    VZ_FIELD(QString, sectionID, setSectionID)
};

} // namespace vz

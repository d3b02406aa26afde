#pragma once

#include "platform/records/Record.h"

namespace vz {

/// When a report was fetched, and for which place if one was chosen.
class ReportBase : public Record {
    VZ_RECORD(ReportBase, Record)
    VZ_FIELD(QDateTime, downloadTime, setDownloadTime)
    VZ_FIELD(QString, sublocationName, setSublocationName)
    VZ_FIELD(QString, sectionName, setSectionName)
};

} // namespace vz

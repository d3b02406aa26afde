#pragma once

#include "model/reports/ReportBase.h"
#include "platform/records/Record.h"

namespace vz {

/// A service's name and the number of its deficiencies.
class TopTenEntry : public Record {
    VZ_RECORD(TopTenEntry, Record)
    VZ_FIELD(QString, service, setService)
    VZ_FIELD(int, num, setNum)

public:
    explicit TopTenEntry(QString service = {}, int num = 0);
};

/// The services with the most deficiencies.
class TopTenReport : public ReportBase {
    VZ_RECORD(TopTenReport, ReportBase)
    VZ_FIELD(RefList<TopTenEntry>, values, setValues)
};

} // namespace vz

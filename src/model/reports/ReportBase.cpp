#include "model/reports/ReportBase.h"

namespace vz {

VZ_DEFINE_RECORD(ReportBase)

} // namespace vz

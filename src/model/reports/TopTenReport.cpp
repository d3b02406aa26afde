/*
 * Builds one entry of the report from a service's name and its count.
 */
#include "model/reports/TopTenReport.h"

namespace vz {

VZ_DEFINE_RECORD(TopTenEntry)
VZ_DEFINE_RECORD(TopTenReport)

TopTenEntry::TopTenEntry(QString service, int num) : m_service(std::move(service)), m_num(num) {}

} // namespace vz

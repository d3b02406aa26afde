#pragma once

#include "model/reports/PastInspectionDetail.h"
#include "ui/models/RowModel.h"

namespace vz {

/// The rows of the recent-details page. What a detail lacks is an empty text, and is not shown.
class RecentDetails : public RowModel<Ref<PastInspectionDetail>> {
public:
    RecentDetails();
};

} // namespace vz

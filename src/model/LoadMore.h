#pragma once

#include "platform/records/Record.h"

namespace vz {

/// The last row of a list that is fetched page by page.
class LoadMore : public Record {
    VZ_RECORD(LoadMore, Record)
    VZ_FIELD(bool, loading, setLoading)
    VZ_FIELD(QString, loadMoreText, setLoadMoreText)
    /// A thousand years ago, so that the row comes last in a list sorted newest first.
    VZ_FIELD(QDateTime, date, setDate)

public:
    LoadMore();
};

} // namespace vz

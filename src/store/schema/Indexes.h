#pragma once

#include "store/schema/Migration.h"
#include "store/sql/Batch.h"

namespace vz {

/// The store works without its indexes, so a bulk write may drop them first and create them again at its end.
void createIndexes(Batch& batch);
Batch indexesToCreate();
void dropIndexes(Batch& batch);
/// Whether a bulk write that was cut short has left any of them dropped.
bool lacksIndexes(const schema::Query& query);

} // namespace vz

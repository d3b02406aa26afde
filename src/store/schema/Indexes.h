#pragma once

namespace vz {

class Batch;

/// The store works without its indexes, so a bulk write may drop them first and create them again at its end.
void createIndexes(Batch& batch);
void dropIndexes(Batch& batch);

} // namespace vz

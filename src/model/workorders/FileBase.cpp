#include "model/workorders/FileBase.h"

namespace vz {

VZ_DEFINE_RECORD(FileBase)

} // namespace vz

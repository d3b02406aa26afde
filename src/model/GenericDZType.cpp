#include "model/GenericDZType.h"

namespace vz {

VZ_DEFINE_RECORD(GenericDZType)

} // namespace vz

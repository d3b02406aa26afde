#include "platform/extensions/NetworkInterface.h"

namespace vz {

VZ_DEFINE_RECORD(InterfaceAddress)
VZ_DEFINE_RECORD(NetworkInterface)

} // namespace vz

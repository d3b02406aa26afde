#include "platform/extensions/ExtensionContext.h"

namespace vz {

Q_LOGGING_CATEGORY(extensionLog, "vz.extensions", QtInfoMsg)

} // namespace vz

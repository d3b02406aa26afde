#pragma once

#include "platform/storage/ProtectedStorage.h"

#include <QString>

namespace vz {

/// The operating system's keychain, with one key for each storage directory. Asking it runs the event loop for a
/// limited time, so that belongs to the start of the application.
ProtectedStorage::Keychain systemKeychain(const QString& storageDirectory);

} // namespace vz

#pragma once

#include "platform/storage/StorageFault.h"

#include <QString>

namespace vz {

/// What could not be stored, and what the user can do about its cause. A lack of space has a text of its own,
/// `whenOutOfSpace`; any other cause is told in a sentence after `whatFailed`.
QString notStoredText(StorageFault fault, const QString& whenOutOfSpace, const QString& whatFailed);

/// Of the inspection in progress.
QString inspectionNotSavedText(StorageFault fault);
/// Of one that had to be left unsaved, and is saved as soon as it can be.
QString inspectionStillUnsavedText(StorageFault fault);
/// Of a new picture.
QString pictureNotStoredText(StorageFault fault);

} // namespace vz

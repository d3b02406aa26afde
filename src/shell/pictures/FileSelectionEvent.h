#pragma once

#include "platform/storage/StorageFault.h"
#include "store/pictures/PicturePin.h"

#include <QString>

#include <optional>

namespace vz {

/// The answer to a request for a picture or a file.
struct FileSelectionEvent {
    enum Type { FILE_SELECTION_COMPLETE, SELECTION_CANCELLED, SELECTION_FAILED };

    bool isComplete() const { return type == FILE_SELECTION_COMPLETE; }

    Type type;
    /// The stored path of a picture, for records and rows; the path or "file:" URL of any other file.
    QString url = {};
    /// Where the picture or file lies in the file system, for an Attachment.
    QString localFile = {};
    /// A clean-up deletes a new picture unless a row names it or a copy of this is kept.
    PicturePin pin = {};
    /// Of a failure: the picture was there, but could not be written to the device's storage, for this fault.
    std::optional<StorageFault> notStored = {};
    /// Of a failure: the chosen file holds no picture that can be read.
    bool isUnreadable = false;
};

} // namespace vz

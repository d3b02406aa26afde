#pragma once

namespace vz {

enum class UploadStateType {
    UPLOAD_NEW = 2,    ///< The inspection just finished is being uploaded.
    UPLOAD_OLD = 5,    ///< One that was queued earlier is.
    NO_CONNECTION = 7, ///< No upload is under way.
};

} // namespace vz

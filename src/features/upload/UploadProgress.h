#pragma once

namespace vz {

/// What an upload tells its owner. From `uploadComplete` on, each is the last word of its upload.
enum class UploadProgress {
    uploadingNew,                    ///< The record of the inspection just finished is on its way.
    uploadingPictures,               ///< Its files are.
    uploadCompleteUploadingFinished, ///< They have arrived, and the queue follows.
    uploadingFinished,               ///< The record of a queued inspection is on its way.
    uploadingFinishedUnconfirmed,    ///< Its files are, and again when they have arrived.

    uploadComplete,
    noCurrentInspection,
    invalidUser,                     ///< The user has been logged out.
    userPermissionsChanged,          ///< A queued inspection was refused and stays queued.
    userPermissionsChangedNewUpload, ///< The new one was refused; the user may queue or discard it.
    saveFailed,                      ///< The new one could not be stored, for the fault reported with it.
    unreadableInspection,            ///< All has arrived but for a queued inspection that cannot be read.
    lostInspection,                  ///< All has arrived but for a queued inspection of which nothing is left.
    unratedChoiceMissing,            ///< All has arrived but for one that lacks the choice, and is now listed as saved.

    // After these the inspection is queued.
    otherUploadsInProgress,
    invalidID,
    uploadFailed,
    pictureUploadFailed,
    failureUploadingFinishedUnfinished,
    notWritten,             ///< What the upload had to write could not be written, for the fault reported with it.
    certificateNotVerified, ///< The server's certificate could not be verified.
};

constexpr bool isEnding(UploadProgress progress)
{
    return progress >= UploadProgress::uploadComplete;
}

} // namespace vz
